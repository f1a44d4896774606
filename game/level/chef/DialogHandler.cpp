/*
 * Turns level events into keys of dialogue lines and passes them to DialogPanel, which may still
 * refuse them. The choice rests on the level number, on whether a tutorial is running or belongs
 * to the level, and on counters and flags kept in this component. Some lines are said once, some
 * follow a list in order, and others are drawn from a pool. Nothing here resets the flags and list
 * positions, so they last as long as the component does.
 */
#include "game/level/chef/DialogHandler.h"

#include <map>

#include "engine/core/EnumNames.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/foundation/util/Extension.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/score/ScoreManager.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

// The chef holds his tongue about fewer wrong orders than this, and about shorter combos.
constexpr int kWrongOrdersToScold = 3, kComboToCelebrate = 3;

int Level() { return GameManager::Instance->currentLevel; }

// Picks one of two moods, love or dance, from options that carry equal values, then plays a random
// move of that mood.
void Celebrate() {
  using enum DumoAnimationState;
  const bool isLove = Extension::GetValue(std::vector<OptionData>{{Option::A, 1}, {Option::B, 1}}) == Option::A;
  const auto moves =
      isLove ? std::vector{Lovely, KissHeartSend, HeartEye, HeartShapeHand} : std::vector{DanceMedium, DanceLow};
  DumoManager::Instance->PlayAnimation(Extension::GetRandom(moves), true, 1);
}

}  // namespace

void DialogHandler::Say(const std::string& key) { DialogPanel::Instance->Open(key); }

void DialogHandler::SayAny(const std::vector<std::string>& keys) { Say(Extension::GetRandom(keys)); }

void DialogHandler::OnLevelStart(GameType gameType, int level) {
  const auto introduction = IntroductionTo(level);
  // Event levels get a greeting even when their number has an introduction, and so do levels
  // without an entry, such as 6 or 13.
  if (gameType == GameType::Event || introduction.empty()) return SayAny(dialogData_.levelEnterTexts);
  // The panel takes a second line behind the first only if one of the two is infinite, so a pair
  // of finite lines would lose its second.
  for (const std::string& line : introduction) Say(line);
}

std::vector<std::string> DialogHandler::IntroductionTo(int level) const {
  const auto& lines = dialogData_;
  const std::map<int, std::vector<std::string>> byLevel{
      {2, {lines.showTime, lines.playInfoTargetCompletion}},
      {3, {lines.differentIngredients}},
      {4, {lines.playInfoOrderPatient, lines.playInfoOrderPatientSecond}},
      {5, {tutorialData_.comboOrder}},
      {8, {lines.playInfoJoker}},
      {9, {tutorialData_.bombTutorial}},
      {10, {lines.playInfoBombLevel, lines.playInfoBombLevelSecond}},
      {11, {lines.playInfoFrozen}},
      {12, {lines.playInfoOverAmountFrozen}},
      {14, {lines.playInfoFrozenJokers}},
      {15, {lines.balloonFirstMeet}},
      {16, {lines.playInfoPerfectOrder}},
      {21, {lines.playInfoHologram}},
      {26, {lines.playInfoBox}},
      {31, {lines.playInfoFire}},
  };
  // The lookup is guarded because at() throws on a missing level; an empty result tells
  // OnLevelStart to greet instead.
  return byLevel.contains(level) ? byLevel.at(level) : std::vector<std::string>();
}

void DialogHandler::OnSendOrder(bool isPerfect) {
  // Leaves before the counter, so wrong orders sent during an active tutorial don't count towards
  // a scolding.
  if (TutorialManager::Instance->isTutorialActive) return;
  if (!isPerfect) ++levelWrongOrderCounter_;
  // A level that has a tutorial which is not active now uses the plain tutorial answers and skips
  // the rules by level below.
  if (TutorialManager::Instance->IsExistsInCurrentLevel().found) {
    Say(isPerfect ? tutorialData_.orderPerfect : tutorialData_.orderWrong);
  } else if (isPerfect) {
    OnPerfectOrder();
  } else {
    OnWrongOrder();
  }
}

void DialogHandler::OnWrongOrder() {
  const OrderManager& orders = *OrderManager::Instance;
  switch (Level()) {
    case 2:
      Say(dialogData_.wrongOrder1);
      break;
    case 3:
      // OnPerfectOrder sets the counter back to 0 on this level, so the first wrong order after a
      // perfect one speaks again.
      if (levelWrongOrderCounter_ == 1) Say(dialogData_.wrongOrder2);
      break;
    case 4:
      // Integer division rounds down: with 10 orders created the tip starts at 3 sent, and with
      // fewer than 3 created it starts at 0.
      if (orders.sentOrderCount >= orders.createdOrderCount / 3) Say(dialogData_.playInfoOrderPatientThird);
      break;
    default:
      // Speaks at the third wrong order and at each one after it, until a perfect order clears the
      // counter.
      if (levelWrongOrderCounter_ >= kWrongOrdersToScold) SayAny(dialogData_.orderFailTexts);
  }
}

void DialogHandler::OnPerfectOrder() {
  const bool isMain = !LevelHolder::Get().IsEvent();
  if (isMain && Level() == 8) {
    const auto& lines = dialogData_.playInfoJokerTexts;
    // Goes through the joker lines in order, one per perfect order. The index keeps growing past
    // the end, and from then on a random one is said.
    const size_t index = levelJokerPlayInfoShowIndex_++;
    return index < lines.size() ? Say(lines[index]) : SayAny(lines);
  }
  // This level praises each perfect order, whatever the combo, and plays no celebration.
  if (isMain && Level() == 5) return SayNextSuccess();

  // Cleared ahead of the combo test, so that a perfect order ends the run of wrong ones even when
  // the chef stays silent.
  levelWrongOrderCounter_ = 0;
  if (ScoreManager::Instance->comboCounter < kComboToCelebrate) return;
  SayNextSuccess();
  Celebrate();
}

void DialogHandler::SayNextSuccess() {
  // Refills the pool only once it is empty, so every success line has its turn before one comes
  // back.
  if (success_.empty()) success_ = dialogData_.orderSuccessTexts;
  Say(Extension::Pop(success_));
}

void DialogHandler::OrderMissed() { Say(missed_.Get()); }

void DialogHandler::MultipleBombExplosion() { Say(bomb_.Get()); }

void DialogHandler::FrozenMelt() {
  // The level is tested first, so a melt on another level doesn't use up the flag. On level 14 the
  // first melt explains the jokers and later ones get an ordinary line.
  const bool explainsJokers = Level() == 14 && !std::exchange(jokerFrozenMeltShowed_, true);
  Say(explainsJokers ? dialogData_.playInfoFrozenJokersSecond : frozen_.Get());
}

void DialogHandler::HologramMerge() {
  if (Level() != 21) return;
  // The first merge gives the second part of the explanation. Later merges step through the list
  // from index 0, and after its last entry the chef stays silent.
  if (!std::exchange(hologramSecondInfoShowed_, true)) return Say(dialogData_.playInfoHologramSecond);
  const auto& lines = dialogData_.hologramFirstMeetMerge;
  if (hologramFirstMeetMergeIndex_ < lines.size()) Say(lines[hologramFirstMeetMergeIndex_++]);
}

void DialogHandler::BalloonExplosion() { Say(balloon_.Get()); }

void DialogHandler::BoxOpen() {
  if (Level() == 26 && !std::exchange(boxSecondInfoShowed_, true)) Say(dialogData_.playInfoBoxSecond);
}

void DialogHandler::FireWarning() { Say(dialogData_.fireWarning); }

void DialogHandler::FireFoodBurned() { Say(dialogData_.fireFoodBurned); }

void DialogHandler::MagicLeft() {
  // The count must be set before the line comes up, because DialogPanel::Show fills in the text
  // from these arguments at that moment.
  DialogPanel::Instance->LocalizedArguments().count = PowerUpManager::Instance->TemporalMagicCardHealth();
  Say(tutorialData_.magicHatLeft);
}

void DialogHandler::PowerUpUnlock(PowerUpType type) {
  switch (type) {
    case PowerUpType::Mouth:
      return Say("Dialog_PowerUp_Unlock_Mouth");
    case PowerUpType::Pan:
      return Say("Dialog_PowerUp_Unlock_Pan");
    case PowerUpType::MagicHat:
      return Say("Dialog_PowerUp_Unlock_Hat");
  }
  // Reached only by a value that is none of the three cases, as each of them returns.
  ThrowOutOfRange("type", type);
}
