// What the chef says at each step of a tutorial, and about the serves that the first level refuses.

#include "game/board/powerups/PowerUpManager.h"
#include "game/board/vrell/VrellManager.h"
#include "game/level/cards/OrderController.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/flow/GameManager.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

// The first is the board that CheckSub_04_Level_Func applies to; the second is the least food, by
// the count of VrellManager, that a combo serve needs there.
constexpr int kComboSubLevel = 4, kComboLength = 8;
// The last refusal before the help gets the general warning in place of a hint.
constexpr int kWarnedRefusal = 4;

// Adds up every entry of the food, since an order may list it more than once: entries of 1 and 2
// peppers give 3. A food that is not in the order gives 0.
int CountOf(FoodType food, const OrderData& order) {
  int count = 0;
  for (const auto& entry : order.listFoodIngredientData) {
    if (entry.foodType == food) count += entry.foodCount;
  }
  return count;
}

}  // namespace

void DialogHandler::UpdateText() {
  const TutorialManager& tutorial = *TutorialManager::Instance;
  // Looks at the step before the current one: whatever follows the fifth board's step begins
  // without a line.
  if (tutorial.PreviousTutorialType() == TutorialType::FirstPlayFifthSubLevel) return;
  // Returns at once because MagicLeft sets its own count, the health that is left, and says its
  // line itself.
  if (tutorial.ActiveTutorialType() == TutorialType::MagicHatLeft) return MagicLeft();
  // The player would have used the power-up by the time that a greeting or a tip was over.
  if (tutorial.IsExplainingPowerUp()) DialogPanel::Instance->InstantClose(false);
  if (tutorial.ActiveTutorialType() == TutorialType::MagicHat) {
    // Here the count is the full default health, in contrast to MagicLeft, and it must be in place
    // before Say.
    DialogPanel::Instance->LocalizedArguments().count = PowerUpManager::Instance->defaultMagicCardHealth;
  }
  // An empty string means that the step has no line. It is filtered here because the panel would
  // log a warning for an empty key.
  if (const std::string line = StepLine(); !line.empty()) Say(line);
}

// Maps the active step to its key. Only SendOrder needs more than the step itself and asks
// SendOrderLine.
std::string DialogHandler::StepLine() const {
  using enum TutorialType;
  switch (TutorialManager::Instance->ActiveTutorialType()) {
    case FirstPlay:
      return tutorialData_.firstPlayEnterLevel;
    case FirstPlayStageTwo:
      return tutorialData_.firstPlayClickOrder;
    case FirstPlayStageThree:
      return tutorialData_.firstPlayGoalsInfo;
    case FirstPlaySecondSubLevel:
      return tutorialData_.firstPlaySecondLevelEnter;
    case FirstPlayThirdSubLevel:
      return tutorialData_.firstPlayThirdLevelEnter;
    case FirstPlayFourthSubLevel:
      return tutorialData_.firstPlayFourthLevelEnter;
    // The fifth board and its help step share one line.
    case FirstPlayFifthSubLevel:
    case FirstPlayFifthHelpPlayer:
      return tutorialData_.firstPlayFifthLevelEnter;
    case SendOrder:
      return SendOrderLine();
    case FrozenTile:
      return tutorialData_.frozenTileTutorial;
    case Joker:
      return tutorialData_.jokerTileTutorial;
    case JokerStageTwo:
      return tutorialData_.sendYourOrder;
    case Bomb:
      return tutorialData_.bombTutorial;
    case Hologram:
      return tutorialData_.hologramTutorial;
    case IngredientBox:
      return tutorialData_.ingredientBoxTutorial;
    case Mouth:
      return tutorialData_.mouthTutorial;
    case Pan:
      return tutorialData_.panTutorial;
    case MagicHat:
      return tutorialData_.magicHatTutorial;
    default:
      return {};
  }
}

// The same SendOrder step follows several others, so the step before it decides what is said. Any
// step not listed gets the general request to send the order.
std::string DialogHandler::SendOrderLine() const {
  using enum TutorialType;
  switch (TutorialManager::Instance->PreviousTutorialType()) {
    case FirstPlay:
      return tutorialData_.firstPlayClickOrder;
    case FirstPlaySecondSubLevel:
      return tutorialData_.firstPlaySecondLevelClickOrder;
    case FirstPlayThirdSubLevel:
      return tutorialData_.firstPlayThirdSuccess;
    case FirstPlayFourthSubLevel:
      return tutorialData_.firstPlayFourthLevelSuccess;
    case FirstPlayFourthSubLevel_Stage2:
      return tutorialData_.firstPlayFourthLevelSecondSuccess;
    default:
      return tutorialData_.sendYourOrder;
  }
}

void DialogHandler::Tutorial_WrongOrderClick(const OrderData* orderData) {
  // The null test comes first, so HintFor is reached only with an order. The count is tested for
  // exactly 4; other counts get a hint.
  if (!orderData || TutorialManager::Instance->firstTutorialWrongOrderClickCount == kWarnedRefusal) {
    Say(tutorialData_.firstPlayWarningSendPerfect);
  } else if (const std::string hint = HintFor(*orderData); !hint.empty()) {
    Say(hint);
  }
}

// The hints spell out the three orders of the first level's last board.
std::string DialogHandler::HintFor(const OrderData& order) const {
  const int peppers = CountOf(FoodType::Pepper, order), meats = CountOf(FoodType::Meat, order),
            onions = CountOf(FoodType::Onion, order);
  // The tests can't overlap: 2 peppers, 2 meats and 1 onion fail this one on the meat and the next
  // on the peppers, and so reach the third. Foods other than these three are not looked at.
  if (peppers == 2 && meats == 1) return tutorialData_.firstPlayFifthOrderWrongFirst;
  if (peppers == 1 && onions == 1) return tutorialData_.firstPlayFifthOrderWrongSecond;
  if (peppers == 2 && meats == 2 && onions == 1) return tutorialData_.firstPlayFifthOrderWrongThird;
  return {};
}

// Returns true to refuse the serve, and says why in the same call. On other boards it returns
// false without a word.
bool DialogHandler::CheckSub_04_Level_Func(const Ref<OrderController>& orderCard, bool isPerfect, int sentOrderCount) {
  if (GameManager::Instance->currentSubLevel != kComboSubLevel) return false;
  if (orderCard->orderData.IsCombo()) {
    // Both conditions count: a perfect combo serve with 7 foods is still refused, and 8 are
    // enough.
    const bool isFeast = isPerfect && VrellManager::Instance->GetTotalFoodCount() >= kComboLength;
    Say(isFeast ? tutorialData_.firstPlayFourthLevelSuccess : tutorialData_.firstPlayComboOrderWarn);
    // The combo order gets a line either way, success or warning, and only the warning goes with a
    // refusal.
    return !isFeast;
  }
  // Lets through orders with another pin type, and perfect serves once something has been sent.
  if (orderCard->orderData.pinType != PinType::normal || (sentOrderCount > 0 && isPerfect)) return false;
  // With nothing sent yet, a normal order is refused even if it is perfect, so the combo goes
  // first. After that only an imperfect serve gets here, and it hears the other line.
  Say(sentOrderCount == 0 ? tutorialData_.firstPlayFourthOrderSendWarning
                          : tutorialData_.firstPlayFourthOnionVrellWrong);
  return true;
}
