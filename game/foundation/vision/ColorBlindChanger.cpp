/*
 * Steps the filter through its profiles and shows the current name. The position comes from the
 * stored choice, so the control keeps no index.
 */
#include "game/foundation/vision/ColorBlindChanger.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/settings/SettingsManager.h"

void ColorBlindChanger::OnStart() { SetVision(cvdFilter->StoredType()); }

void ColorBlindChanger::OnClick_ColorBlind() {
  // Wraps around: with nine profiles, index 8 leads to 0, Normal.
  const size_t next = (Index(cvdFilter->StoredType()) + 1) % cvdFilter->profiles.size();
  Camera::Main().postProcessing = true;
  // Written before the event, so a listener that reads the setting finds it off.
  SettingsManager::Instance->SetSettings(PlayerPrefKey::SETTINGS_ENERGYSAVE, false);
  VaskEventManager::TriggerEvent(events::kEnergySave);
  SetVision(static_cast<CVDFilter::ColorType>(next));
}

void ColorBlindChanger::SetVision(CVDFilter::ColorType colorType) {
  cvdFilter->ChangeVisionType(static_cast<int>(colorType));
  colorNameText->SetText(EnumName(colorType));
}
