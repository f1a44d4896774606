/*
 * Supplies the pieces that several level screens share: goal icons, goal counters, pop and
 * entrance animations, and the title with a level's name and number. A counter is a goal icon with
 * a shadow, result marks and bursts added on the same slot, so a change to the icon shows in the
 * popup before a level and in the counters alike. Animators for bursts and entrances are returned
 * disabled, and whoever takes one must enable it.
 */
#include "scenes/play/PlayPieces.h"

#include "game/foundation/effects/MiniCircleEffect.h"
#include "game/foundation/effects/Popping.h"
#include "game/level/targets/LevelTargetController.h"
#include "game/level/targets/LevelTargetInfoController.h"

namespace play {
namespace {

constexpr int kBurstsPerCounter = 3;

// Places and sizes within a slot are shares of the icon's size. At 150 the slot is 150 by 210, the
// icon sits 25.5 above the middle and the amount 69 below it.
Vec2 IconPlace(float size) { return {0, size * 0.17f}; }

Vec2 AmountPlace(float size) { return {0, -size * 0.46f}; }

Node AddSlot(const Node& row, float size) { return row->AddChild("Goal", {}, {size, size * 1.4f}); }

Ref<LevelTargetInfoController> AddGoalIcon(const Node& slot, float size) {
  const auto info = slot->Add<LevelTargetInfoController>();
  info->targetImage = kit::Icon(slot, {}, IconPlace(size), size);
  info->targetExtraImage = kit::Icon(slot, {}, IconPlace(size), size);
  kit::Lozenge(slot, AmountPlace(size), size * Vec2(0.82f, 0.46f));
  info->amountText = kit::Label(slot, kit::kNumber.Sized(size * 0.42f), AmountPlace(size), {size * 0.8f, 0});
  return info;
}

Ref<MiniCircleEffect> AddBurst(const Node& slot, float size) {
  constexpr float kSeconds = 0.35f;
  const auto ring = kit::Icon(slot, "fx/ring", IconPlace(size), size);
  const Node node = ring->Object();
  // Transparent until the clip runs, which takes alpha from 1 to 0 and so leaves the ring
  // invisible again at its end.
  ring->color.a = 0;
  const auto burst = node->Add<MiniCircleEffect>();
  burst->image = ring;
  burst->animator = node->Add<Animator>();
  burst->animator->AddState(AnimationClip("Burst", kSeconds)
                                .Animate(node, Channel::Scale, {{0, 0.5f, 0, 6}, {kSeconds, 1.7f}})
                                .Animate(node, Channel::Alpha, {{0, 1}, {kSeconds, 0}}));
  burst->animator->SetEnabled(false);
  return burst;
}

Ref<LevelTargetController> AddGoalCounter(const Node& slot, float size) {
  const auto counter = slot->Add<LevelTargetController>();
  counter->canvasGroup = slot->Add<CanvasGroup>();
  counter->popping = AddPop(slot, 15);
  counter->foodShadow = kit::Icon(slot, "board/food_shadow", {0, -size * 0.2f}, size * 0.9f);
  counter->info = AddGoalIcon(slot, size);
  // Relies on the line before, which creates the amount's label.
  counter->textPopping = AddPop(counter->info->amountText->Object(), 30);

  const auto addMark = [&](Sprite sprite, Ref<Image>& image, Ref<Animator>& animator) {
    image = kit::Icon(slot, sprite, AmountPlace(size), size * 0.56f);
    animator = AddEntrance(image->Object(), "TargetTextPopAnimation", 0.4f, 1.6f);
    // AddEntrance returns its animator asleep. It is woken here, so the mark needs no further call
    // to spring in.
    animator->SetEnabled(true);
  };
  addMark("order/tick", counter->correctImage, counter->correctImageAnimator);
  addMark("order/cross", counter->wrongImage, counter->failImageAnimator);
  // The rings lie on the same spot but have an animator each, so one can start while another is
  // still fading.
  for (int i = 0; i < kBurstsPerCounter; ++i) counter->listCircle.push_back(AddBurst(slot, size));
  return counter;
}

}  // namespace

Ref<Popping> AddPop(const Node& node, float percent) {
  const auto popping = node->Add<Popping>();
  popping->scalePercent = percent;
  return popping;
}

Ref<Animator> AddEntrance(const Node& node, std::string state, float seconds, float overshoot) {
  const auto animator = node->Add<Animator>();
  // The size passes its goal before it settles. With 0.4 seconds and an overshoot of 1.6, it
  // reaches 1.6 at 0.22 seconds and is back to 1 at 0.4.
  animator->AddState(AnimationClip(std::move(state), seconds)
                         .Animate(node, Channel::Scale, {{0, 0}, {seconds * 0.55f, overshoot}, {seconds, 1}}));
  animator->SetEnabled(false);
  return animator;
}

std::vector<Ref<LevelTargetInfoController>> AddGoalIcons(const Node& row, float size) {
  // The list has kGoalSlots entries however many goals a level has, and an entry's index matches
  // its place in the row.
  std::vector<Ref<LevelTargetInfoController>> icons(LevelData::kGoalSlots);
  for (auto& icon : icons) icon = AddGoalIcon(AddSlot(row, size), size);
  return icons;
}

std::vector<Ref<LevelTargetController>> AddGoalCounters(const Node& row, float size) {
  std::vector<Ref<LevelTargetController>> counters(LevelData::kGoalSlots);
  for (auto& counter : counters) counter = AddGoalCounter(AddSlot(row, size), size);
  return counters;
}

void AddLevelTitle(const Node& body, LevelTitledPopup& panel) {
  // The popup's one title label cannot hold a name and a number apart, so it is hidden and lends
  // its place to a row of two labels. The row goes under the label's parent, since a child of the
  // label would be hidden with it.
  const Node blank = kit::TitleOf(body)->Object();
  blank->SetActive(false);
  const Node row = kit::Row(blank->Parent(), blank->anchoredPosition, 18);
  panel.levelNameStringEvent = kit::Label(row, kit::kTitle);
  // Keeps 110 of the old title's width for the gap and the number. A title 600 wide leaves the
  // name 490 at most.
  panel.levelNameStringEvent->Object()->Get<SizeFitter>()->maxWidth = blank->Size().x - 110;
  panel.levelText = kit::Label(row, kit::kTitle);
}

}  // namespace play
