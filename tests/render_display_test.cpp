// The display: which OpenGL renderer draws in software, and F11 on a desktop (the window
// takes the display's usable area and gives it back, and what is drawn is always the size
// the window has).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "render/display.h"
#include "render/gl_probe.h"

// Checks how renderer names are told apart, what a `GlProbe` returns from the program it starts,
// and how toggling full screen resizes the window. Names are matched whatever their case, and
// "LLVM" alone is not enough, as the AMD name holds it too. The probe tests start a program, poll
// until `Ready()` and only then read the answer, which is nullopt on failure. The window test
// compares the sizes SDL reports before and after two toggles.
TEST(Display, OpenGlOnTheProcessorIsToldFromAGraphicsCard) {
  struct Case { const char* glRenderer; bool software; };
  for (auto c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, {"softpipe", true},
                 {"Software Rasterizer (swrast)", true}, {"Mesa LLVMPIPE", true},
                 {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
                 {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                 {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false}, {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 {"", false}})
    EXPECT_EQ(render::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST(GlProbe, AVideoDriverWithoutOpenGlGivesNoAnswer) {
  // Set only around the start: the started program inherits the driver, which offers no OpenGL,
  // and later tests do not.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  render::GlProbe probe = render::GlProbe::Start(XUEBA_BINARY_DIR "/xueba", "--print-gl-renderer");
  unsetenv("SDL_VIDEODRIVER");
  while (!probe.Ready()) {
  }
  EXPECT_EQ(probe.answer(), std::nullopt);
}

TEST(GlProbe, AProgramThatCannotBeStartedGivesNoAnswer) {
  // A failed start must still become ready, or the loop below would never end.
  render::GlProbe probe = render::GlProbe::Start("/nonexistent/xueba", "--print-gl-renderer");
  while (!probe.Ready()) {
  }
  EXPECT_EQ(probe.answer(), std::nullopt);
}

TEST(GlProbe, TheProgramsAnswerIsItsOutput) {
  // A stand-in that answers as the game's own program does.
  render::GlProbe probe = render::GlProbe::Start("/bin/echo", "llvmpipe (LLVM 15.0.6, 256 bits)");
  while (!probe.Ready()) {
  }
  // The newline comes from echo; the probe hands the output on untrimmed.
  EXPECT_EQ(probe.answer(), "llvmpipe (LLVM 15.0.6, 256 bits)\n");
}

TEST(RenderDisplay, FullscreenTakesTheUsableAreaThatTheWindowReallyGetsAndGivesItBack) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto display = render::Display::Open({540, 960, true}, &error);
  ASSERT_TRUE(display) << error;
  SDL_Rect area{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(display->window()), &area), 0) << SDL_GetError();
  ASSERT_NE(area.w, 540) << "a display the size of the window shows nothing";
  // Asks SDL afresh on each call, so every check sees the size the window has after the latest
  // toggle.
  auto windowSize = [&] {
    int w = 0, h = 0;
    SDL_GetWindowSize(display->window(), &w, &h);
    return engine::ScreenSize{w, h};
  };
  display->ToggleFullscreen();
  EXPECT_EQ(windowSize().width, area.w);
  EXPECT_EQ(windowSize().height, area.h);
  // Drawing must follow the window at once, without an event being handled between the toggle and
  // this check.
  EXPECT_EQ(display->DrawableSize().width, windowSize().width);
  EXPECT_EQ(display->DrawableSize().height, windowSize().height);
  EXPECT_EQ(SDL_GetWindowFlags(display->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u)
      << "the size comes from the window, not from a fullscreen flag no window manager may honour";
  // The second toggle must bring back the size the window was opened with.
  display->ToggleFullscreen();
  EXPECT_EQ(windowSize().width, 540);
  EXPECT_EQ(windowSize().height, 960);
  EXPECT_EQ(display->DrawableSize().width, 540);
}
