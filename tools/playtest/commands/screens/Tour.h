#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "game/data/LevelTypes.h"
#include "game/data/ScreenTypes.h"
#include "tools/playtest/phone/Phone.h"

// A walk through the game on a new phone, taking pictures on the way. A step that cannot be taken throws.
class Tour {
 public:
  // A popup, a panel, or whichever screen shows that entry of the string tables.
  using Screen = std::variant<PanelPopupType, PanelType, std::string>;

  // The pictures are written as "<folder>/<name>_<number>_<picture>.png".
  Tour(std::filesystem::path folder, std::string name);

  Phone phone;

  // Takes a picture at once, and notes the labels that overflow in it.
  void Snap(const std::string& picture);
  // The same once the entrances have played.
  void Shot(const std::string& picture);
  void Shot(const std::string& picture, const Screen& screen);
  // One picture for each screenful of the list that lies under the middle of the screen.
  void ShotsDownTheList(const std::string& picture);
  const std::set<std::string>& Overflows() const { return overflows_; }

  void Await(const std::string& what, const std::function<bool()>& condition);
  void Await(const Screen& screen);
  // Taps the object of that name that was shown last, or the part of it that has the second name.
  void Tap(const std::string& name, const std::string& part = {});
  void Tap(const Node& node);
  void TapText(const std::string& key);
  void Close(PanelPopupType popup);

  // The menu of a player with coins, mixed stars, and a few event levels behind them once the event is theirs.
  void OpenMenu(int reachedLevel);
  // Comes back to the menu as from a level, so that it shows what a script has changed.
  void ReloadMenu();
  // Waits for the player's first turn.
  void OpenLevel(int level, GameType type = GameType::Main);

  void AwaitTurn();
  // Cells are (column, row) from the lower left.
  static Vec2 CellOnScreen(Vec2 cell);
  void Thread(std::vector<Vec2> cells);
  void TapCard(size_t index = 0);
  // The careful player takes over.
  void PlayMoves(int count);
  void Win();

 private:
  std::filesystem::path folder_;
  std::string name_;
  int pictures_ = 0;
  std::set<std::string> overflows_;
};
