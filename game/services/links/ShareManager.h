#pragma once

#include <string>

#include "engine/scene/Component.h"

// Invites others to the game through the phone's share sheet.
class ShareManager : public Component {
 public:
  static inline Ref<ShareManager> Instance;

  void OnCreate() override;

  // A completed share also counts for the quests and is reported.
  void Share(Callback<> successCallback, Callback<> failedCallback = {});
  void UpdateHeader(std::string value) { header = std::move(value); }

  // The game's store pages.
  std::string iOSUrl, androidUrl;
  // The subject, which follows the string table's entry in the player's language.
  std::string headerString = "Share_Subject";
  std::string header = "Tamrel Dumo is waiting you!";
};
