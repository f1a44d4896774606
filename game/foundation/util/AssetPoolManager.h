#pragma once

#include <vector>

#include "engine/scene/Assets.h"

class CoinSendEffectDisplay;

// Keeps hidden instances of one asset parked under its object, so that an effect only moves and shows what exists. It
// fills itself when it is enabled, and releases what is parked when it is disabled.
class AssetPoolManager : public Component {
 public:
  AssetReference assetReferenceToInstantiate;
  int elementCount = 8;
  // Optional: gets the coin component of every instance made.
  Ref<CoinSendEffectDisplay> coinSendEffectDisplay;

  // The pool of that asset that was enabled last, or none.
  static Ref<AssetPoolManager> GetPool(const AssetReference& assetReference);

  bool IsReady() const { return !filling_.IsRunning(); }
  // The instance parked last, shown under `parent`. None while the pool fills or when it has run out.
  Node Take(const Node& parent);
  // A pool that has been disabled meanwhile releases it.
  void Return(const Node& instance);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine SetupPool();
  void Adopt(const Node& instance);

  std::vector<Node> pool_;
  RoutineHandle filling_;
};
