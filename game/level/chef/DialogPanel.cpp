/*
 * Runs the speech bubble from a queue whose front is the line on show. Open looks up a key, asks
 * Admits, opens the panel and starts ReadLines if it isn't running; that routine shows the front,
 * waits out its time, pops it and closes once the queue is empty. Skip ends a line by setting the
 * shared read time to 0, which the waiting loop checks.
 */
#include "game/level/chef/DialogPanel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"

void DialogPanel::OnCreate() {
  PanelPopupController::OnCreate();
  Instance = this;
}

void DialogPanel::Open() {
  // A delayed close from an earlier Close would otherwise shut the panel that is being opened now.
  close_.Stop();
  PanelPopupController::Open();
  animator->SetBool(OpenAnimationKey, true);
}

void DialogPanel::Close() {
  animator->SetBool(OpenAnimationKey, false);
  close_.Stop();
  // The base panel closes 0.35 seconds later, which leaves the animator time to react to the flag.
  close_ = After(kCloseTime, [this] { PanelPopupController::Close(); });
}

void DialogPanel::Open(const std::string& key) {
  if (key.empty()) return Log::Warning("Not Found LocalizedString!");
  const auto line = std::ranges::find(listDialogData, key, &DialogData::localizedString);
  if (line == listDialogData.end()) return Log::Warning("Not Found Localize Key");
  Open(*line);
}

void DialogPanel::Open(const DialogData& dialogData) {
  if (!Admits(dialogData)) return;
  Open();
  waitingDialogs_.push_back(dialogData);
  if (!machine_.IsRunning()) machine_ = StartRoutine(ReadLines());
}

bool DialogPanel::Admits(const DialogData& line) const {
  if (!isActive_) return false;
  if (line.IsInfinite() || waitingDialogs_.empty()) return true;
  // An infinite line takes a frame to give way, and one event may ask for the same line twice meanwhile.
  return waitingDialogs_.front().IsInfinite() && waitingDialogs_.back().localizedString != line.localizedString;
}

Routine DialogPanel::ReadLines() {
  while (!waitingDialogs_.empty()) {
    Show(waitingDialogs_.front());
    for (float passed = 0; passed < readTime_; passed += Time::Delta()) {
      co_await NextFrame();
      // An infinite line yields as soon as another waits behind it; Skip then makes the loop's
      // test fail.
      if (waitingDialogs_.front().IsInfinite() && waitingDialogs_.size() > 1) Skip();
    }
    waitingDialogs_.pop_front();
  }
  Close();
}

void DialogPanel::Show(const DialogData& line) {
  dialogText->SetKey(line.localizedString, localizedArguments_);
  if (const AudioClip voice = line.PickVoice(); !voice.empty()) audioSource->PlayOneShot(voice);
  // Has to follow SetKey, since an automatic time is counted from the words of the label's text.
  readTime_ = line.ReadTime(dialogText->Text(), timePerWord);
  onLine.Emit();
}

void DialogPanel::Skip() {
  audioSource->Stop();
  readTime_ = 0;
}

void DialogPanel::DropInstructions() {
  if (waitingDialogs_.empty()) return;
  const auto dropped =
      std::ranges::remove_if(waitingDialogs_.begin() + 1, waitingDialogs_.end(), &DialogData::IsInfinite);
  waitingDialogs_.erase(dropped.begin(), dropped.end());
  if (waitingDialogs_.front().IsInfinite()) Skip();
}

void DialogPanel::InstantClose(bool isPermanent) {
  isActive_ = !isPermanent;
  if (machine_.IsRunning()) Log::Info("Stop Machine");
  // Stop comes before the clear: if the routine resumed on an empty queue, it would call front()
  // on nothing.
  machine_.Stop();
  waitingDialogs_.clear();
  Close();
  audioSource->Stop();
}

std::string DialogPanel::CurrentLine() const {
  return waitingDialogs_.empty() ? std::string() : waitingDialogs_.front().localizedString;
}

void DialogPanel::TEST_ADD_10_TALK() {
  for (size_t i = 0; i < std::min<size_t>(10, listDialogData.size()); ++i) Open(listDialogData[i]);
}
