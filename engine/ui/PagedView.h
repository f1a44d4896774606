#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

class Toggle;

// A horizontal scroll view that comes to rest on whole pages. The children of `content` are the pages; it lays them
// side by side, each the size of the view.
class PagedView : public ScrollView {
 public:
  PagedView();

  int startingPage = 0;
  // Optional, one a page: only the current page's is on.
  std::vector<Ref<Toggle>> pageToggles;
  // With the new page: when the view sets out for it, and when it has arrived.
  Signal<int> onPageChangeStarted, onPageChangeEnded;

  // The page that is shown, or that the view is sliding to.
  int CurrentPage() const { return page_; }
  int PageCount() const;
  // Slides there. A page that does not exist is ignored.
  void GoToPage(int page);

  void OnCreate() override;
  void OnStart() override;
  void OnLayout() override;
  bool InterceptsPress() const override { return false; }
  void HandleEndDrag(const PointerEvent& event) override;
  bool HandleWheel(const PointerEvent&) override { return false; }

 private:
  void Coast(float seconds) override;
  void ArrangePages();
  float PagePosition(int page) const;
  void ShowToggles() const;

  int page_ = 0;
  Vec2 pageSize_{0};
  bool changing_ = false;
};
