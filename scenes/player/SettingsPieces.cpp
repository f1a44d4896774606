/*
 * Builds the sound buttons, the captioned rows and the toggles of the settings. Every button and
 * toggle has its own controller, which is told by a SettingsType what it stands for and gets the
 * images that show its state. The two Add functions store these controllers in the lists of the
 * SettingsControls they are given, which is how a screen gets hold of them.
 */
#include "scenes/player/SettingsPieces.h"

#include "game/foundation/tween/ColorFunctions.h"
#include "scenes/kit/Kit.h"

namespace {

Ref<SettingsButtonController> SoundButton(const Node& parent, SettingsType type, Sprite icon, const std::string& key,
                                          Vec2 position) {
  const Node node = parent->AddChild(key, position);
  const auto controller = node->Add<SettingsButtonController>();
  const kit::ButtonParts button = kit::RoundButton(
      node, icon, {0, 32}, Bind(controller, &SettingsButtonController::OnClick_Button), kit::Tone::Green, 176);
  kit::Text(node, key, kit::kHeading.Sized(40), {0, -92}, {230, 56});

  controller->settingsType = type;
  controller->background = button.face;
  controller->backgroundOn = "ui/round_green";
  controller->backgroundOff = "ui/round_wood";
  controller->offSlicer = kit::Icon(button, "ui/slash", {0, 6}, 150);
  return controller;
}

Ref<SettingsSliderController> ToggleRow(const Node& parent, SettingsType type, Sprite icon, const std::string& key,
                                        float y, float width) {
  const Node row = SettingsRow(parent, icon, key, y, width, 200);
  // In a row of 840 the toggle spans 210 to 390, inside the 200 that the row was asked to leave
  // free.
  const Node toggle = row->AddChild("Toggle", {width / 2 - 120, 0}, {180, 92});
  const auto controller = toggle->Add<SettingsSliderController>();
  controller->settingsType = type;
  controller->colorFunctions = toggle->Add<ColorFunctions>();
  controller->handlePassiveImage = kit::Icon(toggle, "ui/toggle_off");
  controller->handleActiveImage = kit::Icon(toggle, "ui/toggle_on");

  // The track is 88 long in a toggle of 180, which leaves 46 at either end for the knob.
  const Node track = toggle->AddChild("Track", {}, {88, 0});
  controller->slider = track->Add<Slider>();
  // The slider only shows the state; touches are left to the button on the whole toggle.
  controller->slider->catchesTouches = false;
  controller->slider->handle = kit::Icon(track, "ui/knob")->Object();
  kit::MakeButton(toggle, Bind(controller, &SettingsSliderController::OnClick_Slider));
  return controller;
}

}  // namespace

void AddSoundButtons(const Node& parent, SettingsControls& screen, float y, float spacing) {
  // This replaces the list, so a second call for the same screen would drop the earlier
  // controllers from it.
  screen.settingsButtonControllerList = {
      SoundButton(parent, SettingsType::Music, "ui/icon_music", "Settings_Music", {-spacing, y}),
      SoundButton(parent, SettingsType::SoundFX, "ui/icon_sound", "Settings_Sound", {0, y}),
      SoundButton(parent, SettingsType::Vibration, "ui/icon_vibration", "Settings_Vibration", {spacing, y}),
  };
}

Node SettingsRow(const Node& parent, Sprite icon, const std::string& key, float y, float width, float controlWidth) {
  const Node row = kit::Inset(parent, {0, y}, {width, 144});
  row->name = key;
  kit::Icon(row, icon, {76 - width / 2, 0}, 96);
  // The name fills what lies between the icon and the control. For a width of 840 and a control of
  // 360 it runs from -280 to 36, so it is 316 wide around -122. The control must stay narrower
  // than the width less 164, or nothing is left for the name.
  const float left = 140 - width / 2, right = width / 2 - controlWidth - 24;
  kit::Text(row, key, kit::kHeading.Sized(44).Left(), {(left + right) / 2, 0}, {right - left, 100});
  return row;
}

void AddToggleRows(const Node& parent, SettingsControls& screen, float y, float width) {
  // Half a pitch to either side keeps the two rows one full pitch apart: a `y` of 50 gives 128 and
  // -28.
  const float half = kSettingsRowPitch / 2;
  screen.settingsSliderControllerList = {
      ToggleRow(parent, SettingsType::EnergySave, "ui/icon_battery", "Settings_EnergySave", y + half, width),
      ToggleRow(parent, SettingsType::PersonalAds, "ui/icon_ad", "Settings_PersonalAds", y - half, width),
  };
}
