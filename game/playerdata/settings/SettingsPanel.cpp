/*
 * Fills the settings page once at its start and handles its taps. The id label shows either the
 * raw id or a translated text, so HasUserID is asked again before a tap copies the label.
 */
#include "game/playerdata/settings/SettingsPanel.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "game/playerdata/save/DataManager.h"
#include "game/playerdata/text/UrlManager.h"
#include "game/services/AppSetting.h"
#include "platform/Device.h"

void SettingsPanel::OnStart() {
  PrepareControls();
  if (DataManager::User().HasUserID()) {
    userIdText->SetText(DataManager::User().UserID);
  } else {
    userIdText->SetKey("Settings_NotSignedIn");
  }
}

void SettingsPanel::OnClick_PrivacyPolicy() { UrlManager::OpenWWWURL(AppSetting("privacyPolicyUrl")); }

void SettingsPanel::OnClick_UserID() {
  if (DataManager::User().HasUserID()) Service<Device>().CopyToClipboard(userIdText->Text());
}
