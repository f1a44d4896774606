#pragma once

#include <array>

#include "engine/scene/Component.h"

class ColorFunctions;
class Image;

inline namespace Game {

// The score bar's fill, which flashes in the colour of the face that has just landed on it.
class DisplayScoreBar : public Component {
 public:
  Ref<Image> fillBar;
  // By RatingBand. The last is also the bar's colour at rest.
  std::array<Color, 4> scoreBarColors;
  Ref<ColorFunctions> colorFunctions;

  void Display(float normalizedValue, bool colorWithFace, float similarityValue);

 private:
  Routine Flash(float similarityValue);

  RoutineHandle fill_, flash_;
};

}  // namespace Game
