#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

// Filters the whole picture for one kind of colour vision. The choice is remembered, and shows while the camera's
// post-processing is on.
class CVDFilter : public Component {
 public:
  enum class ColorType {
    Normal,
    Protanopia,
    Protanomaly,
    Deuteranopia,
    Deuteranomaly,
    Tritanopia,
    Tritanomaly,
    Achromatopsia,
    Achromatomaly,
  };

  ColorType visionType = ColorType::Normal;
  // By ColorType, from content/tables/color_vision.json.
  std::vector<ColorMatrix> profiles = LoadProfiles();

  // The remembered choice; Normal when there is none or it has no profile.
  ColorType StoredType() const;
  // Takes up the remembered choice.
  void InitVolume() { visionType = StoredType(); }
  // Shows `visionType` and remembers it.
  void ChangeProfile();
  void ChangeVisionType(int value);
  // Shows Normal and remembers it, in any scene, with or without a filter in it.
  static void ResetToNormal();

  void OnStart() override;

 private:
  static std::vector<ColorMatrix> LoadProfiles();
};
