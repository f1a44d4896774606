/*
 * Builds the tutorial's objects: a pointing hand, a swinging arrow, two buttons and the manager.
 * BuildTutorial first makes the shared object with its TransitionFunctions, then lets BuildHand
 * and BuildArrow add their controllers to it, and adds the manager last. The hand, the arrow and
 * both buttons start out of sight.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/board/focus/FocusManager.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/tutorial/TutorialArrowController.h"
#include "game/level/tutorial/TutorialHandController.h"
#include "game/level/tutorial/TutorialManager.h"
#include "scenes/chef/ChefScene.h"
#include "scenes/kit/Kit.h"

namespace {

// Needs TransitionFunctions on `tutorial` already, since it fetches that component from there;
// BuildArrow does the same.
void BuildHand(const Node& tutorial) {
  const Node hand = tutorial->AddChild("Hand");
  hand->localScale = Vec3(TutorialHandController::kRaisedScale);
  // Slanted from the start, so that it does not cover the cell below the one that it points at.
  hand->localAngles.z = 30;

  const auto controller = tutorial->Add<TutorialHandController>();
  controller->clickCycleTime = 0.8f;
  controller->transitionFunctions = tutorial->Get<TransitionFunctions>();
  controller->handSpriteRenderer = hand->Add<SpriteRenderer>("fx/hand", sorting::kTutorial);
  // This renderer is sized in world units, so the sprite's pixels, enlarged 1.4 times, are divided
  // by the pixels in a unit.
  controller->handSpriteRenderer->size = Sprite("fx/hand")->size * 1.4f / kPixelsPerUnit;
  controller->handSpriteRenderer->SetEnabled(false);
}

void BuildArrow(const Node& tutorial, const Node& canvas) {
  const auto controller = tutorial->Add<TutorialArrowController>();
  controller->arrowCycleCount = 5;
  controller->transitionFunctions = tutorial->Get<TransitionFunctions>();

  // The picture stands off from the point that swings, to clear the chef's face and his bubble.
  controller->tutorialArrow = tutorial->AddChild("Arrow");
  // The arrow's node is the pivot and the picture is its child, so turning the node swings the
  // picture around the point at a fixed distance.
  const Node picture = controller->tutorialArrow->AddChild("Picture", {2.3f, 2.9f});
  picture->localAngles.z = 245;
  picture->Add<SpriteRenderer>("fx/arrow", sorting::kTutorial);
  controller->tutorialArrow->SetActive(false);

  // The pulse scales an outer object and the button sits inside it, which leaves the button's own
  // scale to its press effect. Hiding the outer object hides both.
  controller->buttonEndTutorial = kit::Pulse(canvas->AddChild("GoalsUnderstood", {0, -330}));
  kit::TextButton(controller->buttonEndTutorial, "Button_GoalsUnderstood", {},
                  Bind(controller, &TutorialArrowController::SkipShowTargets));
  controller->buttonEndTutorial->SetActive(false);
}

}  // namespace

void BuildTutorial(Node root) {
  const Node tutorial = root->AddChild("Tutorial");
  // One step below the hand and the arrow, so that they are drawn over the buttons.
  const Node canvas = AddCanvas(tutorial, "TutorialButtons", sorting::kTutorial - 1);
  tutorial->Add<TransitionFunctions>();
  BuildHand(tutorial);
  BuildArrow(tutorial, canvas);

  const auto manager = tutorial->Add<TutorialManager>();
  manager->tutorialLevelDataList = TutorialLevelData::LoadAll();
  // The board must be built under `root` before this call, because the FocusManager is looked up
  // there and used at once.
  manager->renderObjects = root->GetInChildren<FocusManager>()->tutorialRenderObjects;
  manager->skipButtonObject =
      kit::TextButton(canvas, "Button_SkipTutorial", {8, 466}, Bind(manager, &TutorialManager::OnClick_SkipButton),
                      {.tone = kit::Tone::Wood, .size = {190, 124}});
  manager->skipButtonObject->SetActive(false);
}
