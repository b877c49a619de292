#include "engine/singleton.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

void RegisterSingletonReset(void (*reset)()) {
  auto& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

// Over a copy: a singleton's destructor may touch another one, which then
// registers its reset again.
void ResetSingletons() {
  std::vector<void (*)()> resets = Resets();
  for (auto reset : resets) reset();
}

}  // namespace engine
