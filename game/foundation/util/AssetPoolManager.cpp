/*
 * Fills a stack of parked instances, one request per frame, and lends them out. A per-run table
 * keyed by asset leads callers to the pool. New instances enter through Adopt, which ends in
 * Return, the same way a borrowed one comes back.
 */
#include "game/foundation/util/AssetPoolManager.h"

#include <map>

#include "engine/core/Runtime.h"
#include "game/meta/map/CoinSendEffectController.h"
#include "game/meta/map/CoinSendEffectDisplay.h"

namespace {

auto& AllAvailablePools() { return PerRun<std::map<std::string, Ref<AssetPoolManager>>>(); }

}  // namespace

Ref<AssetPoolManager> AssetPoolManager::GetPool(const AssetReference& assetReference) {
  // An asset without a pool gives an empty reference, and the lookup leaves an empty entry under
  // its key.
  return AllAvailablePools()[assetReference.Key()];
}

void AssetPoolManager::OnEnable() {
  AllAvailablePools()[assetReferenceToInstantiate.Key()] = this;
  filling_ = StartRoutine(SetupPool());
}

void AssetPoolManager::OnDisable() {
  // If B was enabled after A for the same asset, the entry is B's and must survive A being
  // disabled.
  if (GetPool(assetReferenceToInstantiate) == this) AllAvailablePools().erase(assetReferenceToInstantiate.Key());
  filling_.Stop();
  for (const Node& instance : std::exchange(pool_, {})) Assets::Release(instance);
}

// The loader answers in the next frame, so a request that fails only leaves the pool one short.
Routine AssetPoolManager::SetupPool() {
  for (int i = 0; i < elementCount; ++i) {
    Assets::Instantiate(assetReferenceToInstantiate, Object(), Bind(this, &AssetPoolManager::Adopt));
    co_await NextFrame();
  }
}

void AssetPoolManager::Adopt(const Node& instance) {
  if (coinSendEffectDisplay) {
    coinSendEffectDisplay->coinSendEffectControllers.push_back(instance->Get<CoinSendEffectController>());
  }
  Return(instance);
}

Node AssetPoolManager::Take(const Node& parent) {
  if (!IsReady() || pool_.empty()) return {};
  const Node instance = pool_.back();
  pool_.pop_back();
  instance->SetParent(parent, false);
  instance->SetActive(true);
  return instance;
}

void AssetPoolManager::Return(const Node& instance) {
  // This also catches an instance that the loader delivers after the pool was disabled.
  if (!IsLive()) {
    Assets::Release(instance);
    return;
  }
  instance->SetActive(false);
  instance->SetParent(Object());
  pool_.push_back(instance);
}
