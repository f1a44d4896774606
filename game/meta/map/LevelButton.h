#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/LevelTypes.h"

class Image;
class Label;

enum class LevelButtonType { Main, Event };

// A numbered button on a map, with the stars of its level's best score. It starts locked.
class LevelButton : public Component {
 public:
  virtual LevelButtonType Type() const = 0;

  bool IsLevelUnlocked() const { return isLevelUnlocked_; }
  void SetIsLevelUnlocked(bool unlocked);
  // 0 keeps the number.
  void SetLevelID(int id);
  virtual void MarkAsReached() = 0;
  // Stars are only ever filled, never emptied.
  void CheckStars();
  void OnClick_LevelSelector();

  int levelID = 0;
  Node buttonRect;
  Ref<Image> buttonImage;
  Ref<Label> levelText;
  std::vector<Ref<Image>> stars;

 protected:
  virtual void ShowLock() = 0;
  virtual void Choose() = 0;
  virtual bool IsComingSoon() const { return false; }
  // By level number.
  virtual std::vector<int> BestScores() const = 0;
  virtual std::string EventName() const { return {}; }

  void Paint(Sprite face, Color number) const;

 private:
  bool isLevelUnlocked_ = false;
};
