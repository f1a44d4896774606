#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Image;
class Label;

namespace Ads {

// The look of a button that offers an ad: lit while it can be used, faded while not.
class AdButtonController : public Component {
 public:
  void Populate(bool active, const std::string& text);
  // Reads "x2" for a reward that is doubled.
  void Populate(bool active, int multiply);

  Ref<Button> myButton;
  Ref<Image> lightImage;
  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<Label>> texts;
  Node adIconSection;
};

}  // namespace Ads
