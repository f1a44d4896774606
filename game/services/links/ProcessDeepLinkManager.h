#pragma once

#include <string>

#include "engine/scene/Component.h"

// Takes the link that launched the game and every link that reaches it later, and keeps what the link asks for until a
// screen acts on it.
class ProcessDeepLinkManager : public Component {
 public:
  static inline Ref<ProcessDeepLinkManager> Instance;

  void OnCreate() override;
  void onDeepLinkActivated(const std::string& url);

  // The last link, whole.
  std::string deeplinkURL;
  // Its text after the first '?', up to a second one. The screen that acts on it clears it.
  std::string ActiveDeepLink;
};
