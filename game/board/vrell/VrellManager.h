#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"
#include "game/board/tile/Tile.h"
#include "game/data/FoodIngredientsData.h"

class LineRenderer;
class ParticleSystem;
class TrailRenderer;
class VrellDisplay;
struct LevelData;

inline namespace Order {
class OrderController;
struct OrderData;
}  // namespace Order

// The skewer. It sums the chain up as one entry for each food, rates itself against the orders, keeps their cards and
// the line through the chain up to date, and carries the foods off the board when it is served.
class VrellManager : public Component {
 public:
  struct Similarity {
    int matched = 0, jokersLeft = 0;
  };

  static inline Ref<VrellManager> Instance;

  int minVrellSize = 2, maxVrellSize = 10;
  // What a mistake costs, where a matched food earns 1.
  float mistakeRatio = 0.37f;

  Ref<LineRenderer> lineRenderer;
  Ref<TrailRenderer> trailRenderer;
  // Where the served foods vanish.
  Ref<ParticleSystem> perfectBurst, wrongBurst;
  Ref<VrellDisplay> display;
  // Both for one segment of the line.
  float vrellSendAnimationTime = 0.7f, vrellSendClearingTime = 0.01f;
  Curve trailPositionCurve = Curve::Linear();

  // The skewer (VrellManager.cpp).
  void OnCreate() override { Instance = this; }
  // Corrects the level's missing bounds in place.
  void LoadVrellSettings(LevelData& levelData);
  // In the order in which each food first stands in the chain.
  const std::vector<FoodIngredientsData>& ListFoodIngredientInVrell() const { return listFoodIngredientInVrell_; }
  int GetTotalFoodCount() const;
  bool IsEnough() const { return GetTotalFoodCount() >= minVrellSize; }
  bool IsVrellSizeLessThanMaxSize() const { return GetTotalFoodCount() < maxVrellSize; }
  void CreateVrell();
  void UpdateVrell();
  void ClearVrell();

  // The rating (VrellRating.cpp). A joker stands in for any one missing food.
  int GetJokerCount() const { return CountOf(FoodType::Joker); }
  Similarity GetSimilarityValue(const OrderData& order) const;
  int GetMistake(const OrderData& order) const;
  // Exactly 1 for a perfect skewer; can be negative.
  float GetOrderValidationRate(const OrderData& order) const;
  void CheckFoodRows(const Ref<OrderController>& card) const;

  // The line and the serve (VrellLine.cpp).
  void UpdateLineRendering();
  void LineRendering();
  void ClearLineRendering();
  Routine VrellSendAnimation();

 private:
  int CountOf(FoodType foodType) const;
  // Answers whether the skewer is perfect for the card.
  bool UpdateCard(const Ref<OrderController>& card);

  Node HangOnTrail(const Tile& tile, bool isPerfect);
  Routine TrailMover(Vec2 point);
  Routine ClearLineRenderingWithAnimation();
  Routine SendFoodToScore(std::vector<Node> foods);
  static Routine MoveToTargetWithLerp(Node transform, Vec3 target, float time, Curve curve);
  Routine MoveToTargetWithLerp(Vec3 start, Vec3 target, float time);

  std::vector<FoodIngredientsData> listFoodIngredientInVrell_;
};
