/*
 * Supplies localization keys, not the texts themselves, as the default values of plain string
 * members. Each key is "Tutorial_" followed by the member's name with a capital first letter, so
 * firstPlayCheckYourOrder gives "Tutorial_FirstPlayCheckYourOrder". The two are separate literals:
 * renaming a member leaves its key alone, and a changed key must also change wherever the texts
 * are stored. Every instance owns its copies, so assigning to a member affects that instance
 * alone.
 */
#pragma once

#include <string>

// The keys of the chef's lines in the tutorials and the explanations of the power-ups.
struct DumoTutorialLocalizeStringData {
  // The keys of the first levels share the FirstPlay prefix, which runs down to
  // firstPlayWarningSendPerfect.
  std::string firstPlayEnterLevel = "Tutorial_FirstPlayEnterLevel";
  std::string firstPlayClickOrder = "Tutorial_FirstPlayClickOrder";
  std::string firstPlayFirstSuccess = "Tutorial_FirstPlayFirstSuccess";
  std::string firstPlayGoalsInfo = "Tutorial_FirstPlayGoalsInfo";
  std::string firstPlaySecondLevelEnter = "Tutorial_FirstPlaySecondLevelEnter";
  std::string firstPlaySecondLevelClickOrder = "Tutorial_FirstPlaySecondLevelClickOrder";
  std::string firstPlaySecondSuccess = "Tutorial_FirstPlaySecondSuccess";
  std::string firstPlayThirdLevelEnter = "Tutorial_FirstPlayThirdLevelEnter";
  std::string firstPlayThirdSuccess = "Tutorial_FirstPlayThirdSuccess";
  std::string firstPlayFourthLevelEnter = "Tutorial_FirstPlayFourthLevelEnter";
  std::string firstPlayFourthLevelSuccess = "Tutorial_FirstPlayFourthLevelSuccess";
  std::string firstPlayFourthLevelSecondSuccess = "Tutorial_FirstPlayFourthLevelSecondSuccess";
  std::string firstPlayFourthOrderSendWarning = "Tutorial_FirstPlayFourthOrderSendWarning";
  std::string firstPlayFourthOnionVrellWrong = "Tutorial_FirstPlayFourthOnionVrellWrong";
  std::string firstPlayFifthLevelEnter = "Tutorial_FirstPlayFifthLevelEnter";
  // The three wrong-order lines are separate members, not a list, so code that steps through them
  // has to name each one.
  std::string firstPlayFifthOrderWrongFirst = "Tutorial_FirstPlayFifthOrderWrongFirst";
  std::string firstPlayFifthOrderWrongSecond = "Tutorial_FirstPlayFifthOrderWrongSecond";
  std::string firstPlayFifthOrderWrongThird = "Tutorial_FirstPlayFifthOrderWrongThird";
  std::string firstPlayFifthLevelSuccess = "Tutorial_FirstPlayFifthLevelSuccess";
  std::string firstPlayCheckYourOrder = "Tutorial_FirstPlayCheckYourOrder";
  std::string firstPlayComboOrderWarn = "Tutorial_FirstPlayComboOrderWarn";
  std::string firstPlayWarningSendPerfect = "Tutorial_FirstPlayWarningSendPerfect";
  // From here on the keys carry no level number; they go by the tile, the obstacle or the event
  // they speak about.
  std::string frozenTileTutorial = "Tutorial_FrozenTileTutorial";
  std::string jokerTileTutorial = "Tutorial_JokerTileTutorial";
  std::string jokerSuccess = "Tutorial_JokerSuccess";
  std::string jokerInfo = "Tutorial_JokerInfo";
  std::string ingredientBoxTutorial = "Tutorial_IngredientBoxTutorial";
  std::string hologramTutorial = "Tutorial_HologramTutorial";
  std::string magicHatTutorial = "Tutorial_MagicHatTutorial";
  std::string magicHatLeft = "Tutorial_MagicHatLeft";
  std::string mouthTutorial = "Tutorial_MouthTutorial";
  std::string panTutorial = "Tutorial_PanTutorial";
  std::string bombTutorial = "Tutorial_BombTutorial";
  std::string bombTutorialSecond = "Tutorial_BombTutorialSecond";
  // Three keys for one prompt, told apart by the suffix; the first has none.
  std::string sendYourOrder = "Tutorial_SendYourOrder";
  std::string sendYourOrderSecond = "Tutorial_SendYourOrderSecond";
  std::string sendYourOrderThird = "Tutorial_SendYourOrderThird";
  std::string completeYourGoals = "Tutorial_CompleteYourGoals";
  std::string youAreAwesome = "Tutorial_YouAreAwesome";
  std::string orderWrong = "Tutorial_OrderWrong";
  std::string orderPerfect = "Tutorial_OrderPerfect";
  std::string comboOrder = "Tutorial_ComboOrder";
};
