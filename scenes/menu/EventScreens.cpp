/*
 * Builds what the menu shows for the Valentine's event: its side button, its scrolling map and the
 * panel that hands out the reward. Each Build function hangs components on new objects and wires
 * their references and click handlers, leaving the behaviour to those components. The map takes
 * its picture and levels from one table through MapPicture, which the level map uses as well. The
 * reward card on the map and the finish panel show the same EventFinishPanel::kRewardCoins, so the
 * promise and the prize agree.
 */
#include "engine/animation/Animator.h"
#include "game/level/data/LevelManager.h"
#include "game/meta/event/EventFinishPanel.h"
#include "game/meta/event/EventLevelController.h"
#include "game/meta/event/ValentinesDayEventButtonController.h"
#include "game/meta/event/ValentinesDayMapPopupPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MapPicture.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/Sparkles.h"

namespace {

// The three sprites are set before DressLevelButton, which takes the locked one as the first face
// and then sets the level's id.
Ref<EventLevelController> BuildEventLevel(const Node& ground, const DataNode& level) {
  const auto button = ground->AddChild("EventLevel")->Add<EventLevelController>();
  button->lockedSprite = "event/level_locked";
  button->unlockedSprite = "event/level_unlocked";
  button->reachedSprite = "event/level_current";
  MapPicture::DressLevelButton(*button, level, button->lockedSprite);
  return button;
}

// Says what all the levels are played for.
void BuildRewardCard(const Node& parent) {
  const Node card = kit::Card(parent, {0, -1030}, {900, 170});
  kit::Icon(card, "shop/gift_valentine", {-350, 24}, 190);
  kit::Text(card, "Event_Goal", kit::kHeading.Sized(46), {10, 8}, {520, 80});
  kit::Reward(card, "ui/coin", {355, 10}, 124).label->SetNumber(EventFinishPanel::kRewardCoins);
}

}  // namespace

// Only the icon beats, since the clip scales its object and not the card; the pill hangs on the
// card and stays still. The card is 176 high, so its foot is at -88, and the pill at -82 straddles
// it.
void BuildEventButton(const Node& parent, Vec2 position) {
  const auto controller = parent->AddChild("Event", position)->Add<ValentinesDayEventButtonController>();
  const auto button = BuildSideButton(controller->Object(), "ui/icon_event", {},
                                      Bind(controller, &ValentinesDayEventButtonController::OnClick_EventButton));
  button.node->name = "Button Event";
  const Node heart = button.icon->Object();
  const Node pill = kit::Picture(button, "ui/rounded", {0, -82}, {172, 48}, kit::kBrown)->Object();

  controller->valentinesDayObject = button;
  controller->counterText = kit::Label(pill, kit::kCaption.Sized(32), {}, {152, 44});
  controller->counterLocalizedString = "Event_DaysLeft";
  // The beat is back at 1 by 0.45 s and the clip starts over at 0.5 s from 1, so the loop has no
  // jump. The animator is left disabled, and the icon rests until something enables it.
  controller->buttonAnimator = heart->Add<Animator>();
  controller->buttonAnimator->AddState(
      AnimationClip("Beat", 0.5f)
          .Animate(heart, Channel::Scale, {{0, 1}, {0.1f, 1.3f}, {0.2f, 1.1f}, {0.3f, 1.25f}, {0.45f, 1}})
          .Looping());
  controller->buttonAnimator->SetEnabled(false);
}

void BuildEventMap(const Node& root) {
  const DataNode table = Content::Load("tables/event_map.json");
  const Node canvas = kit::ClosedCanvas(root, "EventMap", sorting::kPage);
  const auto panel = canvas->Add<ValentinesDayMapPopupPanel>();
  kit::Backdrop(canvas, "brand/pattern_night");
  const auto [view, ground] = MapPicture::Build(canvas, table);
  panel->scrollView = view;

  // Objects added later are drawn over earlier ones: the light has to come before the level loop
  // and the marker after it.
  panel->currentLevelLight = MapPicture::BuildLight(ground);
  const auto levels = canvas->Add<LevelManager>();
  for (const DataNode& level : table["levels"].Items()) {
    levels->valentinesLevelControllerList.push_back(BuildEventLevel(ground, level));
  }
  panel->currentLevelMarker = MapPicture::BuildMarker(ground);

  // The title, the close button and the reward card hang on the canvas, not on the ground, so they
  // stay put while the map scrolls beneath them.
  kit::Ribbon(canvas, "Event_Title", {0, 885});
  kit::IconButton(canvas, "ui/close", {450, 890}, Bind(panel, &ValentinesDayMapPopupPanel::Close)).node->name = "Close";
  BuildRewardCard(canvas);
}

void BuildEventFinishPanel(const Node& root) {
  const auto [body, panel] = kit::Popup<EventFinishPanel>(
      root, "Event_FinishTitle", {.height = 1280, .closable = false, .order = sorting::kReward});
  kit::Icon(PrizeStage(body, {0, 270}, 620), "shop/gift_valentine", {}, 380);
  kit::Text(body, "Event_FinishText", kit::kBody, {0, -80}, {720, 190});
  kit::Counter(body, "ui/coin", {10, -265}).label->SetNumber(EventFinishPanel::kRewardCoins);
  kit::TextButton(body, "Event_Collect", {0, -455}, Bind(panel, &EventFinishPanel::OnClick_Collect));
}
