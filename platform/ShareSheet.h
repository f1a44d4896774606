#pragma once

#include <string>

#include "engine/core/Callback.h"

enum class ShareResult { Unknown, Shared, NotShared };

// The phone's own share sheet.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  // Answers with the result and the name of the app that the player chose.
  virtual void Share(const std::string& subject, const std::string& link,
                     Callback<ShareResult, std::string> onResult) = 0;
};
