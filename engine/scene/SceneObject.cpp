/*
 * Keeps the tree of objects and the activity that spreads down it. An object is owned by its
 * parent's `children_` or, without a parent, by the world's roots, and changes place by being
 * detached and inserted again. `active_` caches the combined state of an object and all above it,
 * so a switch or a move must end in RefreshActive. Destruction and creation hooks are only queued
 * here; World carries them out.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/World.h"

SceneObject::~SceneObject() { Expire(); }

Node SceneObject::AddChild(std::string childName, Vec2 position, Vec2 size) {
  SceneObject* child = children_.emplace_back(new SceneObject(std::move(childName))).get();
  child->parent_ = this;
  // `activeSelf_` stays true, so a child added under an inactive parent becomes active along with
  // it.
  child->active_ = active_;
  child->anchoredPosition = position;
  child->sizeDelta = size;
  return child;
}

std::vector<Node> SceneObject::Children() const {
  std::vector<Node> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Node SceneObject::Find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    // Depth first: a match deep under the first child wins over the second child itself.
    if (child->name == descendantName) return child.get();
    if (Node found = child->Find(descendantName)) return found;
  }
  return {};
}

void SceneObject::SetParent(Node parent, bool keepWorldPlacement) {
  // Climbs from the new parent to its root. Meeting this object there would mean a branch that
  // owns itself.
  for (const SceneObject* above = &*parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot be put under itself");
  }
  MoveUnder(&*parent, keepWorldPlacement);
}

void SceneObject::MakePersistent() { MoveUnder(nullptr, true); }

void SceneObject::MoveUnder(SceneObject* parent, bool keepWorldPlacement) {
  if (parent == parent_) return;
  // Read before the link changes, since the same local fields mean another place under another
  // parent.
  const Vec3 position = Position(), angles = Angles(), scale = WorldScale();
  const Vec2 size = Size();
  // Detach finds the owning list through `parent_`, so it must run before that is reassigned.
  // `self` holds the object in between.
  auto self = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(self));
  if (keepWorldPlacement) {
    SetSize(size);
    SetPosition(position);
    SetAngles(angles);
    const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 2 under a parent of scale 4 becomes 0.5. Where the parent's scale is 0 no
      // factor could restore it, and the local one stays.
      if (above[axis] != 0) localScale[axis] = scale[axis] / above[axis];
    }
  }
  RefreshActive();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : PerRun<World>().roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = Siblings().begin() + static_cast<ptrdiff_t>(SiblingIndex());
  auto self = std::move(*place);
  Siblings().erase(place);
  return self;
}

size_t SceneObject::SiblingIndex() const {
  return std::ranges::find(Siblings(), this, &std::unique_ptr<SceneObject>::get) - Siblings().begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
  auto self = Detach();
  // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
  Siblings().insert(Siblings().begin() + static_cast<ptrdiff_t>(std::min(index, Siblings().size())), std::move(self));
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

// The whole branch changes first and the hooks follow, so that every hook sees the finished state.
void SceneObject::RefreshActive() {
  // Objects below depend on this one's state, so if it stays the same, theirs do too.
  if (active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;
  std::vector<Component*> changed;
  Walk([&](SceneObject& object) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
    // Parents come first in the walk, so `parent_->active_` is already up to date. Returning here
    // skips only this object's components; the walk still goes on to its children.
    if (std::exchange(object.active_, active) == active) return;
    for (const auto& component : object.components_) changed.push_back(component.get());
  });
  // Routines stop before any OnDisable runs, and those hooks cannot start new ones, as
  // StartRoutine refuses on an inactive object.
  for (Component* component : changed) {
    if (!active_ && component->hasStartedRoutines_) PerRun<Scheduler>().StopAll(component, Scheduler::Executing::Stop);
  }
  for (Component* component : changed) component->RefreshLive();
}

void SceneObject::Destroy() {
  if (!std::exchange(doomed_, true)) PerRun<World>().doomed_.emplace_back(this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned hooks) {
  World& world = PerRun<World>();
  component->object_ = this;
  world.new_.emplace_back(component.get());
  for (size_t phase = 0; phase < world.phases_.size(); ++phase) {
    // Bit n stands for phase n: a mask of 5 enters the component for Frame and LateFrame.
    if (hooks >> phase & 1U) world.phases_[phase].push_back(component.get());
  }
  components_.push_back(std::move(component));
}
