#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

class Drawable;
class SceneObject;
using Node = Ref<SceneObject>;

// One behaviour of a scene object, added with SceneObject::Add.
//
// A scene or template is built and wired whole. Then every new component gets OnCreate, active or not, in the order
// they were added; then the live ones (enabled, on an active object) get OnEnable; and each gets OnStart ahead of its
// first live frame.
class Component : public Tracked {
 public:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Once a frame while live, in this order. A class that does not override one pays nothing for it.
  virtual void OnFrame() {}
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnLayout() {}

  // The draw list asks this of every component in every frame, which a cast would make slow.
  virtual const Drawable* AsDrawable() const { return nullptr; }

  SceneObject* Object() const { return object_; }
  bool IsEnabled() const { return enabled_; }
  // Switches the hooks, not the routines.
  void SetEnabled(bool enabled);
  bool IsLive() const { return live_; }

  // On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  // A routine that calls this goes on to its own end.
  void StopAllRoutines();
  // Calls `action` after that much game time, as a routine of this component.
  RoutineHandle After(float seconds, std::function<void()> action);

 protected:
  // For a manager that lasts the whole run: the first becomes `instance` and survives scene changes, a later copy
  // destroys its object, and says so when it has a `loggedName`. Answers whether this is the first.
  template <class T>
  bool KeepFirstInstance(Ref<T>& instance, std::string_view loggedName = {}) {
    const bool isFirst = !instance;
    if (isFirst) instance = static_cast<T*>(this);
    PersistOrDestroy(isFirst, loggedName);
    return isFirst;
  }

 private:
  friend class SceneObject;
  friend class World;
  void PersistOrDestroy(bool isFirst, std::string_view loggedName);
  void RefreshLive();

  SceneObject* object_ = nullptr;
  bool enabled_ = true, created_ = false, awake_ = false, live_ = false, started_ = false;
  bool hasStartedRoutines_ = false;
};
