#pragma once

#include "engine/scene/SceneObject.h"
#include "game/board/tile/Tile.h"
#include "game/data/AudioTypes.h"
#include "game/data/BoardTypes.h"

class Animator;

// The obstacle side of a cell. Every cell has one, and it counts only while the cell's type is Obstacle. Of an
// ingredient box's four cells, the lower left one holds the object and takes the hits.
class ObstacleController : public Component {
 public:
  Tile myTile;
  ObstacleType obstacleType = ObstacleType::IngredientBox;
  Node obstacleObject;
  Ref<Animator> animator;
  // The cells that the obstacle covers.
  Tiles myDependencies;
  // The hits that a box still takes.
  int obstacleHealth = 3;

  const std::string& LayerMask() const { return obstacleObject->layer; }
  void SetLayerMask(std::string layer) { obstacleObject->layer = std::move(layer); }
  void SetObstacleType(ObstacleType type) { obstacleType = type; }

  // The cells from which a chain touches it: the ring around a box, else the four sides.
  Tiles GetNeighbours() const;
  float GetAnimationTime() const;
  void DamageIngredientBox();
  // The answer to a perfect serve that touched it. The animations that it starts run on beside the cascade.
  Routine OpenObstacle();
  bool IsExploding() const { return explosion_.IsRunning(); }

 private:
  void OpenBox(float clipLength);
  Routine Burst(float clipLength);
  Routine BoxAnimation(float clipLength);
  Routine BoxBalloon(float clipLength);
  Routine ValentineHeart(float clipLength);
  Routine BombAnimation(float clipLength, Tiles selectedList);
  void TurnIntoJokers(const Tile& centre, const Tiles& selectedList);
  // Plays the sound, and sends an icon to the goal.
  void Announce(SfxType sound) const;
  Routine ReleaseObjectAfter(float seconds);

  RoutineHandle explosion_;
};
