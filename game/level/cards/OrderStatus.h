#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Popping;
class TransitionFunctions;

// The pin of a card. It turns into a tick while the skewer fits the order: a blue one when the skewer holds a joker.
class OrderStatus : public Component {
 public:
  enum class State { None, Normal, Joker };

  Ref<Image> imageLight, imageCorrect, imagePinBack, imagePin;
  Sprite statusImageFull, statusImageBlue;
  Color colorGreen, colorBlue;
  Ref<TransitionFunctions> transitionFunctions;
  Ref<Popping> popping;

  void OnCreate() override;

  State CurrentState() const { return state_; }
  void UpdateStatus(State state);
  Sprite GetCorrectSprite(State state) const;
  Color GetColor(State state) const;

 private:
  Routine CorrectAnimation();
  void ShowTick(bool shown);

  Vec3 backPinInitialRotation_{0};
  State state_ = State::None;
};
