#pragma once
// A reference to a game object or component that knows when its target is gone.
#include <memory>

namespace engine {

// Shared between an object and every handle to it; cleared when the object goes.
using Liveness = std::shared_ptr<bool>;

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target, Liveness alive) : target_(target), alive_(std::move(alive)) {}
  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { target_ = nullptr; alive_.reset(); }
  // Whether the target is still there and is `other`.
  bool Is(const T* other) const { return get() != nullptr && get() == other; }

 private:
  T* target_ = nullptr;
  Liveness alive_;
};

}  // namespace engine
