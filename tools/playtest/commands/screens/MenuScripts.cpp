// The main menu's pages and the popups over its map.

#include "game/meta/event/GameEventManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/ConsumeData.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/save/DataManager.h"
#include "tools/playtest/commands/screens/Scripts.h"
#include "tools/playtest/phone/Shortcuts.h"

namespace {

using Popup = PanelPopupType;

void Map(Tour& tour) {
  for (const int reached : {2, 7, 13, 20, 27, 34, 41}) {
    tour.OpenMenu(reached);
    QuestManager& quests = *QuestManager::Instance;
    quests.CreateNextQuest();
    // Fills the quest further at each stop without completing it: at level 20 a quest that needs
    // 10 stands at 10 * 20 / 50 = 4, and the last stop, 41, reaches 82 percent.
    quests.CurrentQuest->SetProgress(quests.CurrentQuest->CurrentNeededValue() * reached / 50);
    // Saved first, because the reload builds the menu from the stored quests.
    QuestManager::Save();
    tour.ReloadMenu();
    tour.Shot("level-" + std::to_string(reached));
  }
  // The loop leaves the map at level 41, where the play button leads to the notice of levels to
  // come.
  tour.TapText("Map_Play");
  tour.Shot("coming-soon", Popup::LevelComingSoon);
  tour.TapText("Map_ComingSoonButton");
  tour.Tap("Button Minimap");
  tour.Shot("minimap", Popup::Minimap);
}

void LevelStart(Tour& tour) {
  tour.OpenMenu(4);
  tour.TapText("Map_Play");
  tour.Tap("Support Bomb");
  // The message about the locked support is snapped after half a second, before it can fade. Level
  // 11, further down, has the support unlocked.
  tour.phone.Advance(0.5f);
  tour.Snap("supports-locked");
  tour.OpenMenu(11);
  tour.TapText("Map_Play");
  tour.Tap("Support Joker");
  tour.Shot("support-picked", Popup::LevelSelect);
}

void Hearts(Tour& tour) {
  tour.OpenMenu(6);
  // A new phone holds five hearts, so three spent leave the two in the picture's name, and two
  // more leave none.
  for (int i = 0; i < 3; ++i) HeartManager::Instance->SpendHeart();
  tour.Tap("Hearts");
  tour.Shot("two-left", Popup::Heart);
  tour.Close(Popup::Heart);
  for (int i = 0; i < 2; ++i) HeartManager::Instance->SpendHeart();
  tour.Tap("Level 6");
  tour.Shot("none-left", Popup::Heart);
  const int coins = Wallet::Coin();
  // Too few coins for the refill, so its button opens the coin store instead. The real amount is
  // put back below.
  Wallet::SetCoin(20);
  tour.Tap("Button Heart_Refill");
  tour.Shot("refill-for-coins", Popup::InGameStore);
  tour.Close(Popup::InGameStore);
  Wallet::SetCoin(coins);
  tour.Close(Popup::Heart);
  tour.TapText("Map_Play");
  tour.Shot("none-left-to-play", Popup::Heart);
  tour.Close(Popup::Heart);
  // One heart lets the level's popup open. It is then spent behind the popup, so that the play
  // button finds none.
  HeartManager::Instance->IncreaseHeartAmount(1, ItemType::Time);
  tour.Tap("Level 6");
  HeartManager::Instance->SpendHeart();
  tour.TapText("Level_Play");
  tour.Shot("none-left-to-start", Popup::Heart);
  tour.TapText("Kit_Free");
  tour.Shot("rewarded-ad", "Ad_RewardIn");
  tour.OpenMenu(6);
  ConsumeData(ConsumeType::heart_h, 2).Consume(ItemType::IAP);
  tour.Shot("infinite");
}

void Wheel(Tour& tour) {
  tour.OpenMenu(6);
  tour.Tap("Button LuckySpin");
  tour.Shot("ready", Popup::LuckySpin);
  tour.TapText("Wheel_Spin");
  // Taken 1.2 seconds into the spin. The next call waits until the prize appears, however long the
  // wheel turns, up to the tour's patience.
  tour.Shot("spinning");
  tour.Shot("prize", Popup::LuckySpinWon);
  tour.TapText("Wheel_Continue");
  tour.Tap("Button LuckySpin");
  tour.Shot("tomorrow", Popup::LuckySpin);
}

void Event(Tour& tour) {
  const auto winUpTo = [&](int level) {
    // Resizing keeps the scores already there and gives the added levels 2000 each. From the four
    // entries that OpenMenu writes, winning up to level 9 fills the indices 4 to 9. Index 0 stands
    // for no level.
    DataManager::Record().eventScores.front().scores.resize(level + 1, 2000);
    tour.ReloadMenu();
  };
  // The tour's own OpenMenu writes event scores and loads the menu twice, which would no longer be
  // a first sight of the event.
  Shortcuts::OpenMenu(tour.phone, 5);
  tour.Shot("invitation", Popup::ValentinesDayMap);
  tour.OpenMenu(5);
  tour.Tap("Button Event");
  tour.Shot("map", Popup::ValentinesDayMap);
  tour.Tap("EventLevel 4");
  tour.Shot("level-start", Popup::LevelSelect);
  winUpTo(GameEventManager::kValentinesLevelCount - 1);
  tour.Shot("map-end", Popup::ValentinesDayMap);
  winUpTo(GameEventManager::kValentinesLevelCount);
  tour.Shot("reward", PanelType::EventFinish);
}

void Trophies(Tour& tour) {
  tour.OpenMenu(12);
  // The trophies take turns at having none, one, two and all three of their tiers, and are part of the way to the next.
  for (int turn = 0; const auto& trophy : QuestManager::Instance->CurrentAchievements) {
    trophy->state = static_cast<TrophyStateType>(turn++ % 4);
    // The state has to be set before this, as it decides what is needed next. A trophy that needs
    // 30 for its next tier stands at 20; a finished one gets its last needed value.
    trophy->SetProgress(trophy->IsCompleteAll() ? trophy->neededValues.back() : trophy->CurrentNeededValue() * 2 / 3);
  }
  const auto earned = QuestManager::Instance->CurrentAchievements.front();
  // The first trophy has no tier yet and is two thirds along, so the whole amount on top carries
  // it past its first tier: 20 + 30 where 30 are needed.
  earned->AddProgress(earned->CurrentNeededValue(), false);
  tour.ReloadMenu();
  tour.Shot("earned", PanelType::TrophyEarnDisplay);
  tour.TapText("Trophy_Collect");
  tour.TapText("Menu_Achievements");
  tour.ShotsDownTheList("page");
}

void Settings(Tour& tour) {
  tour.OpenMenu(6);
  tour.Tap("Tab Settings");
  tour.Shot("page", "Settings_Title");
  // The row is found by its text key, and the button is then looked up inside it by its own name,
  // which ends in a space.
  tour.Tap("Settings_Reminders", "Button ");
  tour.Shot("reminders", "Reminders_Question");
  tour.TapText("Reminders_No");
  tour.TapText("Settings_Share");
  tour.Shot("share-sheet", "Sheet_ShareHint");
}

void Profile(Tour& tour) {
  tour.OpenMenu(17);
  tour.Tap("Tab Profile");
  tour.Shot("guest", "Profile_Connect");
  tour.TapText("Profile_Connect");
  tour.Shot("connected", "Profile_LogOut");
}

void Developer(Tour& tour) {
  // Set before the menu starts the phone, so that the game has the developer's tools from its
  // first frame.
  tour.phone.config.developer = true;
  tour.OpenMenu(3);
  tour.Tap("Wrench");
  tour.Shot("menu");
  tour.OpenLevel(3);
  tour.Tap("Wrench");
  tour.Tap("Frame rate");
  tour.Shot("level");
}

}  // namespace

Scripts MenuScripts() {
  return {
      {"menu-map", Map},       {"menu-level-start", LevelStart}, {"menu-hearts", Hearts},     {"menu-wheel", Wheel},
      {"menu-event", Event},   {"menu-trophies", Trophies},      {"menu-settings", Settings}, {"menu-profile", Profile},
      {"developer", Developer}};
}
