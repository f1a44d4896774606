#include "engine/ui/SizeFitter.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

bool SizeFitter::Fit() {
  if (!group_ && !label_) {
    group_ = Object()->Get<LayoutGroup>();
    label_ = Object()->Get<Label>();
    if (!group_ && !label_) return false;
  }
  const Vec2 preferred = group_ ? group_->PreferredSize() : label_->PreferredSize();
  const Vec2 size = Object()->Size();
  const Vec2 fitted(fitsWidth ? std::min(preferred.x, maxWidth) : size.x, fitsHeight ? preferred.y : size.y);
  if (glm::distance(fitted, size) < 0.001f) return false;
  Object()->SetSize(fitted);
  return true;
}

// A change is passed outwards at once, so that nested layouts are right in the same frame, whichever hook ran first.
void SizeFitter::OnLayout() {
  if (!Fit()) return;
  if (group_ && group_->IsLive()) group_->OnLayout();
  const SceneObject* parent = Object()->Parent();
  if (!parent) return;
  if (const auto fitter = parent->Get<SizeFitter>(); fitter && fitter->IsLive()) fitter->OnLayout();
  if (const auto group = parent->Get<LayoutGroup>(); group && group->IsLive()) group->OnLayout();
}
