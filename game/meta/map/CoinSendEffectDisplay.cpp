#include "game/meta/map/CoinSendEffectDisplay.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/foundation/tween/Tween.h"
#include "game/foundation/util/AssetPoolManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"
#include "game/meta/event/EventLevelController.h"
#include "game/meta/map/LevelController.h"
#include "game/meta/map/MapManager.h"
#include "game/meta/tipbox/HeaderCoinManager.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/save/DataManager.h"

namespace {

constexpr int kMostCoins = 10;
constexpr float kSecondsBeforeTips = 1;
constexpr float kSecondsApart = 0.2f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kPoolSeconds = 12;

// After a win the preference holds the number of the level after it.
template <class Buttons>
Node ButtonBefore(const Buttons& buttons, std::string_view preference) {
  const auto won = std::ranges::find(buttons, Prefs::GetInt(preference) - 1, &LevelButton::levelID);
  return won == buttons.end() ? nullptr : (*won)->buttonRect;
}

Node ButtonOfWonLevel() {
  return LevelHolder::Get().IsEvent()
             ? ButtonBefore(LevelManager::Instance->valentinesLevelControllerList,
                            PlayerPrefKey::LAST_ENTERED_EVENT_LEVEL)
             : ButtonBefore(MapManager::Instance->levelControllerList, PlayerPrefKey::LAST_ENTERED_LEVEL);
}

}  // namespace

void CoinSendEffectDisplay::OnStart() {
  if (init || TipBoxManager::Instance->gainedCoinRecent <= 0) return;
  // Held back at once, and not only after the trophies that the win has earned, so that the counter never drops.
  const int tips = std::min(TipBoxManager::Instance->gainedCoinRecent, Wallet::Coin());
  HeaderCoinManager::Instance->SetCoinText(std::to_string(Wallet::Coin() - tips));
  StartRoutine(FlyTips());
}

Routine CoinSendEffectDisplay::FlyTips() {
  co_await Until([] { return DataManager::User().waitingToShowTrophiesIndexList.empty(); });
  gainedCoin = std::exchange(TipBoxManager::Instance->gainedCoinRecent, 0);
  // Coins paid meanwhile, for a trophy's ad say, show the whole balance, and the counter is not set back again.
  heldBack_ = std::clamp(Wallet::Coin() - HeaderCoinManager::Instance->ShownCoins(), 0, gainedCoin);
  origin_ = ButtonOfWonLevel();
  co_await Seconds(kSecondsBeforeTips);
  SendCoinsToPanel();
}

void CoinSendEffectDisplay::Play() {
  origin_ = init;
  SendCoinsToPanel();
}

void CoinSendEffectDisplay::SendCoinsToPanel() {
  coinPoolManager->SetEnabled(true);
  StartRoutine(SendCoins());
  poolOff_.Stop();
  poolOff_ = After(kPoolSeconds, [this] { coinPoolManager->SetEnabled(false); });
}

Routine CoinSendEffectDisplay::SendCoins() {
  co_await Until([this] { return coinPoolManager->IsReady(); });
  const auto pool = AssetPoolManager::GetPool(myCoinAsset);
  const int count = std::clamp(gainedCoin, 1, kMostCoins);
  RoutineHandle lastCoin;
  for (int i = 0; i < count; ++i) {
    lastCoin = StartRoutine(FlyCoin(pool, kSecondsApart * static_cast<float>(i), heldBack_ / count));
  }
  co_await lastCoin;
  // What the division left over.
  if (std::exchange(heldBack_, 0) > 0) HeaderCoinManager::Instance->SetCoinText(std::to_string(Wallet::Coin()));
}

Routine CoinSendEffectDisplay::FlyCoin(Ref<AssetPoolManager> pool, float delay, int worth) {
  co_await Seconds(delay);
  // The coins stay over the header and the map may scroll, so each looks up where it starts.
  if (const Node coin = pool->Take(Object())) {
    const Vec3 start = origin_ ? origin_->Position() : Object()->Position();
    const Vec3 target = targetTransform->Position();
    co_await Tween(kFlightSeconds, Curve::Linear(),
                   [&](float factor) { coin->SetPosition(Lerp(start, target, factor)); });
    pool->Return(coin);
  }
  HeaderCoinManager::Instance->CoinComeEffect(worth);
}
