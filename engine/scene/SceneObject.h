#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

// A named place in the scene's tree that owns its components and children. Everybody else holds a Node.
//
// Every object is also a rectangle, of no size unless it is given one. It hangs from the part of its parent's
// rectangle between its two anchors, and its own origin is its pivot; all three are fractions, (0, 0) the lower left.
// Under a canvas the unit is a design pixel, elsewhere a board cell.
class SceneObject final : public Tracked {
 public:
  ~SceneObject() override;

  std::string name, tag;
  std::string layer = "Default";

  // The tree.
  Node AddChild(std::string childName, Vec2 position = {}, Vec2 size = {});
  // None for a scene's root and for a persistent object.
  SceneObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t index) const { return children_.at(index).get(); }
  std::vector<Node> Children() const;
  // The first descendant of that name, or none.
  Node Find(std::string_view descendantName) const;
  void SetParent(Node parent, bool keepWorldPlacement = true);
  size_t SiblingIndex() const;
  // Later siblings are drawn on top. An index past the end means last.
  void SetSiblingIndex(size_t index);
  // Calls `visit(SceneObject&)` for this object and everything under it, parents first.
  template <class Visit>
  void Walk(const Visit& visit) {
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
  }

  // Life.
  bool IsActiveSelf() const { return activeSelf_; }
  // Whether this object and all above it are active.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  // The object lives to the end of the frame. Asking twice is harmless.
  void Destroy();
  // Whether this object or one above it goes at the end of this frame.
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
  // Takes the object out of its scene, so that it survives scene changes.
  void MakePersistent();

  // Components.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Attach(std::move(component), HooksOf<T>());
    return added;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  // These three include this object itself, and inactive objects.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() {
    std::vector<Ref<T>> all;
    Walk([&](SceneObject& each) {
      if (Ref<T> found = each.Get<T>()) all.push_back(found);
    });
    return all;
  }

  // Placement in the parent.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  // From the anchors to the pivot.
  Vec2 anchoredPosition{0};
  // The size beyond what the anchors span: the whole size while they lie together.
  Vec2 sizeDelta{0};
  float localDepth = 0;
  Vec3 localScale{1};
  // Degrees. z turns anticlockwise; x and y foreshorten, as a flat thing turning in depth does.
  Vec3 localAngles{0};

  // From the parent's pivot to this one.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  // The rectangle in this object's own space.
  Rect LocalRect() const;
  // Puts both anchors at one point of the parent, and the pivot at the same point of this object.
  void Dock(Vec2 point, Vec2 offset = {});
  // Fills the parent's rectangle, less a margin on each side.
  void Stretch(Vec2 margin = {});

  // Placement in the world.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  // Each 0 to 360.
  Vec3 Angles() const;
  void SetAngles(Vec3 angles);
  Vec3 WorldScale() const;
  Affine ToParent() const;
  Affine ToWorld() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

 private:
  friend class World;
  using Hook = void (Component::*)();

  // A hook that T leaves alone still has the base's type. One that T hides counts as overridden.
  template <class T>
  static unsigned HooksOf() {
    return (requires { requires std::same_as<decltype(&T::OnFrame), Hook>; } ? 0U : 1U) |
           (requires { requires std::same_as<decltype(&T::OnAnimate), Hook>; } ? 0U : 2U) |
           (requires { requires std::same_as<decltype(&T::OnLateFrame), Hook>; } ? 0U : 4U) |
           (requires { requires std::same_as<decltype(&T::OnLayout), Hook>; } ? 0U : 8U);
  }

  explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
  void Attach(std::unique_ptr<Component> component, unsigned hooks);
  Vec2 AnchorPoint() const;
  void MoveUnder(SceneObject* parent, bool keepWorldPlacement);
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  void RefreshActive();

  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true, active_ = true, doomed_ = false;
};
