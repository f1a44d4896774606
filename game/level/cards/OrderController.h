#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/level/cards/FoodRowDisplay.h"
#include "game/level/cards/OrderStatus.h"
#include "game/level/data/OrderData.h"

class Button;
class CanvasGroup;
class DisplayOrderPatientBar;
class Image;
class OrderDisplay;
class OrderFaceDialog;
class Popping;

inline namespace Order {

// One customer's card in the column. Pressing it serves the skewer. However the order ends, the card turns into a face
// that flies to the score bar and is scored there.
class OrderController : public Component {
 public:
  static constexpr char kTag[] = "OrderController";

  Ref<Button> orderButton;
  Ref<CanvasGroup> canvasGroup;
  // The sheet with everything but the face and its bubble.
  Ref<CanvasGroup> paper;
  Ref<Image> faceImage, backLightImage, moodImage;
  // By OrderProcessState.
  std::vector<Sprite> moodSprites;
  Ref<Popping> facePopping;
  Ref<DisplayOrderPatientBar> displayOrderPatientBar;
  Ref<OrderFaceDialog> orderFaceDialog;
  Ref<OrderDisplay> orderDisplay;
  Ref<OrderStatus> orderStatus;
  std::vector<Ref<FoodRowDisplay>> listFoodRowDisplay;

  // The card's own copy.
  OrderData orderData;

  // The waiting card (OrderController.cpp).
  void Populate(OrderData order);
  void ShowAsCombo(Color backLight);
  // A card that is not shown cannot be touched either.
  void SetShown(bool shown);
  void UpdateState();
  // Answers whether the customer's patience has just run out.
  bool DecreaseOrderHealth();
  int GetOrderScore();
  void UpdateOrderScore();
  static Color GetStateColorForHealth(OrderProcessState state);
  void OnClick_Button();
  // The score tells the card how its order ended.
  void OrderCompleted() {}
  void OrderFailed();

  // The face (OrderFace.cpp).
  Routine ConvertOrderToFaceAnimation(float similarityValue, bool isMissed, bool openText);
  Routine SendFaceToScore(bool check, int mistake, float similarity, bool isGameFinished);

 private:
  Routine SendFaceToScoreAnimation(Node baseTransform, Node targetTransform, float time, Curve curve);
  static Routine RectSizeChanger(Node baseRect, Vec2 targetSize, float time, Curve curve);
  static Routine CanvasGroupAlphaTransition(Ref<CanvasGroup> group, float targetAlpha, float delay, float time,
                                            Curve curve);
  static Routine ColorTransition(Ref<Image> baseImage, Color targetColor, float time, Curve curve);

  int score_ = 0;
};

}  // namespace Order
