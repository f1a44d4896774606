#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/data/BoardTypes.h"
#include "game/data/QuestTypes.h"

// The pictures that stand for the game's enumerations, from content/tables/sprites.json.
struct SpriteData {
  template <class Type>
  struct GeneralSprite {
    Type type;
    Sprite sprite;
  };
  struct TrophySprite {
    TrophyStateType state;
    TrophyShapeType shape;
    Sprite sprite;
  };
  using Sprites = std::vector<Sprite>;

  static SpriteData Load();

  // The first entry that matches, or none.
  Sprite GetTrophySprite(TrophyStateType stateType, TrophyShapeType shapeType) const;
  Sprite GetPowerUpGeneralSprite(PowerUpType powerUpType) const;
  Sprite GetSupportGeneralSprite(SupportType supportType) const;

  // By FoodType.
  Sprites foodSprites, orderFoodSprites, ingredientBoxSprites, magicCards, hologramFoodSprites;
  // By PowerUpType.
  Sprites powerUpCountBackground, powerUpsForLoading, storePowerUpContentSprites;
  // By PinType, ObstacleType, TileType, OutlineType and LevelIndicatorType.
  Sprites pinSprites, obstacleSprites, tileSprites, outlineSprites, levelIndicatorSprites;
  Sprites orderSprites;
  Sprites starsForMap;  // empty, filled
  Sprites ashStates;    // the smallest heap first
  Sprites orderFaces;   // the worst first

  std::vector<GeneralSprite<PowerUpType>> powerUpGeneralSprites;
  std::vector<GeneralSprite<SupportType>> supportGeneralSprites;
  std::vector<TrophySprite> trophySprites;

  Sprite storeTipBoxContentSprite, storeHeartContentSprite, powerUpCountPlusBackground;
  Sprite ingredientBoxEmpty, frozenTextureEmpty, frozenTextureWithFood, hologramTexture;
  Sprite levelIndicatorLastEntered, levelIndicatorReached;
};
