/*
 * Plays the game from its first level to the last playable one as a single simulated player,
 * printing a JSON line for each level won and one for the whole run. PlayThrough wins main and
 * event levels in turn through Win, whose every try goes through Enter, where hearts and jokers
 * are seen to before the level starts. Win then renews the progress fields, by which PlayThrough
 * picks the next event level. A step that cannot be done throws Stuck and ends the run, while
 * other findings gather in errors_ and make the exit code 1.
 */
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "game/level/score/ScoreManager.h"
#include "game/meta/event/GameEventManager.h"
#include "game/meta/map/MapManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/phone/RecordCheck.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/players/LevelPlay.h"
#include "tools/playtest/players/Menus.h"

namespace {

constexpr int kCasualTries = 3, kMostTries = 30;
constexpr int kLevelsASitting = 12;
// An event level follows every third main level, from this one on.
constexpr int kFirstEventBreak = 6;
constexpr int kJokerFromLevel = 7;
// Coins enough for this many refills of hearts buy one; fewer are kept for jokers.
constexpr int kRefillsOfSpareCoins = 3;

struct Stuck : std::runtime_error {
  using runtime_error::runtime_error;
};

void Require(bool hasWorked, const std::string& what) {
  if (!hasWorked) throw Stuck(fmt::format("could not {} {}", what, Menus::Describe()));
}

// The second number of statm is the resident size in pages, so 25600 pages of 4096 bytes give 100.
// If the file cannot be read the answer is 0.
double ResidentMegabytes() {
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// One player's way through the whole game, with no shortcut and no money. They play casually, bring a joker to a level
// that has beaten them if they have or can afford one, and take care once it has beaten them three times.
class Campaign {
 public:
  Campaign(uint64_t seed, RepaintCheck checkRepaint)
      : casual_(Player::Kind::Casual, seed), careful_(Player::Kind::Careful, seed), checkRepaint_(checkRepaint) {
    phone_.config.seed = seed;
    phone_.checkRepaint = checkRepaint;
  }

  int Run();

 private:
  void PlayThrough();
  void Win(LevelName level);
  void Enter(LevelName level, bool bringsJoker);
  void BringAJoker();
  bool GetAHeartIfNone();
  void TakeABreak(TimeSpan length);
  void CountQuests();

  Phone phone_;
  Player casual_, careful_;
  RepaintCheck checkRepaint_;
  // reachedLevel_ and eventLevels_ hold what was true after the latest win, and questIndex_ the
  // index that CountQuests saw last.
  int reachedLevel_ = 1, eventLevels_ = 0, questIndex_ = 0, questsDone_ = 0, purchases_ = 0, heartWaits_ = 0;
  std::vector<std::string> errors_;
};

int Campaign::Run() {
  bool isStuck = false;
  try {
    PlayThrough();
  } catch (const Stuck& stuck) {
    isStuck = true;
    fmt::print(stderr, "{}\n", stuck.what());
  }
  errors_.insert(errors_.end(), phone_.Exceptions().begin(), phone_.Exceptions().end());
  const RepaintFindings repaint = phone_.RepaintFound();
  if (const std::string fault = repaint.Fault(checkRepaint_); !fault.empty()) errors_.push_back(fault);
  for (const std::string& error : errors_) fmt::print(stderr, "{}\n", error);
  fmt::print(R"({{"reached_level": {}, "event_levels": {}, "stuck": {:d}, "errors": {}{}}})"
             "\n",
             reachedLevel_, eventLevels_, isStuck, errors_.size(), repaint.JsonFields(checkRepaint_));
  return isStuck || !errors_.empty() ? 1 : 0;
}

void Campaign::PlayThrough() {
  phone_.Start();
  for (int level = 1; level <= MapManager::kLastPlayableLevel; ++level) {
    Win({GameType::Main, level});
    // Event levels come after main levels 6, 9, 12 and so on, until eventLevels_ reaches the
    // event's count. At level 12 the event level is played before the break.
    if (level >= kFirstEventBreak && level % 3 == 0 && eventLevels_ < GameEventManager::kValentinesLevelCount) {
      Win({GameType::Event, eventLevels_ + 1});
    }
    if (level % kLevelsASitting == 0) TakeABreak(std::chrono::hours(20));
  }
  Require(DataManager::User().valentinesEventBeatLevels == GameEventManager::kRewardCollected,
          "collect the event's reward");
  // The heart popup may answer the first press, so play is pressed again once there is a heart.
  const auto pressPlay = [&] { return Menus::GoToMap(phone_) && phone_.TapText("Map_Play"); };
  Require(pressPlay() && (!GetAHeartIfNone() || pressPlay()) &&
              Popups::Await(phone_, PanelPopupType::LevelComingSoon) && Menus::GoToMap(phone_),
          "see that the next level is coming soon");
}

void Campaign::Win(LevelName level) {
  int tries = 0;
  for (auto ending = LevelPlay::Ending::None; ending != LevelPlay::Ending::Won;) {
    // Tries 1 to 3 are casual and 4 to 30 careful; a 31st throws before the level is entered.
    Require(++tries <= kMostTries, "win");
    Enter(level, tries > 1 && reachedLevel_ >= kJokerFromLevel);
    ending = LevelPlay(phone_, tries > kCasualTries ? careful_ : casual_).PlayToEnd();
    Require(ending != LevelPlay::Ending::Stuck, "play on");
  }
  const ScoreManager& score = *ScoreManager::Instance;
  // Each threshold that the score reaches is a star: with 100, 200 and 300 needed, a score of 250
  // makes 2.
  const auto stars = std::ranges::count_if(score.starScores, [&](int needed) { return score.GetScore() >= needed; });
  Require(Menus::GoToMap(phone_), "get back to the map");
  reachedLevel_ = DataManager::User().ReachedLevel();
  // One entry is not counted as a beaten level: 4 entries mean 3 levels, and an empty list still
  // means 0.
  eventLevels_ = std::max(0, static_cast<int>(GameEventManager::Scores().size()) - 1);
  CountQuests();
  phone_.ClearLog();
  fmt::print(R"({{"level": "{}", "tries": {}, "stars": {}, "coins": {}, "quests": {}, "purchases": {}, )"
             R"("heart_waits": {}, "memory_mib": {:.1f}}})"
             "\n",
             level.Text(), tries, stars, Wallet::Coin(), questsDone_, purchases_, heartWaits_, ResidentMegabytes());
}

void Campaign::Enter(LevelName level, bool bringsJoker) {
  // A fresh install opens on the first level by itself.
  if (phone_.SecondsPlayed() == 0) {
    return Require(phone_.WaitUntil([] { return Shortcuts::HasArrived("GameScene"); }), "reach the first level");
  }
  Require(Menus::PressLevel(phone_, level), "press level " + level.Text());
  // The first press only brought up the heart popup, so the level has to be pressed again.
  if (GetAHeartIfNone()) Require(Menus::PressLevel(phone_, level), "press level " + level.Text());
  if (bringsJoker) BringAJoker();
  Require(Menus::StartLevel(phone_), "start level " + level.Text());
}

void Campaign::BringAJoker() {
  const auto tap = [&](PanelPopupType popup, std::string_view name) { return Popups::Tap(phone_, popup, name); };
  if (Inventory::GetSupportAmount(SupportType::Joker) == 0) {
    // Too few coins is no failure: the level is then played without a joker.
    if (Wallet::Coin() < RemoteManager::Instance->SupportData.front().price) return;
    Require(tap(PanelPopupType::LevelSelect, "Support Joker") && tap(PanelPopupType::SupportStore, "BuyWithCoin") &&
                tap(PanelPopupType::HelperBuyPopup, "Confirm"),
            "buy jokers");
    ++purchases_;
    phone_.TapText("Trophy_Collect");
    tap(PanelPopupType::SupportStore, "Close");
  }
  Require(tap(PanelPopupType::LevelSelect, "Support Joker"), "pick a joker");
}

// The heart popup answers a press for a level at 0 hearts. With coins to spare the player buys a refill, else they wait
// for the next heart on its clock. Either counts as a wait.
bool Campaign::GetAHeartIfNone() {
  if (!Popups::Await(phone_, PanelPopupType::Heart, 0.5f)) return false;
  ++heartWaits_;
  // At a price of 100, 300 coins buy the refill, while a player with 299 waits for the clock.
  if (Wallet::Coin() >= kRefillsOfSpareCoins * RemoteManager::Instance->SoftPriceValues.heart.price) {
    Require(Popups::Tap(phone_, PanelPopupType::Heart, "Button Heart_Refill"), "buy a refill of hearts");
    ++purchases_;
  } else {
    Runtime::Current().JumpClock(HeartManager::Instance->PerTime());
  }
  Require(phone_.WaitUntil([] { return HeartManager::Instance->HasHeart(); }, 3), "get a heart");
  return true;
}

// Closes the game, and comes back to it later.
void Campaign::TakeABreak(TimeSpan length) {
  // Must be taken before the kill, as the restarted game is compared with it.
  const RecordCheck::Counts before = RecordCheck::Take();
  phone_.Kill();
  phone_.config.startTime += length;
  // The casual player was seeded by the campaign, so the new seed can be had again from the
  // campaign's own.
  phone_.config.seed = casual_.Whim().Next();
  phone_.Start();
  Require(Menus::GoToMap(phone_), "start again");
  // A loss is noted rather than thrown, so the campaign plays on and fails at its end.
  for (const std::string& loss : RecordCheck::Losses(before)) errors_.push_back("over a restart, " + loss);
}

// The index runs round the quest list, so its advance is taken modulo the length: in a list of 10,
// going from 8 to 1 counts (1 - 8 + 10) % 10 = 3 quests. A whole round between two calls would
// count as 0, so the calls must come more often than that.
void Campaign::CountQuests() {
  const QuestManager& quests = *QuestManager::Instance;
  const auto cycle = static_cast<int>(quests.listQuestData.size());
  questsDone_ += (quests.CurrentQuestIndex - std::exchange(questIndex_, quests.CurrentQuestIndex) + cycle) % cycle;
}

}  // namespace

int PlayCampaign(uint64_t seed, RepaintCheck checkRepaint) { return Campaign(seed, checkRepaint).Run(); }
