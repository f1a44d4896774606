#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/AdMediation.h"

namespace Ads {

// The full-screen ad between plays, and the pacing that keeps it rare.
class InterstitialAd : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  // Shows one when the pacing allows and one is loaded. Only then does `onComplete` run, at its close.
  void Show(Callback<> onComplete = {});
  // Restarts the pacing, after a full-screen ad of either kind.
  void ResetVariable();

 private:
  bool IsDue() const;
  static void LoadInterstatial();
  void OnStep(AdStep step, const std::string& error);
  Routine AllowLater();
  Routine GiveUpOnOpening();

  Callback<> onCompleted_;
  DateTime lastAdShowDateTime_, openDateTime_;
  // Requests since the last ad closed.
  int count_ = 0;
  bool isAllow_ = true;
  RoutineHandle adTimer_, openTimeOut_;
};

}  // namespace Ads
