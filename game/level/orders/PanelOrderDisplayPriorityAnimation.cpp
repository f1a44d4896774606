/*
 * Gives each listed card a scale and a darkness according to its position in the list. A new call
 * stops the animation before it, so that two priorities do not run at once.
 */
#include "game/level/orders/PanelOrderDisplayPriorityAnimation.h"

#include "game/level/cards/OrderController.h"
#include "game/level/cards/OrderDisplay.h"
#include "game/level/orders/OrderManager.h"

Routine PanelOrderDisplayPriorityAnimation::SetPriority(std::vector<int> indexList) {
  animation_.Stop();
  animation_ = StartRoutine(Animation(std::move(indexList)));
  co_await animation_;
}

Routine PanelOrderDisplayPriorityAnimation::Animation(std::vector<int> indexList) {
  // The loop does not await, so positions and list stay matched; a single wait covers all the
  // changes.
  const auto& cards = OrderManager::Instance->listOrderController;
  for (int i = 0; i < std::ssize(cards); ++i) {
    OrderDisplay& view = *cards[i]->orderDisplay;
    if (indexList.empty()) {
      view.ChangeState(0, 1, time, curve);
    } else if (std::ranges::count(indexList, i) > 0) {
      view.ChangeState(0, scaleUpValue, time, curve);
    } else {
      view.ChangeState(blackAlpha, scaleDownValue, time, curve);
    }
  }
  co_await Seconds(time);
}
