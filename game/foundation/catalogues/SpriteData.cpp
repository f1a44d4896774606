/*
 * Reads tables/sprites.json once and turns it into the tables of a SpriteData. Tables keyed by
 * name are read in the order of EnumValues, not of the file, while plain lists keep the file's
 * order, because their readers go by position. Where the key has to stay with its picture, the
 * table holds records, which the getters search from front to back. Empty names still take up an
 * entry, so a missing picture never shifts the ones after it.
 */
#include "game/foundation/catalogues/SpriteData.h"

#include "engine/storage/Content.h"
#include "game/data/ScreenTypes.h"

namespace {

// An empty name leaves the entry empty.
Sprite ReadSprite(const DataNode& name) { return name.Text().empty() ? Sprite() : Sprite(name.Text()); }

// The position in the file is the index that callers use, so reordering a list there changes which
// picture they get.
SpriteData::Sprites ReadList(const DataNode& list) {
  SpriteData::Sprites sprites;
  for (const DataNode& name : list.Items()) sprites.push_back(ReadSprite(name));
  return sprites;
}

// {"Meat": "board/food_meat", ...}, with every value of the enumeration.
template <class Type>
SpriteData::Sprites ReadBy(const DataNode& table) {
  SpriteData::Sprites sprites;
  // One sprite is pushed for each value, even an empty one. Skipping a value would move all later
  // sprites down by one and break lookups by index.
  for (Type type : EnumValues<Type>()) sprites.push_back(ReadSprite(table[EnumName(type)]));
  return sprites;
}

template <class Type>
std::vector<SpriteData::GeneralSprite<Type>> ReadGeneral(const DataNode& table) {
  std::vector<SpriteData::GeneralSprite<Type>> entries;
  for (Type type : EnumValues<Type>()) entries.push_back({type, ReadSprite(table[EnumName(type)])});
  return entries;
}

std::vector<SpriteData::TrophySprite> ReadTrophies(const DataNode& table) {
  std::vector<SpriteData::TrophySprite> entries;
  for (TrophyShapeType shape : EnumValues<TrophyShapeType>()) {
    // The outer key is the shape and the inner key the state. Two shapes with three states each
    // would give six entries, grouped by shape.
    for (const auto& [state, sprite] : ReadGeneral<TrophyStateType>(table[EnumName(shape)])) {
      entries.push_back({state, shape, sprite});
    }
  }
  return entries;
}

template <class Entry, class Matches>
Sprite FirstSprite(const std::vector<Entry>& entries, Matches matches) {
  const auto found = std::ranges::find_if(entries, matches);
  // An empty sprite can mean that no entry matched or that the matching entry has no name in the
  // file; the caller can't tell which.
  return found == entries.end() ? Sprite() : found->sprite;
}

}  // namespace

SpriteData SpriteData::Load() {
  const DataNode file = Content::Load("tables/sprites.json");
  // Kept in a local because it fills two fields and its size sets the length of magicCards.
  const Sprites foods = ReadBy<FoodType>(file["foods"]);
  const Sprites powerUps = ReadBy<PowerUpType>(file["powerUps"]);
  // Designated initializers have to follow the order in which SpriteData declares its fields, so a
  // new field goes at the same place in both. The single card and count background are repeated to
  // the length of the food and power-up tables, which lets them be indexed like the others.
  // "powerUps" is read a second time for the records that carry their type.
  return {
      .foodSprites = foods,
      .orderFoodSprites = foods,
      .ingredientBoxSprites = ReadBy<FoodType>(file["ingredientBoxes"]),
      .magicCards = Sprites(foods.size(), ReadSprite(file["magicCard"])),
      .hologramFoodSprites = ReadBy<FoodType>(file["hologramFoods"]),
      .powerUpCountBackground = Sprites(powerUps.size(), ReadSprite(file["powerUpCountBackground"])),
      .powerUpsForLoading = powerUps,
      .storePowerUpContentSprites = powerUps,
      .pinSprites = ReadList(file["pins"]),
      .obstacleSprites = ReadBy<ObstacleType>(file["obstacles"]),
      .tileSprites = ReadBy<TileType>(file["tiles"]),
      .outlineSprites = ReadBy<OutlineType>(file["outlines"]),
      .levelIndicatorSprites = ReadBy<LevelIndicatorType>(file["levelIndicators"]),
      .orderSprites = ReadList(file["orderCards"]),
      .starsForMap = ReadList(file["starsForMap"]),
      .ashStates = ReadList(file["ashStates"]),
      .orderFaces = ReadList(file["orderFaces"]),
      .powerUpGeneralSprites = ReadGeneral<PowerUpType>(file["powerUps"]),
      .supportGeneralSprites = ReadGeneral<SupportType>(file["supports"]),
      .trophySprites = ReadTrophies(file["trophies"]),
      .storeTipBoxContentSprite = ReadSprite(file["storeTipBoxContent"]),
      .storeHeartContentSprite = ReadSprite(file["storeHeartContent"]),
      .powerUpCountPlusBackground = ReadSprite(file["powerUpCountPlusBackground"]),
      .ingredientBoxEmpty = ReadSprite(file["ingredientBoxEmpty"]),
      .frozenTextureEmpty = ReadSprite(file["frozenEmpty"]),
      .frozenTextureWithFood = ReadSprite(file["frozenWithFood"]),
      .hologramTexture = ReadSprite(file["hologram"]),
      .levelIndicatorLastEntered = ReadSprite(file["levelIndicatorLastEntered"]),
      .levelIndicatorReached = ReadSprite(file["levelIndicatorReached"]),
  };
}

Sprite SpriteData::GetTrophySprite(TrophyStateType stateType, TrophyShapeType shapeType) const {
  // Both parts must match, since each state occurs once under every shape.
  return FirstSprite(trophySprites,
                     [&](const auto& each) { return each.state == stateType && each.shape == shapeType; });
}

Sprite SpriteData::GetPowerUpGeneralSprite(PowerUpType powerUpType) const {
  return FirstSprite(powerUpGeneralSprites, [&](const auto& each) { return each.type == powerUpType; });
}

Sprite SpriteData::GetSupportGeneralSprite(SupportType supportType) const {
  return FirstSprite(supportGeneralSprites, [&](const auto& each) { return each.type == supportType; });
}
