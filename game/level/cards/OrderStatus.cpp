/*
 * Switches a card between its pin and its tick. UpdateStatus acts on a change of state only: it
 * tints the light, picks the tick's sprite and starts a routine that turns the needle, then swaps
 * it for the tick and pops it. Going back to None undoes this at once, without the routine.
 */
#include "game/level/cards/OrderStatus.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "game/foundation/effects/Popping.h"
#include "game/foundation/tween/TransitionFunctions.h"

namespace {

constexpr float kTurnTime = 0.3f;
constexpr float kTurnBackTime = 0.01f;
constexpr float kPulledAngle = 145;

}  // namespace

void OrderStatus::OnCreate() { backPinInitialRotation_ = imagePinBack->Object()->Angles(); }

void OrderStatus::UpdateStatus(State state) {
  // Stores the new state and compares the old one in a single step, so repeated calls with the
  // same state don't restart the animation.
  if (std::exchange(state_, state) == state) return;
  // A turn still under way would otherwise go on to show its tick after the state had gone back to
  // None.
  StopAllRoutines();
  imageLight->SetEnabled(state != State::None);
  if (state == State::None) {
    transitionFunctions->Rotate(imagePinBack->Object(), backPinInitialRotation_, 0, kTurnBackTime);
    ShowTick(false);
    return;
  }
  imageCorrect->sprite = GetCorrectSprite(state);
  imageLight->color = GetColor(state);
  StartRoutine(CorrectAnimation());
}

Sprite OrderStatus::GetCorrectSprite(State state) const {
  // The array has one entry for each state, in enum order, so an index above Joker's would read
  // past its end.
  if (Index(state) > Index(State::Joker)) ThrowOutOfRange("state", state);
  return std::array{Sprite(), statusImageFull, statusImageBlue}[Index(state)];
}

Color OrderStatus::GetColor(State state) const {
  if (Index(state) > Index(State::Joker)) ThrowOutOfRange("state", state);
  return std::array{kWhite, colorGreen, colorBlue}[Index(state)];
}

Routine OrderStatus::CorrectAnimation() {
  const Node needle = imagePinBack->Object();
  // Keeps the needle's x and y angles and replaces z alone with 145.
  co_await transitionFunctions->_Rotate(needle, Vec3(Vec2(needle->Angles()), kPulledAngle), 0, kTurnTime,
                                        Curve::EaseInOut());
  ShowTick(true);
  popping->Pop();
}

void OrderStatus::ShowTick(bool shown) {
  imagePin->SetEnabled(!shown);
  imagePinBack->SetEnabled(!shown);
  imageCorrect->SetEnabled(shown);
}
