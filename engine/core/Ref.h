#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

// The base of everything that a Ref can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

 protected:
  // Makes every Ref to this test false ahead of the destructor.
  void Expire() { life_.reset(); }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

// A weak handle. It tests false once its target is gone and throws when followed, so nothing dangles.
// Holding, copying and testing one needs only a forward declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Tracked*>(target)->life_;
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  explicit operator bool() const { return !life_.expired(); }
  // The target or null. Never keep the pointer past the current frame.
  T* Get() const { return *this ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowDeadRef(typeid(T*));
    return *target_;
  }
  // The target as another class, or none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // All handles without a live target are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};
