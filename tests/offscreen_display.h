#pragma once
// An offscreen display drawn by the software renderer, as tests draw into.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "render/display.h"

inline std::unique_ptr<render::Display> OpenOffscreenDisplay(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  std::unique_ptr<render::Display> display = render::Display::Open({width, height, true}, &error);
  EXPECT_TRUE(display) << error;
  return display;
}
