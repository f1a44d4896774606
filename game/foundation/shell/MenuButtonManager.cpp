/*
 * Keeps the highlighted button in step with the paged view. A press only moves the view; the
 * highlight follows when a page toggle reports through SelectButton.
 */
#include "game/foundation/shell/MenuButtonManager.h"

#include "engine/ui/PagedView.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/shell/MenuButtonController.h"

// Does nothing if a toggle has already selected a page.
void MenuButtonManager::OnStart() {
  if (!currentButton_) Select(horizontalScrollSnap->startingPage);
}

void MenuButtonManager::ChangePage(int pageIndex) { horizontalScrollSnap->GoToPage(pageIndex); }

// Until the starting page is selected, the other toggles are only being set up.
void MenuButtonManager::SelectButton(const Ref<Toggle>& toggle) {
  // The toggle's place among its siblings is its page number.
  const size_t page = toggle->Object()->SiblingIndex();
  if (toggle->IsOn() && (currentButton_ || std::cmp_equal(page, horizontalScrollSnap->startingPage))) Select(page);
}

void MenuButtonManager::Select(size_t page) {
  // at() throws for a page without a button. Selecting the current button again returns early, so
  // its animation does not restart.
  const auto recentButton = std::exchange(currentButton_, listButton.at(page));
  if (recentButton == currentButton_) return;
  if (recentButton) recentButton->Unselected();
  currentButton_->Selected();
}
