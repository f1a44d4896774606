// The skewer twice over: the rod through the chain on the board, and the one that lies above it.

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/board/vrell/VrellDisplay.h"
#include "game/board/vrell/VrellManager.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"
#include "scenes/kit/Kit.h"

namespace board {
namespace {

// How many places for food are made up front.
constexpr int kSlots = 14;

Ref<LineRenderer> AddLine(const Node& parent) {
  const auto line = parent->AddChild("Line")->Add<LineRenderer>();
  line->sortingOrder = kLineOrder;
  line->width = 0.13f;
  line->color = Color::Hex(0xB9C5D6);
  line->edgeWidth = 0.04f;
  line->edgeColor = kit::kBrown;
  line->shineWidth = 0.04f;
  return line;
}

Ref<TrailRenderer> AddTrail(const Node& parent) {
  const auto trail = parent->AddChild("Trail")->Add<TrailRenderer>();
  // One above the rod, so the trail is drawn over it.
  trail->sortingOrder = kLineOrder + 1;
  trail->width = 0.6f;
  trail->seconds = 0.22f;
  trail->color = kit::kSaffron;
  trail->SetEnabled(false);
  return trail;
}

VrellDisplay::Slot AddSlot(const Node& shaft) {
  VrellDisplay::Slot slot{.place = shaft->AddChild("Slot")};
  slot.notch = kit::Picture(slot.place, "ui/dot", {}, Vec2(10), Color::Hex(0x66708A))->Object();
  slot.food = kit::Icon(slot.place, FoodSprite(FoodType::Meat), {}, 96);
  // The slot starts out empty: the icon is made with a picture of meat, which is taken away again
  // at once.
  slot.food->sprite = {};
  const Node food = slot.food->Object();
  slot.animator = slot.place->Add<Animator>();
  slot.animator->AddState(AnimationClip("Rest"));
  // The food shoots in from 150 pixels to the right and reaches its place at 0.12. Just after, at
  // 0.14, it is squeezed to 0.75 of its width and 1.15 of its height, and it is back in shape by
  // 0.24.
  slot.animator->AddState(AnimationClip("Thread", 0.24f)
                              .Animate(food, Channel::OffsetX, {{0, 150, 0, -1800}, {0.12f, 0}})
                              .Animate(food, Channel::ScaleX, {{0.08f, 1.1f}, {0.14f, 0.75f}, {0.24f, 1}})
                              .Animate(food, Channel::ScaleY, {{0.08f, 0.95f}, {0.14f, 1.15f}, {0.24f, 1}}));
  return slot;
}

Ref<VrellDisplay> AddDisplay(const Node& root) {
  const Node canvas = AddCanvas(root, "Skewer", sorting::kHud);
  const auto display = canvas->Add<VrellDisplay>();
  display->canvas = canvas->Get<Canvas>();
  display->emptyOrder = sorting::kHud;
  display->ladenOrder = sorting::kFocused;
  display->widestSpacing = 88;
  display->longestShaft = 840;
  // A little to the right, for the handle is longer than the tip.
  const Node shaft = display->shaft = kit::Skewer(canvas, {32, kSkewerY}, 0);
  for (int i = 0; i < kSlots; ++i) display->slots.push_back(AddSlot(shaft));

  // Needed by "Serve", which fades the rod and the foods on it as one.
  shaft->Add<CanvasGroup>();
  display->animator = canvas->Add<Animator>();
  display->animator->AddState(AnimationClip("Rest"));
  // The skewer leaves to the right and returns from the left. Between 0.44 and 0.61 it is
  // invisible, which hides both the leap from 700 to -700 and the event at 0.5 that shows an empty
  // list. Moving that event outside this gap would make the foods vanish in plain sight.
  display->animator->AddState(
      AnimationClip("Serve", 0.95f)
          .Animate(shaft, Channel::OffsetX,
                   {{0, 0}, {0.14f, -50}, {0.45f, 700, 4000, 0}, {0.6f, -700, 0, 4000}, {0.95f, 0}})
          .Animate(shaft, Channel::Alpha, {{0.3f, 1}, {0.44f, 0}, {0.61f, 0}, {0.75f, 1}})
          .Event(0.5f, Bind(display, &VrellDisplay::Show, std::vector<FoodType>())));
  return display;
}

}  // namespace

void BuildSkewer(const Node& root) {
  const auto vrell = root->Add<VrellManager>();
  vrell->vrellSendAnimationTime = 0.08f;
  vrell->lineRenderer = AddLine(root);
  vrell->trailRenderer = AddTrail(root);
  // Both bursts are children of the trail's object, so they go off wherever the trail is. Only the
  // trail's renderer is disabled, not its object, so they can play while no trail is drawn.
  vrell->perfectBurst = AddSparkle(vrell->trailRenderer->Object(), 16, 1.2f);
  vrell->wrongBurst = AddPuffs(vrell->trailRenderer->Object(), 6, Color::Hex(0x8C838E));
  vrell->display = AddDisplay(root);
}

}  // namespace board
