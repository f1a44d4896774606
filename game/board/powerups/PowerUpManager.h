#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/board/tile/Tile.h"
#include "game/data/BoardTypes.h"

class Button;
class PowerUpController;
class PowerUpUsePanel;

// Runs the three power-ups: the Mouth eats a column, the Pan shuffles the foods, and the magic hat deals cards that
// turn a food into another. Only one runs at a time.
class PowerUpManager : public Component {
 public:
  static inline Ref<PowerUpManager> Instance;
  // From the board's lowest row to the mouth.
  static constexpr float MouthUseOffset = -0.975f;

  std::vector<Ref<Button>> powerUpButtonList;
  std::vector<Ref<PowerUpController>> powerUpControllerList;
  Ref<PowerUpUsePanel> powerUpUsePanel;
  // At rest, and chewing.
  std::vector<Sprite> mouthEatSprite;
  // Seconds for each cell of a food's way into the mouth.
  float foodFallAnimationTime = 0.1f;
  Curve foodEatCurve = Curve::Linear();
  bool powerUpLockCheck = true;
  int defaultMagicCardHealth = 3;

  PowerUpType lastClickedPowerUpType = PowerUpType::Mouth;
  // The Mouth waits for its column, which touches on the cells move.
  bool isClickedEat = false;
  int currentSelectedColumn = 0;

  // The bar (PowerUpManager.cpp).
  void OnCreate() override { Instance = this; }
  void PreparePowerUps();
  void SetInteractablePowerUps(bool active);
  Ref<PowerUpController> GetPowerUpController(PowerUpType powerUpType) const;
  static const std::vector<int>& PowerUpUnlockLevels();
  static int GetUnlockLevel(PowerUpType type);
  void IncreasePowerUpAmount(PowerUpType powerUpType, int increaseAmount);
  void DecreasePowerUpAmount(PowerUpType powerUpType, int decreaseAmount);

  void UsePowerUp(PowerUpType powerUpType);
  // While a power-up has the board, input must stay off and the level must neither end nor rebuild. The flow turns
  // input on again itself.
  bool IsFlowRunning() const { return isFlowRunning_; }

  // The Mouth (PowerUpMouth.cpp).
  void PowerUp_Mouth();
  void ChangeColumn(int value);
  void OnClick_Confirm();
  void OnClick_Cancel();
  void UseMouth();
  // The Mouth is eating.
  bool MouthBlock() const { return mouthBlock_; }

  // The Pan and the hat (PowerUpPanAndHat.cpp).
  void PowerUp_Pan();
  void PowerUp_MagicHat();
  void UseCard(const Tile& tileController, FoodType foodType);
  void OnClick_MagicHatCancel();
  bool IsHatOpen() const { return isHatOpen_; }
  // The cards left in the open hat.
  int TemporalMagicCardHealth() const { return temporalMagicCardHealth_; }

 private:
  void BeginFlow();
  void EndFlow(bool powerUpActive);
  static void ReportUse(PowerUpType type);

  Tiles EdibleTiles() const;
  Routine ColumnEatAnimation();
  Routine Burp();
  Routine Swallow(Tile tile);
  Routine Chew(Color juice);
  void ShowMouth(size_t look);
  void CloseMouth();
  static Routine PositionChanger(Node objectTransform, Vec3 targetPos, float time, Curve curve);

  Routine TossPan();
  void EndExplanationAfter(float seconds);
  Routine EndHatFlow(int cardsLeft);

  bool isFlowRunning_ = false, mouthBlock_ = false, isHatOpen_ = false;
  int temporalMagicCardHealth_ = 3;
  // What the last power-up left to do after giving the board back. The next one cancels it.
  RoutineHandle afterword_;
};
