/*
 * Uses the label's own text as the count shown so far, and raises it with each landing coin until
 * it equals the wallet's balance.
 */
#include "game/meta/tipbox/HeaderCoinManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/effects/Popping.h"
#include "game/playerdata/goods/Wallet.h"

void HeaderCoinManager::SetCoinText(std::string msg) { coinText->SetText(std::move(msg)); }

// The text must begin with a number, as std::stoi throws otherwise.
int HeaderCoinManager::ShownCoins() const { return std::stoi(coinText->Text()); }

void HeaderCoinManager::CoinComeEffect(int increaseAmount) {
  AudioManager::Instance->Play(SfxType::Coin);
  const int shown = ShownCoins();
  // With 130 in the wallet and 100 shown, coins worth 10 give 110, 120 and 130, and a further one
  // changes nothing. The sum is made in 64 bits so that it cannot overflow an int.
  if (shown != Wallet::Coin()) coinText->SetNumber(int64_t{shown} + increaseAmount);
  if (coinParticle) coinParticle->Play();
  popping->Pop();
}
