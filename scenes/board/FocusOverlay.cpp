// The dark sheet over the scene, the cut-outs in it, and the layers that can be lifted above it.

#include "engine/render/RenderFeature.h"
#include "game/board/focus/FocusController.h"
#include "game/board/focus/FocusManager.h"
#include "game/level/data/LevelData.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"

namespace board {
namespace {

// Gives FocusManager the parts it works with: an animator that fades the sheet, a pool of masks
// and the switchable render features. The sheet is drawn only outside the masks, so an enabled
// cut-out shows the scene beneath it undimmed. Lifted layers take sorting orders above the sheet
// instead and need no cut-out.
constexpr float kDarkness = 0.68f, kFadeTime = 0.2f;

Ref<Animator> AddSheet(const Node& parent) {
  const auto sheet = AddSprite(parent, Sprite::White(), {}, 1, sorting::kFocusOverlay);
  sheet->size = Cells(kBleedSize);
  sheet->color = Color::Hex(0x1A0F26);
  sheet->maskInteraction = MaskInteraction::OutsideMask;
  const Node object = sheet->Object();
  object->SetActive(false);

  // The animator sits on the parent because its clips switch the sheet itself on and off.
  const auto animator = parent->Add<Animator>();
  animator->AddState(AnimationClip("Clear"));
  animator->AddState(AnimationClip("Darken", kFadeTime)
                         .Show(object, {{0, true}})
                         .Animate(object, Channel::Alpha, {{0, 0}, {kFadeTime, kDarkness}}));
  // Quick, because the cut-outs have gone already.
  animator->AddState(AnimationClip("Lighten", kFadeTime / 2)
                         .Show(object, {{0, true}, {kFadeTime / 2, false}})
                         .Animate(object, Channel::Alpha, {{0, kDarkness / 2}, {kFadeTime / 2, 0}}));
  // Any state may lead here, so a new focus can also start while the sheet is still lightening.
  animator->AddTransition(Animator::kAnyState, "Darken", {"isFocused"});
  // Lighten needs no way back to Clear: its last key hides the sheet, and it can rest there until
  // the next focus.
  animator->AddTransition("Darken", "Lighten", {"isFocused", 0});
  return animator;
}

Ref<FocusController> AddCutOut(const Node& parent) {
  const Node object = parent->AddChild("Cut-out");
  const auto cutOut = object->Add<FocusController>();
  cutOut->mySpriteMask = object->Add<SpriteMask>(Sprite::White());
  cutOut->mySpriteMask->size = Vec2(1.01f);  // no dark seams between neighbours
  cutOut->SetMask(false);
  return cutOut;
}

}  // namespace

void BuildFocusOverlay(const Node& root) {
  const Node node = root->AddChild("Focus");
  const auto focus = node->Add<FocusManager>();
  focus->blackAnimator = AddSheet(node);
  // One cut-out for each cell of the largest square board, so smaller boards leave some unused.
  for (int i = 0; i < LevelData::kLargestSide * LevelData::kLargestSide; ++i) {
    focus->listFocusControllers.push_back(AddCutOut(node));
  }

  // Back to front.
  int order = sorting::kFocused;
  // Each call takes the next order, so the sequence of calls decides what covers what.
  const auto lift = [&](const char* layer, bool enabled) {
    const auto feature = node->Add<RenderFeature>(layer, order++);
    feature->SetEnabled(enabled);
    return feature;
  };
  lift("VrellLineRenderer", true);
  // Braces evaluate left to right, which puts the hand at 1042, above the food at 1041.
  focus->tutorialRenderObjects = {lift("FoodMesh", false), lift("TutorialHand", false)};
  focus->powerUpMeshRenderObject = lift(kPowerUpMeshLayer, false);
}

}  // namespace board
