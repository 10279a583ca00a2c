#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

// Something that a `Ref` can point at.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  ~Referable() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void failOnEmptyRef();

// A handle that reads as empty once its target is gone. `T` may be incomplete where a `Ref<T>` is only
// declared, copied or tested. Using an empty one is a fatal error, never a wild pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Referable*>(target)->alive_;
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!get()) failOnEmptyRef();
    return target_;
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

using Action = std::function<void()>;

// A callback that calls `method` while its target lives.
template <class T, class Method, class... Arguments>
Action bind(Ref<T> target, Method method, Arguments... arguments) {
  return [=] {
    if (target) (target.get()->*method)(arguments...);
  };
}

// Takes a copy, since many callbacks replace or clear themselves.
inline void runIfSet(Action action) {
  if (action) action();
}
