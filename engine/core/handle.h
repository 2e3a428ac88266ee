// Handles: references to objects and behaviours across frames that know when
// their target is gone (destroyed at the end of a frame). Never keep a raw
// pointer to a scene object past the current call; keep a Handle.
#pragma once

#include <memory>

namespace eng {

/// A token every handle-able thing owns; handles watch it through a weak_ptr.
class LifeToken {
 public:
  LifeToken() : token_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) : LifeToken() {}  // a copy is a new life
  LifeToken& operator=(const LifeToken&) { return *this; }
  std::weak_ptr<char> Watch() const { return token_; }
  void End() { token_.reset(); }
  bool Alive() const { return token_ != nullptr; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  template <class U>
  Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  void Reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? target->lifeToken().Watch() : std::weak_ptr<char>{};
  }
  /// The target, or nullptr once it has been destroyed.
  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  template <class U> friend class Handle;
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace eng
