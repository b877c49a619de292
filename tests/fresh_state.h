#pragma once
// A fresh game for one test: fake services (memory store, a data folder, seed 1) and
// new singletons, dropped again when the test ends.
#include <cstdint>
#include <string>

#include "engine/services.h"
#include "engine/singleton.h"

struct FreshState {
  explicit FreshState(std::string dataRoot = {}, uint64_t seed = 1) : services(std::move(dataRoot), seed) {
    engine::ResetSingletons();
  }
  ~FreshState() { engine::ResetSingletons(); }
  FreshState(const FreshState&) = delete;
  FreshState& operator=(const FreshState&) = delete;
  engine::FakeServices services;
};
