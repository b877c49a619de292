#pragma once
// The game's shared objects (GameData, PlayerData, ...) belong to the battle and to the
// progress that own them. X::GetInstance() answers the one its owner made current on the
// calling thread, so battles on different threads, or taking turns on one, never meet.
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace engine {

// The current object of one type on this thread; nullptr while no owner has installed one.
template <class T>
class Current {
 public:
  static T* Get() { return slot_; }
  // Makes `object` current; returns the one it replaces.
  static T* Install(T* object) {
    T* previous = slot_;
    slot_ = object;
    return previous;
  }
  // An owner that goes away is current no more.
  static void Clear(const T* object) {
    if (slot_ == object) slot_ = nullptr;
  }

 private:
  static inline thread_local T* slot_ = nullptr;
};

template <class T>
class Singleton {
 public:
  static T& GetInstance() {
    T* current = Current<T>::Get();
    if (!current) {
      // A caller outside any battle or progress: a plain stop beats a wild pointer.
      std::fputs("xueba: no owner has made this object current on this thread\n", stderr);
      std::abort();
    }
    return *current;
  }
};

// What an owner installs together: Enter makes its objects current, the matching Leave
// puts back what was current before. Nested Enters count; only the outermost pair acts.
template <class... Ts>
class CurrentSet {
 public:
  void Enter(Ts&... objects) {
    if (depth_++ == 0) previous_ = std::tuple<Ts*...>{Current<Ts>::Install(&objects)...};
  }
  void Leave() {
    if (depth_ == 0 || --depth_ > 0) return;
    std::apply([](Ts*... previous) { (Current<Ts>::Install(previous), ...); }, previous_);
  }
  // The owner is going: none of its objects stays current.
  void Forget(const Ts&... objects) { (Current<Ts>::Clear(&objects), ...); }

 private:
  int depth_ = 0;
  std::tuple<Ts*...> previous_{};
};

// Enters an owner (a battle, a progress) for the scope's lifetime and leaves it after.
template <class Owner>
class EnterScope {
 public:
  explicit EnterScope(Owner& owner) : owner_(owner) { owner_.Enter(); }
  ~EnterScope() { owner_.Leave(); }
  EnterScope(const EnterScope&) = delete;
  EnterScope& operator=(const EnterScope&) = delete;

 private:
  Owner& owner_;
};

}  // namespace engine
