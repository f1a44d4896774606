/*
 * Arranges the active food rows of a card once, when the component starts.
 */
#include "scenes/play/OrderPlatter.h"

#include <algorithm>

void OrderPlatter::OnStart() {
  // The number of active rows doubles as an index range, so the active rows must come first in
  // helpings. With none active, nothing is moved.
  const auto shown = std::ranges::count_if(helpings, [](const Helping& each) { return each.row->IsActiveSelf(); });
  if (shown == 1) {
    helpings[0].food->anchoredPosition = {-56, 0};
    helpings[0].food->localScale = Vec3(0.88f);
    helpings[0].count->anchoredPosition = {50, -2};
    helpings[0].count->localScale = Vec3(1.15f);
    return;
  }
  const Vec2 pitch{124, shown == 3 ? 112 : 140};
  for (int i = 0; i < shown; ++i) {
    // A third food without a partner is centred below the first pair: with a pitch of 124 by 112
    // it stands at {0, -56}.
    const bool isAlone = i == 2 && shown == 3;
    const float column = isAlone ? 0 : i % 2 == 0 ? -0.5f : 0.5f;
    const float line = shown == 2 ? 0 : i < 2 ? 0.5f : -0.5f;
    helpings[i].row->anchoredPosition = pitch * Vec2(column, line);
    helpings[i].food->anchoredPosition = {0, 8};
    helpings[i].count->anchoredPosition = {20, -36};
  }
}
