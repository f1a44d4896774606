/*
 * Holds the lookups that need more than an indexed read: two that answer an empty sprite beyond
 * the end of their table, and three that choose by case.
 */
#include "game/foundation/catalogues/SpriteManager.h"

namespace {

Sprite OrNone(const SpriteData::Sprites& sprites, size_t index) {
  // A negative value converted to size_t becomes huge, so it also ends up as an empty sprite.
  return index < sprites.size() ? sprites[index] : Sprite();
}

}  // namespace

Sprite SpriteManager::GetFoodSprite(FoodType type) const { return OrNone(spriteData.foodSprites, Index(type)); }

Sprite SpriteManager::GetObstacleSprite(ObstacleType type) const {
  return OrNone(spriteData.obstacleSprites, Index(type));
}

Sprite SpriteManager::GetStoreBoosterContentIcon(BoosterType boosterType) const {
  if (boosterType == BoosterType::TipBoxIncrease) return spriteData.storeTipBoxContentSprite;
  return boosterType == BoosterType::InfiniteHeart ? spriteData.storeHeartContentSprite : Sprite();
}

Color SpriteManager::GetOrderPaperColor(OrderProcessState state) {
  constexpr Color kRed{1, 0, 0}, kYellow{1, 1, 0};
  if (state == OrderProcessState::UnPatient) return kRed;
  // Every state other than UnPatient and Angry leaves the paper white.
  return state == OrderProcessState::Angry ? kYellow : kWhite;
}

Sprite SpriteManager::GetLevelIndicatorValentinesDaySprite(LevelIndicatorType type) const {
  // Only Unlocked differs here; the other types go through the ordinary lookup, which throws
  // outside its table.
  return type == LevelIndicatorType::Unlocked ? spriteData.levelIndicatorReached : GetLevelIndicatorSprite(type);
}
