#pragma once
// What a scuffle list item shares: the scuffle screen three levels up the tree and the
// number its item is named with.
#include <charconv>
#include <string>

#include "engine/game_object.h"
#include "modes/scuffle_choose.h"

inline ScuffleChoose* ScuffleScreenOf(const engine::GameObject& item) {
  const engine::GameObject* owner = &item;
  for (int up = 0; up < 3 && owner; ++up) owner = owner->parent();
  return owner ? owner->GetComponent<ScuffleChoose>() : nullptr;
}

inline int ItemNumber(const engine::GameObject& item) {
  const std::string& name = item.name();
  int number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}
