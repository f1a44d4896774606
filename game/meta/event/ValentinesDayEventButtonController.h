#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class Label;

// The main menu's way into the seasonal event, with the time that is left. When the menu loads it decides whether the
// event is offered, opens its map for a newcomer or a link, and calls the finish panel once every level is won.
class ValentinesDayEventButtonController : public Component {
 public:
  void OnStart() override;

  // Brings the stored progress up to date, and answers whether the event is over for this player.
  bool CheckUserCompletedEvent();
  void OnClick_EventButton();

  void Test_EventCounter_To_Finish();
  void Test_Event_Finished();
  void Test_Event_FirstComing();

  Node valentinesDayObject;
  Ref<Label> counterText;
  // Takes {count}, the days left.
  std::string counterLocalizedString;
  // Enabled while the button calls for attention.
  Ref<Animator> buttonAnimator;

 private:
  void ShowFinishPanel(int progress) const;
  Routine CallAttention();
  Routine FollowLink();
  Routine InviteNewcomer();
  Routine CountDown();
};
