/*
 * Lays out the main menu's settings page from top to bottom: sound buttons, three rows with a
 * choice, two toggles, the links and the user id. SettingsPanel sits on the sheet and receives the
 * sound and toggle controllers and the user id label. Language, colour vision and reminders each
 * have a component of their own, bound to the button of their row.
 */
#include "game/foundation/vision/ColorBlindChanger.h"
#include "game/playerdata/settings/NotificationQuestion.h"
#include "game/playerdata/settings/SettingsPanel.h"
#include "game/playerdata/text/LanguageChanger.h"
#include "game/services/links/ShareManager.h"
#include "game/services/store/VaskIAPButton.h"
#include "scenes/kit/Kit.h"
#include "scenes/player/PlayerScreens.h"
#include "scenes/player/SettingsPieces.h"

namespace {

constexpr float kRowWidth = 840, kChoiceWidth = 360;

// A row whose button shows the present choice.
Ref<Label> ChoiceRow(const Node& body, Sprite icon, const std::string& key, float y, Callback<> onClick) {
  const Node row = SettingsRow(body, icon, key, y, kRowWidth, kChoiceWidth);
  // The button's centre is (840 - 360) / 2 - 12 = 228, so it spans 48 to 408 and ends 12 short of
  // the row's end at 420. The text is left empty, as the caller decides what the label shows.
  const Ref<Label> label = kit::TextButton(row, "", {(kRowWidth - kChoiceWidth) / 2 - 12, -2}, std::move(onClick),
                                           {.tone = kit::Tone::Wood, .size = {kChoiceWidth, 124}});
  label->style = kit::kButtonText.Sized(44).text;
  return label;
}

void AddLanguageRow(const Node& body, float y) {
  const auto changer = body->Add<LanguageChanger>();
  // The changer gets no label to write to; the label shows whatever the key stands for.
  ChoiceRow(body, "ui/icon_language", "Settings_Language", y, Bind(changer, &LanguageChanger::OnClick_LanguageChange))
      ->SetKey("Language_Name");
}

void AddColorVisionRow(const Node& body, float y) {
  const auto changer = body->Add<ColorBlindChanger>();
  changer->cvdFilter = body->Add<CVDFilter>();
  changer->colorNameText =
      ChoiceRow(body, "ui/icon_eye", "Settings_ColorVision", y, Bind(changer, &ColorBlindChanger::OnClick_ColorBlind));
}

// The question lies under the scene's root, so that it neither scrolls nor is clipped with the page.
void AddRemindersRow(const Node& page, float y) {
  // Climbs to the object that has no parent. The page must already hang in its scene, or the popup
  // ends up under whatever is topmost at that moment.
  Node root = page;
  while (root->Parent()) root = root->Parent();
  const auto [body, panel] = kit::Popup<NotificationQuestion>(root, "Settings_Reminders", {.height = 1040});
  panel->question = panel->Object()->Get<Canvas>();
  panel->stateText = ChoiceRow(page, "ui/icon_bell", "Settings_Reminders", y, Bind(panel, &NotificationQuestion::Open));

  kit::Rays(body, {0, 265}, 380);
  kit::Bob(kit::Icon(body, "ui/icon_bell", {0, 265}, 200)->Object());
  kit::Text(body, "Reminders_Question", kit::kBody, {0, 35}, {720, 210});
  // Both answers go to one handler, and the bound true or false tells them apart.
  kit::TextButton(body, "Reminders_Yes", {0, -175}, Bind(panel, &NotificationQuestion::OnClick_Answer, true));
  kit::TextButton(body, "Reminders_No", {0, -340}, Bind(panel, &NotificationQuestion::OnClick_Answer, false),
                  {.tone = kit::Tone::Wood, .size = {520, 134}});
}

void AddLinks(const Node& body, const Ref<SettingsPanel>& panel, float y) {
  constexpr Vec2 kHalf{412, 134};
  // The manager is looked up when the button is tapped, not while the page is being built.
  kit::TextButton(body, "Settings_Share", {-214, y}, Bind(panel, [] { ShareManager::Instance->Share({}); }),
                  {.size = kHalf, .icon = "ui/icon_share"});
  kit::TextButton(body, "Settings_Privacy", {214, y}, Bind(panel, &SettingsPanel::OnClick_PrivacyPolicy),
                  {.tone = kit::Tone::Wood, .size = kHalf, .icon = "ui/icon_privacy"});
  // The button has no callback of its own; the VaskIAPButton added to it below carries the
  // restore.
  const Node restore = kit::TextButton(body, "Settings_Restore", {0, y - 148}, {},
                                       {.tone = kit::Tone::Wood, .size = {kRowWidth, 134}, .icon = "ui/icon_restore"});
  restore->Add<VaskIAPButton>()->buttonType = VaskIAPButton::ButtonType::Restore;
}

void AddUserId(const Node& body, const Ref<SettingsPanel>& panel, float y) {
  const Node line = body->AddChild("Settings_UserId", {0, y}, {680, 130});
  kit::Text(line, "Settings_UserId", kit::kSmall.Sized(32), {0, 24});
  panel->userIdText = kit::Label(line, kit::kHeading.Sized(38), {0, -20}, {500, 50});
  kit::Icon(line, "ui/icon_copy", {300, 0}, 72);
  // The whole line is the button, not just the copy icon.
  kit::MakeButton(line, Bind(panel, &SettingsPanel::OnClick_UserID));
}

}  // namespace

void BuildSettingsPage(const Node& page) {
  const Node sheet = page->AddChild("Settings", {0, -30}, {1000, 1700});
  sheet->Add<Canvas>(sorting::kMenu + 1);
  const auto panel = sheet->Add<SettingsPanel>();
  kit::Frame(sheet, "Settings_Title");

  // With a pitch of 156 the choice rows lie at 395, 239 and 83. The toggle pair is centred on 395
  // - 546 = -151, which puts its rows at -73 and -229, so all five keep the same distance.
  constexpr float kFirstRow = 395;
  AddSoundButtons(sheet, *panel, 610, 280);
  AddLanguageRow(sheet, kFirstRow);
  AddColorVisionRow(sheet, kFirstRow - kSettingsRowPitch);
  AddRemindersRow(sheet, kFirstRow - 2 * kSettingsRowPitch);
  AddToggleRows(sheet, *panel, kFirstRow - 3.5f * kSettingsRowPitch, kRowWidth);
  AddLinks(sheet, panel, -400);
  AddUserId(sheet, panel, -700);
}
