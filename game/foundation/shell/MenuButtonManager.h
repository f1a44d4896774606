#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MenuButtonController;
class PagedView;
class Toggle;

// The main menu's page bar: it keeps the button of the page in view selected.
class MenuButtonManager : public Component {
 public:
  static inline Ref<MenuButtonManager> Instance;

  // In page order, which is also the order of the page toggles among their siblings.
  std::vector<Ref<MenuButtonController>> listButton;
  Ref<PagedView> horizontalScrollSnap;

  void ChangePage(int pageIndex);
  // Bound to every page toggle's change.
  void SelectButton(const Ref<Toggle>& toggle);

  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  void Select(size_t page);

  Ref<MenuButtonController> currentButton_;
};
