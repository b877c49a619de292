// The two cheaper ways the interface is drawn look exactly like the plain ones: a solid
// panel filled inside its copied frame, and a text run rendered in its colour.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/services.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/solid_panel.h"
#include "render/text_cache.h"
#include "render/token_cache.h"
#include "tests/offscreen_display.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

class FastCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    display = OpenOffscreenDisplay(kWidth, kHeight);
    ASSERT_TRUE(display);
    renderer = display->renderer();
  }

  void Clear() {
    SDL_SetRenderDrawColor(renderer, 40, 120, 60, 255);  // a ground the corners show
    SDL_RenderClear(renderer);
  }

  std::vector<Uint8> Pixels() {
    std::vector<Uint8> rgba(size_t(kWidth) * kHeight * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4);
    return rgba;
  }

  // Pixels differing by more than `steps` in any channel.
  static int Differing(const std::vector<Uint8>& a, const std::vector<Uint8>& b, int steps = 1) {
    int n = 0;
    for (size_t i = 0; i < a.size(); i += 4)
      for (size_t k = 0; k < 3; ++k)
        if (std::abs(int(a[i + k]) - int(b[i + k])) > steps) {
          ++n;
          break;
        }
    return n;
  }

  engine::FakeServices services;
  std::unique_ptr<render::Display> display;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(FastCopiesTest, ASolidPanelLooksAsItsWholeCopyAndLeavesTheDrawingStateAsItWas) {
  render::TokenCache tokens(renderer);
  struct Case {
    int w, h, radius;
    engine::Color fill;
  };
  for (const Case& c : {Case{320, 130, 9, {0.98f, 0.96f, 0.9f, 1}}, Case{400, 220, 18, {0.16f, 0.36f, 0.27f, 1}},
                        Case{60, 16, 4, {0.9f, 0.2f, 0.2f, 1}}}) {
    render::Token token;
    token.shape = render::TokenShape::Panel;
    token.width = c.w;
    token.height = c.h;
    token.fill = c.fill;
    token.radius = c.radius;
    const render::CachedTexture* panel = tokens.Get(token);
    ASSERT_NE(panel, nullptr);
    const SDL_Rect at{70, 300, c.w, c.h};
    Clear();
    SDL_RenderCopy(renderer, panel->texture, nullptr, &at);
    const std::vector<Uint8> whole = Pixels();
    Clear();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
    const bool fast = render::DrawSolidPanel(renderer, *panel, at, c.radius, c.fill);
    if (!fast) SDL_RenderCopy(renderer, panel->texture, nullptr, &at);
    EXPECT_EQ(fast, c.w > 100) << "a small panel is copied whole";
    EXPECT_EQ(Differing(Pixels(), whole), 0) << c.w << "x" << c.h;
    SDL_BlendMode mode;
    Uint8 r, g, b, a;
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(r + g + b + a, 1 + 2 + 3 + 4);
  }
  render::Token seeThrough;
  seeThrough.shape = render::TokenShape::Panel;
  seeThrough.width = 300;
  seeThrough.height = 200;
  seeThrough.fill = {0.1f, 0.12f, 0.16f, 0.55f};
  seeThrough.radius = 9;
  EXPECT_FALSE(render::DrawSolidPanel(renderer, *tokens.Get(seeThrough), {0, 0, 300, 200}, 9, seeThrough.fill));
}

TEST_F(FastCopiesTest, AnInkedRunLooksAsTheWhiteRunTinted) {
  auto font = render::FindChineseFont();
  ASSERT_TRUE(font) << render::kMissingFontMessage;
  render::TextCache texts(renderer, *font);
  for (engine::Color ink : {engine::Color{0.12f, 0.12f, 0.14f, 1}, engine::Color{0.15f, 0.42f, 0.9f, 1},
                            engine::Color{0.8f, 0.12f, 0.1f, 0.5f}}) {
    const render::CachedTexture* white = texts.Get("占领！1.2/秒", 48);
    const render::CachedTexture* inked = texts.GetInked("占领！1.2/秒", 48, 0, ink);
    ASSERT_TRUE(white && inked);
    ASSERT_NE(white, inked) << "a run of its own";
    Clear();
    render::DrawTinted(renderer, *white, 50, 400, ink);
    const std::vector<Uint8> tinted = Pixels();
    Clear();
    render::DrawInked(renderer, *inked, 50, 400, ink.a);
    // The tinting blend and the plain one round the edge pixels apart by up to two steps.
    EXPECT_EQ(Differing(Pixels(), tinted, 2), 0) << ink.r;
  }
}

}  // namespace
