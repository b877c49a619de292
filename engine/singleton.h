#pragma once
// Process-wide singletons of the game (GameData, PlayerData, ...): made on first use,
// each with a reset that test fixtures call through ResetSingletons().
#include <memory>

namespace engine {

// Remembers a reset function (once per function); ResetSingletons calls them all.
void RegisterSingletonReset(void (*reset)());
void ResetSingletons();

template <class T>
class Singleton {
 public:
  static T& GetInstance() {
    auto& slot = Slot();
    if (!slot) {
      slot.reset(new T());
      RegisterSingletonReset(&ResetInstance);
    }
    return *slot;
  }
  // Drops the instance; the next GetInstance makes a fresh one with initial values.
  static void ResetInstance() { Slot().reset(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

}  // namespace engine
