#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/board/tile/Tile.h"
#include "game/level/tutorial/TutorialLevelData.h"

inline namespace Order {
class OrderController;
}  // namespace Order

class RenderFeature;

// Runs the scripted tutorials and holds the state that the rest of the game consults: whether one runs, its step, and
// the cells that may be chained meanwhile. A script moves on through two hooks: a cell joining the chain, and a serve.
// The board also uses the state while the chef explains a power-up.
class TutorialManager : public Component {
 public:
  // The type is FirstPlay when nothing was found, so test `found` too.
  struct Lookup {
    bool found = false;
    TutorialType type = TutorialType::FirstPlay;

    bool Is(TutorialType wanted) const { return found && type == wanted; }
  };

  static inline Ref<TutorialManager> Instance;

  std::vector<TutorialLevelData> tutorialLevelDataList;
  // Draw the focus layers above the dark overlay.
  std::vector<Ref<RenderFeature>> renderObjects;
  Node skipButtonObject;

  bool isTutorialActive = false;
  bool isBombExplode = false;
  // While a tutorial runs, the only cells that may join the chain.
  Tiles selectableTileList;
  // The cells that the last focus step lifted.
  Tiles tileControllerForTutorialList;
  // The serves refused on the first level's fifth board.
  int firstTutorialWrongOrderClickCount = 0;

  // The state (TutorialManager.cpp).
  void OnCreate() override { Instance = this; }
  TutorialType ActiveTutorialType() const { return activeTutorialType_; }
  TutorialType PreviousTutorialType() const { return previousTutorialType_; }
  Lookup IsExistsInCurrentLevel() const;
  // A script takes over the level's start, and switches interaction on itself. Bomb and Hologram have none.
  void StartTutorial(TutorialType type);
  // Begins a step, whose line the chef says.
  void SetTutorial(TutorialType type);
  void TutorialState(bool active) { isTutorialActive = active; }
  // Whether the chef is only explaining a power-up, which chooses no cells.
  bool IsExplainingPowerUp() const;
  void EndTutorial();
  void OnClick_SkipButton();

  // The hook for a cell that has joined the chain, and for a serve that OnSendOrder_Tutorial has let through.
  void CheckTutorial();
  // The hook for every serve, before it is counted. True refuses it.
  bool OnSendOrder_Tutorial(bool isPerfect, const Ref<OrderController>& orderCard, int sentOrderCount);

  // What the scripts are made of (TutorialFocus.cpp).
  void FocusTiles(const Tiles& focusTileList, bool clearSelectableList, bool addVectorList,
                  const std::vector<Vec2>& exceptVectorList = {});
  // The descendants, not the object itself.
  static void SetLayerWithChildren(const Node& object, const char* layer);
  static void SetLayerToDefault(const Tiles& cells);
  void SetRenderObjects(bool active);
  void SendOrderTutorial(int orderControllerIndex, bool withoutHelp);

  // Ends the first level's look at the goals, once: on time, or early by the arrow's button.
  void FirstPlay_OnFinish_TargetShow();

 private:
  bool IsAllSelected() const;
  void OnGuidedServe();
  void AbandonScript();
  Routine AbandonWithLevel();

  static Tiles CellsAt(const std::vector<Vec2>& coordinates);
  // Darkens all but these cells, and walks the hand over those that are not excepted.
  void GuideThrough(const std::vector<Vec2>& cells, const std::vector<Vec2>& except = {});
  void SelectAnywhere();
  static void HidePointers();
  static void LowerPanels();
  static Wait BoardAtRest(int subLevel);

  // The first level (TutorialFirstPlay.cpp).
  void FirstPlay();
  void FirstPlay_2();
  Routine FirstPlay_3();
  Routine FirstPlay_4();
  Routine FirstPlay_5();
  Routine FirstPlay_6();
  void FirstPlay_6_Stage2();
  Routine FirstPlay_7();
  void FirstPlayFifthSubLevel_HELP_PLAYER();
  void FirstPlay_Finish();
  bool AcceptsFirstPlayServe(bool isPerfect, const Ref<OrderController>& orderCard, int sentOrderCount);
  void ContinueFirstPlay();
  void NextStep();
  Routine FreePlay(int subLevel, TutorialType step);

  // Ice, the joker and the box (TutorialElements.cpp).
  void FrozenTileTutorial();
  void JokerTileTutorial();
  Routine JokerTutorial_End();
  Routine IngredientBoxTutorial();

  TutorialType activeTutorialType_ = TutorialType::FirstPlay, previousTutorialType_ = TutorialType::FirstPlay;
  // The hand's path.
  std::vector<Vec3> tilePositionList_;
  // The step that analytics knows.
  int firstTutorialStep_ = 0;
  // The next CheckTutorial belongs to a serve; and the script stands still until there is one.
  bool isServing_ = false, awaitsServe_ = false;
};
