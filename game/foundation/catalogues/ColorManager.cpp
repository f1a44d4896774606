/*
 * Reads one colour per trophy state in enum order, since the getter uses the state's number as
 * index.
 */
#include "game/foundation/catalogues/ColorManager.h"

#include "engine/storage/Content.h"

ColorData ColorData::Load() {
  const DataNode table = Content::Load("tables/colors.json")["nextTrophyIcon"];
  ColorData data;
  for (TrophyStateType state : EnumValues<TrophyStateType>()) {
    data.nextTrophyIconColors.push_back(table[EnumName(state)].HexColor());
  }
  return data;
}
