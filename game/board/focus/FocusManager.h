#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/board/tile/Tile.h"

class Animator;
class Canvas;
class FocusController;
class RenderFeature;

// Draws the player's eye: darkens the scene, and leaves chosen cells and panels lit.
class FocusManager : public Component {
 public:
  static inline Ref<FocusManager> Instance;
  static constexpr int TargetCanvasFocusOrder = 1050, TargetCanvasNormalOrder = 1023;
  static constexpr int OrderCanvasFocusOrder = 1049, OrderCanvasNormalOrder = 1022;

  // The level's own canvases, which the game scene wires.
  Ref<Canvas> targetCanvas, orderCanvas;
  Ref<RenderFeature> powerUpMeshRenderObject;
  // Lift the layers "FoodMesh" and "TutorialHand" above the overlay. The tutorials switch them.
  std::vector<Ref<RenderFeature>> tutorialRenderObjects;
  Ref<Animator> blackAnimator;
  // The free cut-outs, and those in use.
  std::vector<Ref<FocusController>> listFocusControllers, listActiveFocusControllers;

  void OnCreate() override { Instance = this; }

  // Switching off takes back every cut-out.
  void SetFocus(bool active, bool isDialogBoxActive);
  void EndFocus() { SetFocus(false, false); }
  bool IsFocused() const;

  void FocusArea(const Tile& tileController);
  void FocusAllGrid();
  void FocusColumn(int columnIndex);
  void ChangeFocusColumn(int columnIndex);

  void TargetPanel(bool active);
  void OrderPanel(bool active);
  void FocusVrell(bool active);
  void FocusPowerUpMesh(bool active);

 private:
  void TakeBackCutOuts();
};
