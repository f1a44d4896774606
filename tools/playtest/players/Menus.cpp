/*
 * Finds a way through the menus by looking for known buttons that a tap would reach, pressing one
 * and looking again, until the wanted screen is clear or the time played runs out. Going to the
 * map comes before pressing a level there, and starting the level comes after that. Failures are
 * answered with false rather than thrown, and a description of the screen can be had for a report.
 */
#include "tools/playtest/players/Menus.h"

#include <fmt/ranges.h>

#include "engine/ui/Control.h"
#include "game/level/flow/GameManager.h"
#include "tools/playtest/phone/BoardCheck.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"

namespace {

using Names = std::initializer_list<std::string_view>;

// Longer than all the start-up's time limits together.
constexpr double kPatienceSeconds = 120;
// An offer or an invitation opens by itself within this time of the menu's arrival.
constexpr float kCalmSeconds = 2.5f;
constexpr float kSecondsBetweenLooks = 0.25f;

// The buttons that lead out of a screen, the most wanted first.
const Names kOffTheBoard{"Close", "Button Purchase_Continue", "Button Board_Mouth_Cancel"};
const Names kOutOfTheLevel{"Button Leave_Confirm", "Button Settings_Quit"};
const Names kOnToTheMap{"Button Win_Next",
                        "Button TipBox_Collect",
                        "Button Trophy_Collect",
                        "Button Event_Collect",
                        "Button Wheel_Continue",
                        "Gear",
                        "Button Button_SkipTutorial",
                        "Button Button_GoalsUnderstood",
                        "Tab Map"};

// The names form the outer loop, so their order in the list outweighs the order of objects in the
// scene. A button that is present but covered is passed over.
Node WithinReach(Names names) {
  for (const std::string_view name : names) {
    for (const Node& root : Scenes::Roots()) {
      for (const auto& control : root->GetAllInChildren<Control>()) {
        if (control->Object()->name == name && Sight::CanTap(control->Object())) return control->Object();
      }
    }
  }
  return {};
}

// The play button must be within reach, so a popup lying over it means that the map is not clear
// yet.
bool IsOnTheMap() { return Shortcuts::HasArrived("MainMenu") && WithinReach({"Button Map_Play"}); }

// Looks twice with a pause between, because a popup that opens by itself would otherwise appear
// just after the map had been reported clear.
bool StaysOnTheMap(Phone& phone) {
  if (!IsOnTheMap()) return false;
  phone.Advance(kCalmSeconds);
  return IsOnTheMap();
}

bool TapNamed(Phone& phone, const std::string& name) { return phone.Tap(Scenes::Root()->Find(name), 20); }

}  // namespace

// Each round presses at most one button, as a press can change what is on the screen. The limit is
// in seconds of play, not of real time.
bool Menus::GoToMap(Phone& phone) {
  for (const double end = phone.SecondsPlayed() + kPatienceSeconds; phone.SecondsPlayed() < end;) {
    if (StaysOnTheMap(phone)) return true;
    for (const Names names : {kOutOfTheLevel, kOffTheBoard, kOnToTheMap}) {
      // Only a tap that succeeds ends the round; after a failed one the next list gets its chance.
      if (const Node button = WithinReach(names); button && phone.Tap(button, 0.5f)) break;
    }
    phone.Advance(kSecondsBetweenLooks);
  }
  return false;
}

// Closes whatever lies over the board, one button a round, and succeeds once none of those buttons
// is within reach. It gives up at once when the game scene is not there or the game is finished.
bool Menus::GoToBoard(Phone& phone) {
  for (const double end = phone.SecondsPlayed() + kPatienceSeconds; phone.SecondsPlayed() < end;) {
    phone.Advance(2 * kSecondsBetweenLooks);  // for what is just sliding in or out
    // The scene is checked first, so that GameManager is only read once the game scene has
    // arrived.
    if (!Shortcuts::HasArrived("GameScene") || GameManager::Instance->isGameFinished) return false;
    const Node button = WithinReach(kOffTheBoard);
    if (!button) return true;
    phone.Tap(button, 0.5f);
  }
  return false;
}

// Presses the level on the map without waiting for what opens; StartLevel goes on from there. An
// event level needs the event's own button pressed first.
bool Menus::PressLevel(Phone& phone, LevelName level) {
  if (!GoToMap(phone)) return false;
  if (level.type == GameType::Main) return TapNamed(phone, fmt::format("Level {}", level.number));
  return TapNamed(phone, "Button Event") && TapNamed(phone, fmt::format("EventLevel {}", level.number));
}

bool Menus::StartLevel(Phone& phone) {
  return phone.TapText("Level_Play") && phone.WaitUntil([] { return Shortcuts::HasArrived("GameScene"); });
}

std::string Menus::Describe() {
  std::vector<std::string> buttons;
  for (const Node& button : Popups::Buttons()) buttons.push_back(button->name);
  std::string text = fmt::format("in {}, within reach: [{}]", Scenes::ActiveName(), fmt::join(buttons, ", "));
  // The board's rows are added only for a game that has started, so the text also works in the
  // menus.
  if (const auto game = GameManager::Instance; game && game->isGameStarted) {
    text += fmt::format(", level {}:\n  {}", game->currentLevel, fmt::join(BoardCheck::Rows(), "\n  "));
  }
  return text;
}
