/*
 * Applies a colour matrix to the main camera and stores the choice in the preferences. On start
 * the stored choice is taken up first and then shown. Later changes go through ChangeProfile,
 * which shows and stores in one step.
 */
#include "game/foundation/vision/CVDFilter.h"

#include "engine/storage/Content.h"
#include "engine/storage/Prefs.h"
#include "game/playerdata/PlayerPrefKey.h"

namespace {

void ShowAndRemember(CVDFilter::ColorType type, const ColorMatrix& profile) {
  Camera::Main().colorMatrix = profile;
  Prefs::SetInt(PlayerPrefKey::COLOR_BLIND, static_cast<int>(type));
}

}  // namespace

std::vector<ColorMatrix> CVDFilter::LoadProfiles() {
  const DataNode table = Content::Load("tables/color_vision.json");
  std::vector<ColorMatrix> matrices;
  // Filled in the order of the enumeration, because the profiles are looked up by the index of
  // their type.
  for (ColorType type : EnumValues<ColorType>()) {
    const DataNode entry = table[EnumName(type)];
    const auto weights = entry.Items();
    ColorMatrix& matrix = matrices.emplace_back();
    // transform writes as many values as it reads, so the count has to match before it runs.
    if (weights.size() != matrix.size()) entry.Fail("expected three rows of three weights");
    std::ranges::transform(weights, matrix.begin(), [](const DataNode& weight) { return weight.Float(); });
  }
  return matrices;
}

void CVDFilter::OnStart() {
  // Must come first: ChangeProfile stores visionType and would otherwise overwrite the remembered
  // choice.
  InitVolume();
  ChangeProfile();
}

CVDFilter::ColorType CVDFilter::StoredType() const {
  const int stored = Prefs::GetInt(PlayerPrefKey::COLOR_BLIND);
  return stored >= 0 && stored < std::ssize(profiles) ? static_cast<ColorType>(stored) : ColorType::Normal;
}

void CVDFilter::ChangeProfile() { ShowAndRemember(visionType, profiles.at(Index(visionType))); }

// Static, so it has no profiles at hand and reads the table again.
void CVDFilter::ResetToNormal() { ShowAndRemember(ColorType::Normal, LoadProfiles().at(Index(ColorType::Normal))); }

void CVDFilter::ChangeVisionType(int value) {
  visionType = static_cast<ColorType>(value);
  ChangeProfile();
}
