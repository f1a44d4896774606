#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "game/foundation/events/Track.h"
#include "game/level/data/OrderData.h"

class Label;
class PanelOrderDisplayPriorityAnimation;
class TransitionFunctions;
class VerticalLayoutGroup;
struct LevelData;

inline namespace Order {

class OrderController;
class OrderDisplayLength;

// The queue of customers. It keeps the column filled with their cards, and serves the skewer to the card that is
// pressed. A serve is two sequences side by side: the card's, and the board's cascade. Input returns with the end of
// the cascade, so the next serve can begin while the column is still moving.
class OrderManager : public Component {
 public:
  using Card = Ref<OrderController>;

  static inline Ref<OrderManager> Instance;
  static constexpr const char* SendOrderTrackKey = Track::kSendOrderProcess;

  Node orderParentTransform, garbage;
  Ref<VerticalLayoutGroup> orderDisplayVerticalLayoutGroup;
  AssetReference orderDisplayNormal, orderDisplayAllYouCanEat;
  Ref<Label> textOrderCount;
  Ref<OrderDisplayLength> orderDisplayLength;
  Ref<PanelOrderDisplayPriorityAnimation> panelOrderDisplayPriorityAnimation;
  Ref<TransitionFunctions> transitionFunctions;
  std::map<FoodType, Color> backLightColors;
  Curve convertingFaceCurve = Curve::EaseOut(), faceGoScoreBarCurve = Curve::EaseIn(),
        ordersPositionChangeCurve = Curve::EaseOut();
  float convertingFaceTime = 0.2f, faceDialogWaitTime = 1.5f, faceDialogCloseTime = 0.6f, faceGoTime = 1;
  float orderPositionChangeTime = 1;
  // The pauses in a pass of the cascade.
  float TEST_HOLOGRAOM_PART_2_DELAY = 0, TEST_FALL_DELAY = 0, TEST_LOOP_DELAY = 0;

  // The sub level's orders, with their random parts drawn. Cards play on copies.
  std::vector<OrderData> listOrderData;
  // The cards that are waiting to be served, top first.
  std::vector<Card> listOrderController;
  // The card of the latest serve.
  Card current;
  int minFoodAmountInOrder = 2, maxFoodAmountInOrder = 5;
  // Of this sub level.
  int createdOrderCount = 0, sentOrderCount = 0;
  // Of the whole level.
  int createdExtraOrderCount = 0, CorrectOrder = 0, WrongOrder = 0, MissedOrder = 0;
  bool lastSendOrderIsPerfect = false;
  // The board sets this to ask the cascade for another pass.
  bool isLoop = false;

  // The queue (OrderManager.cpp).
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void LoadOrderSettings(const LevelData& levelData);
  void LoadOrderData(const LevelData& levelData);
  // None for an order that is left without a food.
  std::optional<OrderData> GetCleanOrderData(OrderData order) const;
  std::vector<OrderData> GetListCleanOrderData(const std::vector<OrderData>& orders) const;
  void ResetOrderCounts() { CorrectOrder = WrongOrder = MissedOrder = 0; }
  int LeftOrderAll() const { return OrderCount() - sentOrderCount; }
  bool HasOrdersLeft() const { return !listOrderController.empty() || createdOrderCount < OrderCount(); }
  // Also notices that the orders have run out.
  void UpdateOrderCount();
  void OnPurchaseExtraOrder(int purchaseAmount);

  // The column (OrderColumn.cpp).
  // Asks for the next order's card, which asks for the next while there is room. Answers whether it asked.
  bool CreateOrderFromData(bool isInteractable, bool isAnimated);
  void RefreshContentSizeFitter() const;
  // The last `createCount` cards come in from below.
  Routine OrderDisplaySortingAnimation(int createCount);
  void SetOrdersInteractable(bool active) const;
  void HintPopAnimation(FoodType foodType) const;

  // The serve (OrderServing.cpp).
  void OnFrame() override;
  void SendOrder(Card card);
  // Whether either sequence of any serve is still running.
  bool IsServing() const;
  static Sprite GetOrderFaceSprite(float normalizedValue);

  // The board's sequence (OrderCascade.cpp).
  Routine FireEvents();
  void OnCompleteShifting();

  // The show after a win (OrderFinale.cpp).
  Routine CompleteAllOrders();
  void CreateOrderFromDataForEnding();

 private:
  struct Serve {
    Card card;
    float rate;
    int mistakes;

    bool IsPerfect() const { return rate >= 1; }
  };

  int OrderCount() const { return static_cast<int>(listOrderData.size()) + createdExtraOrderCount; }
  // The first order without a card, or null.
  const OrderData* NextOrder() const;
  bool AreOrdersExhausted() const;
  Routine CloseOrders();

  void RequestCard(Callback<Card> onReady);
  void OnCardReady(bool isInteractable, bool isAnimated, Card card);
  void ReleaseCard(const Card& card) const;
  RoutineHandle Slide(const Card& card, Vec2 target, float time) const;
  Routine Refill(RoutineHandle closingUp);
  static void RateSkewerAgain();

  bool CanServe(const Card& card) const;
  static void ReportPerfectServe();
  Routine OrderSendAnimation(Serve serve, RoutineHandle previous);
  static Routine SendCustomerOff(Serve serve, bool isMissed);
  Routine LosePatience();

  Routine GridProcess(bool isPerfect);
  Routine GridEvents(bool isPerfect);
  void OnTrackCompleted(const std::string& key);

  static Routine DelayedActionFace(Card card, float time);
  Routine DelayedAction(Card card, float time);

  std::vector<OrderData> extraOrders_;
  int missedInSubLevel_ = 0, loadingCards_ = 0;
  // Of the latest serve, whose card sequence ends after those of all earlier ones.
  RoutineHandle cardSequence_, cascade_;
  RoutineHandle closing_;
};

}  // namespace Order
