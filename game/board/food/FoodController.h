#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"
#include "game/board/tile/Tile.h"
#include "game/data/BoardTypes.h"

class Animator;
class SpriteRenderer;
class FoodJuiceController;

// The food of one cell, with its mesh, shadow, juice and signs of burning. The mesh is a separate object that is loaded
// for each new food and handed from cell to cell as it falls.
class FoodController : public Component {
 public:
  // How a new mesh appears. Unless it `isInit`, it falls in from above the board.
  struct Arrival {
    bool isInit = false;
    bool isAnimated = false;        // at no size
    bool isMixing = false;          // at the grid's centre
    bool isConvertedJoker = false;  // a little above its place
  };
  // The states of the fire effect, in the order of `animationClipList`.
  static constexpr int kSinged = 0, kBurning = 1, kBurnt = 2, kAshCrumbles = 3, kAshScatters = 4;
  // Where a food rests, and where it flies over everything else on the board.
  static constexpr float kDepth = -1, kLiftedDepth = -4;
  static constexpr float kDropHeight = 10;
  static constexpr float kJokerHop = 0.3f;

  // Holograms and obstacles have one too.
  FoodType foodType = FoodType::Meat;
  Ref<SpriteRenderer> foodMesh;

  Tile myTile;
  Node meshParent;
  Ref<SpriteRenderer> foodShadow, foodBurnSpriteRenderer;
  Ref<Animator> foodAnimator;
  Ref<FoodJuiceController> foodJuiceController;
  std::vector<std::string> animationClipList;
  Curve rotateCurve = Curve::EaseInOut();

  Node FoodMeshObject() const;
  const std::string& FoodMeshLayerMask() const { return FoodMeshObject()->layer; }
  void SetFoodMeshLayerMask(std::string layer) { FoodMeshObject()->layer = std::move(layer); }

  void SetFood(FoodType type);
  void CreateFoodMesh(Arrival arrival, Callback<> onFinish = {});
  // A huge joker beside the board, ready to fly in.
  void CreateSupportJoker();
  void JuiceIt();

  void FoodFireEffectAnimation(int state, bool isLoop, float loopDelay);
  // Also stops a mesh that is falling in.
  void ResetFireEffect();
  Routine LocalRotateObject(Node baseTransform, Vec3 targetVector3, float time);

 private:
  void Place(const Node& mesh, Arrival arrival);
  void Straighten();
  Routine FoodFireAnimation(int state, bool isLoop, float loopDelay);

  RoutineHandle currentRoutine_;
};
