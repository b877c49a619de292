#pragma once
// What a save file holds, read without changing anything: no lock taken, nothing
// created, moved, repaired or left behind, so it may look at a save a game owns.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct SaveSnapshot {
  enum class State { kAbsent, kRead, kDamaged, kUnusable };
  State state = State::kAbsent;
  std::vector<std::pair<std::string, int32_t>> entries;  // kRead: every key and value, sorted by key
  std::string reason;                                    // kDamaged, kUnusable: why
};

SaveSnapshot ReadSaveSnapshot(const std::string& path);

}  // namespace engine
