/*
 * Slides a row of pages until the current one fills the view. GoToPage sets page_ as the target,
 * and Coast, which the base class calls while no finger drags, moves the content towards it. Page
 * n is in view when the content lies n view widths to the left. changing_ stays set from the start
 * signal to the end signal.
 */
#include "engine/ui/PagedView.h"

#include <cmath>

#include "engine/ui/Toggle.h"

namespace {

constexpr float kSlideRate = 14;
// A drag turns the page when it would carry this far, in page widths, with a moment's coasting.
constexpr float kTurnDistance = 0.25f;
constexpr float kCoastSeconds = 0.25f;

}  // namespace

PagedView::PagedView() {
  horizontal = true;
  vertical = false;
}

int PagedView::PageCount() const { return static_cast<int>(content->ChildCount()); }

void PagedView::OnCreate() {
  // The outer max wins when there are no pages: -1 becomes 0. A starting page of 7 among 3 becomes
  // 2.
  page_ = std::max(0, std::min(startingPage, PageCount() - 1));
  ArrangePages();
}

void PagedView::OnLayout() {
  if (Object()->Size() != pageSize_) ArrangePages();
}

void PagedView::ArrangePages() {
  const Vec2 size = pageSize_ = Object()->Size();
  content->Dock({0, 0.5f}, {PagePosition(page_), 0});
  content->SetSize({size.x * static_cast<float>(PageCount()), size.y});
  float x = size.x / 2;
  for (const Node& page : content->Children()) {
    page->anchorMin = page->anchorMax = {0, 0.5f};
    page->pivot = Vec2(0.5f);
    page->anchoredPosition = {std::exchange(x, x + size.x), 0};
    page->SetSize(size);
  }
}

void PagedView::OnStart() { ShowToggles(); }

void PagedView::GoToPage(int page) {
  if (page < 0 || page >= PageCount() || page == page_) return;
  // A second call on the way just moves the target, so two start signals may share one end signal.
  page_ = page;
  changing_ = true;
  ShowToggles();
  onPageChangeStarted.Emit(page);
}

void PagedView::HandleEndDrag(const PointerEvent& event) {
  const bool wasDragging = IsDragging();
  ScrollView::HandleEndDrag(event);
  // Goes on only if this event ended the drag; the base class ignores other fingers.
  if (!wasDragging || IsDragging()) return;
  // With a width of 400, page 1 rests at -400. Let go at -450 with a velocity of -300, the content
  // is carried 50 + 75 = 125, over the 100 needed, and page 2 follows.
  const float carried = PagePosition(page_) - content->anchoredPosition.x - velocity_.x * kCoastSeconds;
  if (std::abs(carried) > kTurnDistance * Object()->Size().x) GoToPage(page_ + (carried > 0 ? 1 : -1));
}

void PagedView::Coast(float seconds) {
  const float target = PagePosition(page_);
  float& x = content->anchoredPosition.x;
  // A pending change goes on even if the content already lies on its target, or its end would not
  // be reported.
  if (x == target && !changing_) return;
  x = Lerp(target, x, std::exp(-kSlideRate * seconds));
  if (std::abs(x - target) > 1) return;
  x = target;
  // The flag is cleared before the signal, so a listener may call GoToPage and that change keeps
  // its own flag.
  if (std::exchange(changing_, false)) onPageChangeEnded.Emit(page_);
}

float PagedView::PagePosition(int page) const { return -Object()->Size().x * static_cast<float>(page); }

// The old page's toggle reports first.
void PagedView::ShowToggles() const {
  const auto current = static_cast<size_t>(page_);
  for (size_t i = 0; i < pageToggles.size(); ++i) {
    if (i != current) pageToggles[i]->SetOn(false);
  }
  if (current < pageToggles.size()) pageToggles[current]->SetOn(true);
}
