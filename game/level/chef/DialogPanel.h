#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/foundation/panels/PanelPopupController.h"
#include "game/level/chef/DialogData.h"
#include "game/playerdata/text/LocalizedArguments.h"

class Animator;
class AudioSource;
class Label;

// The chef's speech bubble. It shows one line at a time with its voice, keeps it up for its reading time, and closes
// when nothing is left to say. An infinite line stays until the next one comes; a finite line never waits behind
// another finite one, because by then it would be stale.
class DialogPanel : public PanelPopupController {
 public:
  static inline Ref<DialogPanel> Instance;
  static constexpr const char* OpenAnimationKey = "Open";
  static constexpr float kCloseTime = 0.35f;

  Ref<AudioSource> audioSource;
  std::vector<DialogData> listDialogData;
  Ref<Label> dialogText;
  Ref<Animator> animator;
  float timePerWord = 1;
  // A line has come up.
  Signal<> onLine;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::DialogBox; }
  void OnCreate() override;

  void Open() override;
  void Close() override;
  // Queues a line.
  void Open(const std::string& key);
  void Open(const DialogData& dialogData);
  // Drops every line. After a permanent close no line opens, until a close that is not permanent.
  void InstantClose(bool isPermanent);
  // Ends the line on show at the next frame.
  void Skip();
  // Takes back every infinite line, for when what they ask for is over.
  void DropInstructions();

  // Set these ahead of a line that uses them.
  ::LocalizedArguments& LocalizedArguments() { return localizedArguments_; }
  // The key of the line on show; empty while the chef is silent.
  std::string CurrentLine() const;

  void TEST_ADD_10_TALK();

 private:
  bool Admits(const DialogData& line) const;
  Routine ReadLines();
  void Show(const DialogData& line);

  // The first is on show.
  std::deque<DialogData> waitingDialogs_;
  ::LocalizedArguments localizedArguments_;
  RoutineHandle close_, machine_;
  bool isActive_ = true;
  float readTime_ = 0;
};
