/*
 * Owns one loaded SpriteData and hands out sprites from it by enumeration or plain index. Most
 * lookups turn the enumeration into a position with Index and read with at(), so they depend on
 * the tables keeping the order in which they were loaded. The trophy lookup searches by key
 * instead.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"
#include "game/data/GoodsTypes.h"
#include "game/data/LevelTypes.h"
#include "game/data/ScreenTypes.h"
#include "game/foundation/catalogues/SpriteData.h"

// Gives every screen its pictures by the shared enumerations, for the whole run. An index outside its table throws,
// unless the lookup is said to answer none.
class SpriteManager : public Component {
 public:
  // Set through KeepFirstInstance in OnCreate, so code that runs before then can't count on it.
  static inline Ref<SpriteManager> Instance;

  // Loaded by the member initializer, so the tables are already filled when OnCreate makes the
  // instance reachable.
  SpriteData spriteData = SpriteData::Load();

  // The reference is valid only while this component lives.
  const SpriteData& GetSpriteFromData() const { return spriteData; }

  // None for a kind without a picture.
  Sprite GetFoodSprite(FoodType type) const;
  Sprite GetObstacleSprite(ObstacleType type) const;
  Sprite GetStoreBoosterContentIcon(BoosterType boosterType) const;
  // Searches for the pair, so one that isn't in the table gives an empty sprite instead of
  // throwing.
  Sprite GetTrophySprite(TrophyStateType state, TrophyShapeType type) const {
    return spriteData.GetTrophySprite(state, type);
  }

  // The board.
  Sprite GetTileSprite(TileType type) const { return spriteData.tileSprites.at(Index(type)); }
  Sprite GetIngredientBoxSprite(FoodType type) const { return spriteData.ingredientBoxSprites.at(Index(type)); }
  Sprite GetHologramFoodSprites(FoodType foodType) const { return spriteData.hologramFoodSprites.at(Index(foodType)); }
  // Every entry is the same card; the food only has to be within the table.
  Sprite GetMagicCardSprite(FoodType foodType) const { return spriteData.magicCards.at(Index(foodType)); }
  // Callers pass the tile's health less one.
  Sprite GetAshesWithState(int tileHealth) const { return spriteData.ashStates.at(tileHealth); }

  // Orders.
  Sprite GetOrderFoodSprite(FoodType type) const { return spriteData.orderFoodSprites.at(Index(type)); }
  Sprite GetPinSprite(PinType pinType) const { return spriteData.pinSprites.at(Index(pinType)); }
  // A negative index turns into a huge unsigned one, so at() throws for it as well.
  Sprite GetOrderFaces(int index) const { return spriteData.orderFaces.at(index); }
  static Color GetOrderPaperColor(OrderProcessState state);

  // Power-ups.
  Sprite GetPowerUpsForLoading(int index) const { return spriteData.powerUpsForLoading.at(index); }
  // The same background stands at every position, one for each power-up.
  Sprite GetPowerUpCountBackground(PowerUpType powerUpType) const {
    return spriteData.powerUpCountBackground.at(Index(powerUpType));
  }
  Sprite GetStorePowerUpContentIcon(PowerUpType powerUpType) const {
    return spriteData.storePowerUpContentSprites.at(Index(powerUpType));
  }

  // The maps.
  Sprite GetLevelIndicatorSprite(LevelIndicatorType type) const {
    return spriteData.levelIndicatorSprites.at(Index(type));
  }
  Sprite GetLevelIndicatorValentinesDaySprite(LevelIndicatorType type) const;
  // Position 0 is the empty star and 1 the filled one, so the list needs both entries in that
  // order.
  Sprite GetStarSpriteForMap(bool isStarFilled) const { return spriteData.starsForMap.at(isStarFilled ? 1 : 0); }

  void OnCreate() override { KeepFirstInstance(Instance, "SpriteManager"); }
};
