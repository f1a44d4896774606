/*
 * Subscribes a label to coin changes while enabled, and fills it with the current balance at once,
 * since the event only tells of later changes.
 */
#include "game/playerdata/goods/TextUpdater.h"

#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/goods/Wallet.h"

void TextUpdater::OnCreate() {
  if (!t) t = Object()->Get<Label>();
  if (t) return;
  Log::Warning("Couldn't find any Text component, this is gonna be disabled.");
  SetEnabled(false);
}

void TextUpdater::OnEnable() {
  if (HasSource()) VaskEventManager::StartListening(events::kCoinUpdated, this, &TextUpdater::OnCoinUpdated);
  Init();
}

void TextUpdater::OnDisable() {
  if (HasSource()) VaskEventManager::StopListening(events::kCoinUpdated, this, &TextUpdater::OnCoinUpdated);
}

void TextUpdater::Init() {
  if (HasSource()) OnCoinUpdated(Wallet::Coin());
}

void TextUpdater::OnCoinUpdated(int value) { t->SetNumber(value); }

void TextUpdater::ChangeTextType(TextType newType) {
  if (newType == textType) return;
  // The order matters: OnDisable must still see the old type to unsubscribe. Going from Coin to
  // Heart ends the listening, and the label keeps its last number.
  OnDisable();
  textType = newType;
  OnEnable();
}

bool TextUpdater::HasSource() const {
  if (textType != TextType::Coin) Log::Info("No valid textType");
  return textType == TextType::Coin;
}
