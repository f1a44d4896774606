/*
 * Gives the chef's ordinary lines their keys, as fixed names for single lines and as lists for
 * those with several variants. The lists are filled by asking Localization while an object is
 * being constructed, so the string tables have to be ready by then, and a later change to them
 * doesn't reach an existing object. DialogHandler keeps one such object and passes its keys to
 * DialogPanel, which shows only keys that are also in its own list of lines.
 */
#pragma once

#include <string>
#include <vector>

// The keys of the chef's lines in ordinary play.
struct DumoDialogLocalizeStringData {
  using Keys = std::vector<std::string>;
  // "Stem_1", "Stem_2" and so on, as far as the string tables have them.
  static Keys Numbered(const std::string& stem);

  std::string showTime = "Dialog_ShowTime";
  std::string playInfoTargetCompletion = "Dialog_PlayInfoTargetCompletion";
  std::string playInfoOrderPatient = "Dialog_PlayInfoOrderPatient";
  std::string playInfoOrderPatientSecond = "Dialog_PlayInfoOrderPatientSecond";
  // Unlike the first two, which introduce level 4, this one answers a wrong order there.
  std::string playInfoOrderPatientThird = "Dialog_PlayInfoOrderPatientThird";
  std::string differentIngredients = "Dialog_DifferentIngredients";
  std::string wrongOrder1 = "Dialog_WrongOrder1";
  std::string wrongOrder2 = "Dialog_WrongOrder2";
  std::string maxCapacityOfVrell = "Dialog_MaxCapacityOfVrell";
  std::string playInfoJoker = "Dialog_PlayInfoJoker";
  std::string playInfoBombLevel = "Dialog_PlayInfoBombLevel";
  std::string playInfoBombLevelSecond = "Dialog_PlayInfoBombLevelSecond";
  std::string playInfoFrozen = "Dialog_PlayInfoFrozen";
  std::string playInfoOverAmountFrozen = "Dialog_PlayInfoOverAmountFrozen";
  std::string playInfoFrozenJokers = "Dialog_PlayInfoFrozenJokers";
  std::string playInfoFrozenJokersSecond = "Dialog_PlayInfoFrozenJokersSecond";
  std::string balloonFirstMeet = "Dialog_BalloonFirstMeet";
  std::string playInfoPerfectOrder = "Dialog_PlayInfoPerfectOrder";
  std::string playInfoHologram = "Dialog_PlayInfoHologram";
  // Said at the first merge on level 21; the numbered merge lines further down follow from the
  // second merge on.
  std::string playInfoHologramSecond = "Dialog_PlayInfoHologramSecond";
  std::string playInfoBox = "Dialog_PlayInfoBox";
  std::string playInfoBoxSecond = "Dialog_PlayInfoBoxSecond";
  std::string playInfoFire = "Dialog_PlayInfoFire";
  std::string fireWarning = "Dialog_FireWarning";
  std::string fireFoodBurned = "Dialog_FireFoodBurned";

  // A gap ends a list: with "_1", "_2" and "_4" in the tables, only two keys are found. Without a
  // "_1" the list is empty.
  Keys orderSuccessTexts = Numbered("Dialog_OrderSuccess");
  Keys orderMissedTexts = Numbered("Dialog_OrderMissed");
  Keys orderFailTexts = Numbered("Dialog_OrderFail");
  Keys comboOrderSuccessTexts = Numbered("Dialog_ComboOrderSuccess");
  Keys levelEnterTexts = Numbered("Dialog_LevelEnter");
  // Shares its stem with playInfoJoker but not its key, since the numbered keys start at
  // "Dialog_PlayInfoJoker_1".
  Keys playInfoJokerTexts = Numbered("Dialog_PlayInfoJoker");
  Keys multipleBombExplosionTexts = Numbered("Dialog_MultipleBombExplosion");
  Keys frozenMeltTexts = Numbered("Dialog_FrozenMelt");
  Keys balloonExplosionTexts = Numbered("Dialog_BalloonExplosion");
  // Order matters here, as these are said one after another and not at random.
  Keys hologramFirstMeetMerge = Numbered("Dialog_HologramFirstMeetMerge");
};
