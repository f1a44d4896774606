#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

class Animator;
class Image;
class Label;

// What the customer says once their card has turned into a face.
class OrderFaceDialog : public Component {
 public:
  Ref<Image> dialogBackground, triangle;
  Ref<Label> dialogText;
  // Closes the bubble when it is switched on.
  Ref<Animator> animator;
  // By RatingBand.
  std::array<Color, 4> dialogColors;
  // The line of a missed order, then one for each band.
  std::array<std::string, 5> listLocalize;

  void OpenDialog(float normalize, bool isMissed);
  void CloseDialog();
  // The label follows the language by itself.
  void SetText(const std::string& key);
  void UpdateText(const std::string& msg);
};
