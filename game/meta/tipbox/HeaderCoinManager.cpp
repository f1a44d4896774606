#include "game/meta/tipbox/HeaderCoinManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/effects/Popping.h"
#include "game/playerdata/goods/Wallet.h"

void HeaderCoinManager::SetCoinText(std::string msg) { coinText->SetText(std::move(msg)); }

void HeaderCoinManager::CoinComeEffect(int increaseAmount) {
  AudioManager::Instance->Play(SfxType::Coin);
  const int64_t shown = std::stoll(coinText->Text());
  if (shown != Wallet::Coin()) coinText->SetNumber(shown + increaseAmount);
  if (coinParticle) coinParticle->Play();
  popping->Pop();
}
