/*
 * Runs one random session and ends it at the first broken rule. Run sets the phone up and then
 * performs deed after deed, while AfterFrame is called from inside them and does most of the
 * checking. Two exceptions cut through the deeds: Failure ends the run and becomes its result,
 * Killed ends the deed and leads to a restart. Counts taken before a kill wait in owed_ until the
 * restarted game has loaded its record, and are then compared with it.
 */
#include "tools/playtest/players/Monkey.h"

#include <fmt/ranges.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "game/level/data/GeneralEventData.h"
#include "game/level/flow/BestScores.h"
#include "game/meta/map/MapManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/goods/Wallet.h"
#include "tools/playtest/phone/BoardCheck.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"
#include "tools/playtest/players/Menus.h"

namespace {

constexpr size_t kDeedsRemembered = 16;
constexpr int kFramesBetweenChecks = 16;

void RequireNone(const std::string& what, const std::vector<std::string>& faults) {
  if (!faults.empty()) throw Monkey::Failure{.what = fmt::format("{}: {}", what, fmt::join(faults, "; "))};
}

}  // namespace

Monkey::Monkey(uint64_t seed, RepaintCheck checkRepaint)
    : random_(seed), careful_(Player::Kind::Careful, seed), casual_(Player::Kind::Casual, seed) {
  phone_.config.seed = seed;
  phone_.checkRepaint = checkRepaint;
}

std::optional<Monkey::Failure> Monkey::Run(double seconds) {
  Install();
  // Hooked up after Install, so that no check and no kill interrupts the setting up.
  phone_.afterFrame = [this] { AfterFrame(); };
  try {
    while (phone_.SecondsPlayed() < seconds) {
      try {
        Act();
      } catch (const Killed&) {
        Restart();
      }
    }
    // A kill that is still planned would throw Killed outside the inner try, and the outer one
    // catches Failure alone.
    killAt_.reset();
    GoToMap();
    return std::nullopt;
  } catch (Failure& failure) {
    failure.what += fmt::format("\n  at {:.1f} s {}\n  after: {}", phone_.SecondsPlayed(), Menus::Describe(),
                                fmt::join(lastDeeds_, ", "));
    return failure;
  }
}

void Monkey::Install() {
  phone_.screenSize = AnyOf(std::array<Vec2, 4>{{{540, 1170}, {540, 1170}, {600, 900}, {1280, 720}}});
  phone_.config.systemLocale = Chance(0.3f) ? "tr" : "en";
  if (Chance(0.15f)) {
    ChangeServices();
    phone_.Start();
    // The phone was not running yet when ChangeServices drew its change, so the faults are handed
    // over here.
    ApplyServices();
    return;
  }
  Shortcuts::OpenMenu(phone_, random_.Range(2, MapManager::kLastPlayableLevel + 2));
  if (Chance(0.5f)) Prefs::Delete(PlayerPrefKey::OFFER_VALENTINE_BUY);
  const int eventLevelsWon = AnyOf(std::array{0, 0, 3, 6, 9});
  for (int level = 1; level <= eventLevelsWon; ++level) BestScores::RecordEventLevel(kValentinesEvent, level, 500);
  Wallet::SetCoin(AnyOf(std::array{0, 210, 600, 5000}));
  for (const auto type : EnumValues<PowerUpType>()) Inventory::PowerUpAmountAdd(type, random_.Range(-3, 12));
  for (const auto type : EnumValues<SupportType>()) Inventory::SupportAmountAdd(type, random_.Range(-1, 6));
}

void Monkey::Act() {
  struct Deed {
    int weight;
    void (Monkey::*perform)();
  };
  static constexpr Deed kDeeds[] = {
      {36, &Monkey::PressButtons},  {10, &Monkey::PressTwoAtOnce},
      {18, &Monkey::Scribble},      {16, &Monkey::Play},
      {2, &Monkey::GoToMap},        {3, &Monkey::PlanAKill},
      {3, &Monkey::JumpClock},      {3, &Monkey::ChangeFrameRate},
      {6, &Monkey::ChangeServices}, {2, &Monkey::SendToBackground},
      {1, &Monkey::SendAPush},
  };
  int roll = random_.Range(0, 100);
  // Takes weights off the roll until it drops below zero. A roll of 40 is 4 after the first
  // weight, 36, and -6 after the second, 10, so two buttons are pressed at once. The weights have
  // to add up to 100: with less, a high roll would run past the last deed.
  const Deed* deed = std::ranges::find_if(kDeeds, [&](const Deed& each) { return (roll -= each.weight) < 0; });
  (this->*deed->perform)();
  CheckLabels();
  phone_.ClearLog();
}

void Monkey::Restart() {
  Note("restart");
  ++restarts_;
  // Has to come before the start below, because a Killed thrown during a restart would find no
  // handler.
  killAt_.reset();
  // Counts still owed from an earlier kill are kept, as the game has not loaded its record since.
  if (!owed_ && RecordCheck::IsLoaded()) owed_ = RecordCheck::Take();
  // The price of a level that was cut off.
  if (owed_ && Prefs::GetInt(PlayerPrefKey::QUIT_WHILE_PLAYING) > 0) --(*owed_)["hearts"];
  phone_.Kill();
  phone_.config.seed = random_.Next();
  phone_.services.link = Chance(0.1f) ? "tamreldumo://open?valentine2022" : "";
  phone_.Start();
  ApplyServices();
  if (Chance(0.2f)) PlanAKill();
}

void Monkey::AfterFrame() {
  RequireNone("an exception", phone_.Exceptions());
  // Owed counts are looked at on each frame, to compare them before play can change much.
  if (owed_ || Time::Frame() % kFramesBetweenChecks == 0) CheckRecord();
  if (Time::Frame() % kFramesBetweenChecks == 0) CheckBoard();
  phone_.frameSeconds = stutters_ && Chance(0.03f) ? random_.Range(0.0f, 0.7f) : frameSeconds_;
  if (killAt_ && phone_.SecondsPlayed() >= *killAt_) throw Killed();
}

void Monkey::CheckRecord() {
  if (!RecordCheck::IsLoaded()) return;
  RequireNone("a count below zero", RecordCheck::Losses({}));
  // Emptied while it is read, so that one set of counts is compared once and later spending does
  // not pass for a loss.
  if (owed_) RequireNone("a restart lost something", RecordCheck::Losses(*std::exchange(owed_, std::nullopt)));
}

void Monkey::CheckBoard() {
  if (BoardCheck::IsAtRest()) RequireNone("the board does not look like what it is", BoardCheck::Faults());
}

// Orders, goals and timers are counts too, though no record holds them.
void Monkey::CheckLabels() {
  std::vector<std::string> negative;
  for (const auto& label : Sight::Labels()) {
    const std::string& text = label->Text();
    const size_t minus = text.find('-');
    const bool isASign = minus != std::string::npos && (minus == 0 || text[minus - 1] == ' ' || text[minus - 1] == ':');
    // A minus inside a text such as "3-4" is no sign, while "Left: -3" is reported. After a minus
    // at the very end, the index yields the terminating zero, which is no digit.
    if (isASign && std::isdigit(static_cast<unsigned char>(text[minus + 1]))) negative.push_back(text);
  }
  RequireNone("the screen shows a count below zero", negative);
}

void Monkey::GoToMap() {
  Note("go to the map");
  LetTheStoreAnswer();
  if (!Menus::GoToMap(phone_)) throw Failure{.isStuck = true, .what = "there is no way back to the map"};
}

void Monkey::Note(const std::string& deed) {
  lastDeeds_.push_back(fmt::format("{:.1f} {}", phone_.SecondsPlayed(), deed));
  if (lastDeeds_.size() > kDeedsRemembered) lastDeeds_.pop_front();
}
