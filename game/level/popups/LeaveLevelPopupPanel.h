#pragma once

#include "game/level/popups/LevelTitledPopup.h"

class Animator;

// Opening this popup is the act of leaving the level. It shows a broken heart when leaving took one, else a whole one,
// and offers another try, with a fresh choice of supports, or the way back to the map.
class LeaveLevelPopupPanel : public LevelTitledPopup {
 public:
  Node brokenHeart;
  Ref<Animator> brokenHeartAnimator;
  // In the broken heart's place when leaving was free.
  Node keptHeart;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::LevelLeave; }
  void OnEnable() override;
  void OnDisable() override;
  void Open() override;
  void Close() override;

  void OnClick_PlayAgain();
  void OnClick_Close();

 private:
  // The hearts hide while the support store covers the popup.
  void SetHeartObject(bool active);
  void ShowHeart(bool shown) const;

  bool heartTaken_ = false;
};
