#pragma once

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"
#include "game/data/QuestTypes.h"

// The colours of content/tables/colors.json.
struct ColorData {
  // By TrophyStateType: the colour of the tier after that one.
  std::vector<Color> nextTrophyIconColors;

  static ColorData Load();
};

// Gives screens their authored colours, for the whole run.
class ColorManager : public Component {
 public:
  static inline Ref<ColorManager> Instance;

  ColorData colorData = ColorData::Load();

  Color GetNextTrophyIconColor(TrophyStateType trophyStateType) const {
    return colorData.nextTrophyIconColors.at(Index(trophyStateType));
  }

  void OnCreate() override { KeepFirstInstance(Instance, "ColorData"); }
};
