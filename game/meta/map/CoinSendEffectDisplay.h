#pragma once

#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

class AssetPoolManager;
class CoinSendEffectController;

// Flies coins to the header's counter. A display without an `init` brings in the tips of the level just won: it sets
// the counter back by them, and its coins count it up again from that level's button.
class CoinSendEffectDisplay : public Component {
 public:
  void OnStart() override;

  // Flies `gainedCoin` from `init`.
  void Play();
  void SendCoinsToPanel();

  Node init, targetTransform;
  // Enabled only while coins fly.
  Ref<AssetPoolManager> coinPoolManager;
  std::vector<Ref<CoinSendEffectController>> coinSendEffectControllers;
  AssetReference myCoinAsset;
  int gainedCoin = 12;

 private:
  Routine FlyTips();
  Routine SendCoins();
  Routine FlyCoin(Ref<AssetPoolManager> pool, float delay, int worth);

  Node origin_;
  // How far the counter stands behind the balance for this flight.
  int heldBack_ = 0;
  RoutineHandle poolOff_;
};
