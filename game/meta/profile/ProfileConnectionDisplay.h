#pragma once

#include "engine/scene/SceneObject.h"

// Switches the profile page between signing in and logging out. The social network is the only connection that has an
// entry.
class ProfileConnectionDisplay : public Component {
 public:
  void Prepare(bool facebookLogin, bool /*trovixLogin*/) {
    facebookSignObject->SetActive(!facebookLogin);
    facebookLogoutObject->SetActive(facebookLogin);
    Check();
  }
  void Facebook(bool loggedIn) { Prepare(loggedIn, false); }
  void Trovix(bool /*loggedIn*/) { Check(); }
  // Each section shows while its entry does.
  void Check() {
    signInObject->SetActive(facebookSignObject->IsActiveSelf());
    logOutObject->SetActive(facebookLogoutObject->IsActiveSelf());
  }

  Node signInObject, logOutObject;
  Node facebookSignObject, facebookLogoutObject;
};
