/*
 * Puts the game into a chosen screen by writing preferences and the saved record, asking for the
 * scene directly and then letting the phone play on until it is there. Waits share one helper,
 * which throws when the condition stays false, so a call that returns has succeeded. Opening a
 * level builds on opening the menu, and goes through it only when the menu is not already up.
 */
#include "tools/playtest/phone/Shortcuts.h"

#include "engine/storage/Prefs.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"
#include "tools/playtest/phone/Phone.h"

namespace {

// When the wait runs out, the first exception that the phone has noted, if there is one, goes into
// the message, since it often tells why the game got stuck.
void Require(Phone& phone, const std::string& what, const std::function<bool()>& condition) {
  if (phone.WaitUntil(condition, 60)) return;
  const auto& exceptions = phone.Exceptions();
  throw std::runtime_error("the game never reached " + what + (exceptions.empty() ? "" : ": " + exceptions.front()));
}

// Only ever lengthens the record: with `level` 5 and two scores present, three entries of 1000 are
// added and the two stay as they are. A record that is long enough is neither changed nor saved.
void WinLevelsBefore(int level) {
  constexpr int kScore = 1000;
  std::vector<int>& scores = DataManager::Record().userLevelScore;
  if (std::ssize(scores) >= level) return;
  scores.resize(level, kScore);
  DataManager::Instance->Save();
}

}  // namespace

// The scene's name alone is not enough, as it can be active while loading or the transition still
// goes on. Before the transition manager exists the answer is no.
bool Shortcuts::HasArrived(const std::string& scene) {
  const auto& transitions = SceneTransitionManager::Instance;
  return Scenes::ActiveName() == scene && !Scenes::IsLoading() && transitions && !transitions->IsTransitioning();
}

void Shortcuts::WaitForScene(Phone& phone, const std::string& scene) {
  Require(phone, scene, [&] { return HasArrived(scene); });
}

void Shortcuts::OpenMenu(Phone& phone, int reachedLevel) {
  phone.Start();
  Scenes::Load("Intro");
  Prefs::SetInt(PlayerPrefKey::IS_IT_FIRST_PLAY, 0);
  // Keeps the offer's popup shut, as a player who bought it on an earlier version does not have it in the record.
  Prefs::SetInt(PlayerPrefKey::OFFER_VALENTINE_BUY, 1);
  Prefs::SetText(PlayerPrefKey::OFFER_VALENTINE_BUYER, "");
  // The scores go into the record only after its load has completed, so that the loaded data
  // cannot replace them.
  Require(phone, "its record",
          [] { return FirebaseDatabaseManager::Instance && FirebaseDatabaseManager::Instance->IsCompletedLoad; });
  WinLevelsBefore(reachedLevel);
  WaitForScene(phone, "MainMenu");
}

void Shortcuts::OpenLevel(Phone& phone, int level, GameType type) {
  constexpr int kFirstLevelWithEvent = 5;
  // A menu that is already up is used with the record it has. An event level's number says nothing
  // about main progress, so event level 3 opens the menu with the record taken to level 5, not 3.
  if (!phone.IsRunning() || !HasArrived("MainMenu")) {
    OpenMenu(phone, type == GameType::Main ? level : kFirstLevelWithEvent);
  }
  // The choice is made before the transition starts, so that it is in place when the game scene
  // comes up.
  LevelHolder& choice = LevelHolder::Get();
  type == GameType::Main ? choice.SelectMainLevel(level) : choice.SelectEventLevel(kValentinesEvent, level);
  SceneTransitionManager::Instance->Transition(TransitionStates::MainToGame);
  WaitForScene(phone, "GameScene");
}
