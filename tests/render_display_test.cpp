#include "render/display.h"

#include <gtest/gtest.h>

#include "render/gl_probe.h"

TEST(Display, OpenGlOnTheProcessorIsToldFromAGraphicsCard) {
  struct Case { const char* glRenderer; bool software; };
  for (auto c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, {"softpipe", true},
                 {"Software Rasterizer (swrast)", true}, {"Mesa LLVMPIPE", true},
                 {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                 {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false}, {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 {"", false}})
    EXPECT_EQ(render::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST(GlProbe, AVideoDriverWithoutOpenGlGivesNoAnswer) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  render::GlProbe probe = render::GlProbe::Start(XUEBA_BINARY_DIR "/xueba", "--print-gl-renderer");
  unsetenv("SDL_VIDEODRIVER");
  while (!probe.Ready()) {
  }
  EXPECT_EQ(probe.answer(), std::nullopt);
}

TEST(GlProbe, AProgramThatCannotBeStartedGivesNoAnswer) {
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
  EXPECT_EQ(probe.answer(), "llvmpipe (LLVM 15.0.6, 256 bits)\n");
}
