#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class ParticleSystem;
class Popping;

// The main menu's coin counter, as the flying coins see it: held back at first, then counted up as each one lands.
class HeaderCoinManager : public Component {
 public:
  static inline Ref<HeaderCoinManager> Instance;

  void OnCreate() override { Instance = this; }

  void SetCoinText(std::string msg);
  int ShownCoins() const;
  // A counter that already shows the balance only sparkles.
  void CoinComeEffect(int increaseAmount);

  Ref<Label> coinText;
  // Optional.
  Ref<ParticleSystem> coinParticle;
  Ref<Popping> popping;
};
