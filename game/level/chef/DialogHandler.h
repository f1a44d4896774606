#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"
#include "game/data/LevelTypes.h"
#include "game/level/chef/DumoDialogLocalizeStringData.h"
#include "game/level/chef/DumoTutorialLocalizeStringData.h"
#include "game/playerdata/text/CapsuleLocalizeString.h"

inline namespace Order {
class OrderController;
struct OrderData;
}  // namespace Order

// Decides what the chef says about each thing that happens in a level, if anything, and hands the line to his bubble.
class DialogHandler : public Component {
 public:
  static inline Ref<DialogHandler> Instance;

  void OnCreate() override { Instance = this; }
  const DumoTutorialLocalizeStringData& TutorialData() const { return tutorialData_; }
  const DumoDialogLocalizeStringData& DialogData() const { return dialogData_; }

  // The level and its orders (DialogHandler.cpp).
  void OnLevelStart(GameType gameType, int level);
  void OnSendOrder(bool isPerfect);
  void OrderMissed();

  // The board.
  void MultipleBombExplosion();
  void FrozenMelt();
  void HologramMerge();
  void BalloonExplosion();
  void BoxOpen();
  void FireWarning();
  void FireFoodBurned();
  void MagicLeft();
  void PowerUpUnlock(PowerUpType type);

  // The tutorials (DialogTutorials.cpp). UpdateText says the line of the step that has just begun.
  void UpdateText();
  // Without an order, the general warning.
  void Tutorial_WrongOrderClick(const OrderData* orderData);
  // Answers whether the first level's fourth board, which wants the combo order served first, refuses this serve.
  bool CheckSub_04_Level_Func(const Ref<OrderController>& orderCard, bool isPerfect, int sentOrderCount);

 private:
  static void Say(const std::string& key);
  static void SayAny(const std::vector<std::string>& keys);
  std::vector<std::string> IntroductionTo(int level) const;
  void OnWrongOrder();
  void OnPerfectOrder();
  void SayNextSuccess();
  std::string StepLine() const;
  std::string SendOrderLine() const;
  std::string HintFor(const OrderData& order) const;

  DumoTutorialLocalizeStringData tutorialData_;
  DumoDialogLocalizeStringData dialogData_;
  CapsuleLocalizeString bomb_{dialogData_.multipleBombExplosionTexts}, frozen_{dialogData_.frozenMeltTexts},
      balloon_{dialogData_.balloonExplosionTexts}, missed_{dialogData_.orderMissedTexts};
  // The success lines not yet said in this round.
  std::vector<std::string> success_;
  int levelWrongOrderCounter_ = 0;
  size_t levelJokerPlayInfoShowIndex_ = 0, hologramFirstMeetMergeIndex_ = 0;
  bool jokerFrozenMeltShowed_ = false, hologramSecondInfoShowed_ = false, boxSecondInfoShowed_ = false;
};
