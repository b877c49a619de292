#pragma once
// An offscreen display drawn by the software renderer, as tests draw into.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/scene_renderer.h"

inline std::unique_ptr<render::Display> OpenOffscreenDisplay(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  std::unique_ptr<render::Display> display = render::Display::Open({width, height, true}, &error);
  EXPECT_TRUE(display) << error;
  return display;
}

// A scene drawn offscreen at 540x960 with the board camera: above the board, tilted down to
// look along +z.
class OffscreenBoardTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    display = OpenOffscreenDisplay(kWidth, kHeight);
    ASSERT_TRUE(display);
    auto font = render::FindChineseFont();
    ASSERT_TRUE(font) << render::kMissingFontMessage;
    scene.SetScreen(display->DrawableSize());
    renderer = std::make_unique<render::SceneRenderer>(display->renderer(), *font, XUEBA_SOURCE_DIR "/assets");
    auto& eye = scene.CreateObject("Main Camera");
    eye.SetLocalPosition({0, 10, -8});
    eye.SetLocalEulerAngles({55, 0, 0});
    camera = &eye.AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
  }

  engine::FakeServices services;
  engine::Scene scene;
  std::unique_ptr<render::Display> display;
  std::unique_ptr<render::SceneRenderer> renderer;
  engine::Camera* camera = nullptr;
};
