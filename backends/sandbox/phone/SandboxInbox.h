#pragma once

#include "backends/sandbox/analytics/AnalyticsFile.h"
#include "backends/sandbox/core/Switchboard.h"
#include "platform/DeepLinks.h"
#include "platform/PushNotifications.h"

// Pushes, and links for the running game, as .json files in the folder inbox/<account>. Once the push service is up it
// looks there every second, and takes a file away as if the player had opened it at once. The tags that the game sets
// are kept in push/tags.jsonl.
class SandboxInbox : public PushNotifications {
 public:
  SandboxInbox(Switchboard& board, DeepLinks& links);

  void Initialize(const PushSettings& settings, Callback<OpenedPush> onOpened) override;
  // A push is opened as it arrives, so none is ever left showing.
  void ClearShown() override {}
  void SendTag(const std::string& name, const std::string& value, const std::string& reportId) override;

  void Drop(const std::string& json);
  void Poll();

 private:
  void Open(const std::filesystem::path& file);

  Switchboard& board_;
  DeepLinks& links_;
  std::filesystem::path folder_;
  AnalyticsFile tags_;
  Callback<OpenedPush> onOpened_;
  double nextLook_ = 0;
  int dropped_ = 0;
};
