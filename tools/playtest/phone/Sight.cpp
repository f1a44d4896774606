/*
 * Answers from the live scene tree what is visible and what a tap would reach, without painting
 * anything. Visibility is settled by walking up the parents, and the tap and label questions build
 * on that. Nothing is kept between calls, so an answer holds only until the game runs on.
 */
#include "tools/playtest/phone/Sight.h"

#include "engine/render/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"

// The walk starts at the node itself, and one disabled canvas or one enabled group with no alpha
// left is enough to hide it. Alphas are not multiplied together, so a group at 0.01 still counts
// as shown.
bool Sight::IsShown(const Node& node) {
  if (!node || !node->IsActive()) return false;
  for (const SceneObject* each = node.Get(); each; each = each->Parent()) {
    if (const auto canvas = each->Get<Canvas>(); canvas && !canvas->IsEnabled()) return false;
    if (const auto group = each->Get<CanvasGroup>(); group && group->IsEnabled() && group->alpha <= 0) return false;
  }
  return true;
}

Vec2 Sight::PositionOf(const Node& node) { return Camera::Main().WorldToScreen(node->WorldRect().Centre()); }

bool Sight::CanTap(const Node& node) {
  if (!IsShown(node) || !Camera::Main().VisibleWorld().Contains(node->WorldRect().Centre())) return false;
  const Node handler = HitTest::HandlerAt(PositionOf(node));
  const Ref<Control> control = node->GetInParents<Control>();
  // A node that takes the tap itself passes unless it carries a control that does not respond.
  // Otherwise the tap must land on the control around it, as when the node is a picture inside a
  // button.
  return handler == node ? !control || control->Object() != node.Get() || control->Responds()
                         : control && handler == control->Object() && control->Responds();
}

std::vector<Ref<Label>> Sight::Labels() {
  std::vector<Ref<Label>> shown;
  for (const Node& root : Scenes::Roots()) {
    for (const auto& label : root->GetAllInChildren<Label>()) {
      if (label->IsLive() && label->color.a > 0 && IsShown(label->Object())) shown.push_back(label);
    }
  }
  return shown;
}

bool Sight::ShowsKey(const std::string& key) {
  return std::ranges::any_of(Labels(), [&](const auto& label) { return label->Key() == key; });
}

bool Sight::ShowsText(const std::string& part) {
  return std::ranges::any_of(Labels(),
                             [&](const auto& label) { return label->Text().find(part) != std::string::npos; });
}
