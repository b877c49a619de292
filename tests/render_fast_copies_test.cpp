// The cheaper ways the interface is drawn look exactly like the plain ones: a solid panel
// filled inside its copied frame, a text run rendered in its colour, and a run copied by
// its inked parts alone.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/services.h"
#include "render/chinese_font.h"
#include "render/color_convert.h"
#include "render/display.h"
#include "render/inked_parts.h"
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

  // A ground of a different colour at every pixel of a run's box, so a changed pixel shows.
  void ClearStriped() {
    Clear();
    for (int y = 0; y < kHeight; ++y) {
      SDL_SetRenderDrawColor(renderer, Uint8(y * 7), Uint8(255 - y * 3), Uint8(y * 13), 255);
      SDL_RenderDrawLine(renderer, 0, y, kWidth, y);
    }
    for (int x = 0; x < kWidth; x += 3) {
      SDL_SetRenderDrawColor(renderer, Uint8(x * 5), 30, Uint8(x), 255);
      SDL_RenderDrawLine(renderer, x, 0, x, kHeight);
    }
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
    const render::TextRun* white = texts.Get("占领！1.2/秒", 48);
    const render::TextRun* inked = texts.GetInked("占领！1.2/秒", 48, 0, ink);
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

// Clear pixels leave what they are copied over as it was, in every way a run is drawn:
// tinted white, inked, faded, as a halo, and broken into lines.
TEST_F(FastCopiesTest, ARunCopiedByItsInkedPartsLooksAsTheWholeRun) {
  auto font = render::FindChineseFont();
  ASSERT_TRUE(font) << render::kMissingFontMessage;
  render::TextCache texts(renderer, *font);
  const engine::Color blue{0.15f, 0.42f, 0.9f, 1}, paper{0.99f, 0.97f, 0.91f, 1};
  struct Case {
    const char* name;
    const render::TextRun* run;
    engine::Color tint;
  };
  const Case cases[] = {
      {"white tinted", texts.Get("占领！1.2/秒", 48), blue},
      {"inked", texts.GetInked("占领！", 48, 0, blue), {1, 1, 1, 1}},
      {"inked, fading", texts.GetInked("占领！", 48, 0, blue), {1, 1, 1, 0.4f}},
      {"haloed, fading", texts.GetHaloed("失守", 30, 2, {0.8f, 0.12f, 0.1f, 1}, paper), {1, 1, 1, 0.6f}},
      {"two lines", texts.GetInked("勾股定理\n增长 1.2/秒", 44, 300, {0.1f, 0.1f, 0.12f, 1}), {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.run, nullptr) << c.name;
    int inkedArea = 0;
    for (const SDL_Rect& part : c.run->inked) inkedArea += part.w * part.h;
    EXPECT_LT(inkedArea, c.run->width * c.run->height) << c.name << ": the clear rest is left out";
    ClearStriped();
    const render::CachedTexture& whole = *c.run;
    const SDL_Color tint = render::ToSdl(c.tint);
    SDL_SetTextureColorMod(whole.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(whole.texture, tint.a);
    const SDL_Rect at{37, 211, whole.width, whole.height};
    SDL_RenderCopy(renderer, whole.texture, nullptr, &at);
    const std::vector<Uint8> copiedWhole = Pixels();
    ClearStriped();
    render::DrawTinted(renderer, *c.run, 37, 211, c.tint);
    EXPECT_EQ(Differing(Pixels(), copiedWhole, 0), 0) << c.name;
  }
}

// A surface with three blots: two in one band of rows, apart by a clear column, and one
// under a clear row; each part is cut to its own rows.
TEST(InkedParts, SplitsAtClearRowsAndColumnsAndCutsEachPartToItsInk) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 20, 12, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, 0x00ffffffu);  // clear, yet white: only alpha counts
  const auto blot = [surface](SDL_Rect r, Uint32 argb) { SDL_FillRect(surface, &r, argb); };
  blot({2, 1, 3, 2}, 0x01000000u);  // the faintest ink counts
  blot({6, 2, 4, 3}, 0xff102030u);  // touches the first one's rows: the same band
  blot({15, 8, 5, 4}, 0x80ffffffu);  // at the right and bottom edges
  const std::vector<SDL_Rect> parts = render::InkedParts(surface);
  ASSERT_EQ(parts.size(), 3u);
  const SDL_Rect expected[] = {{2, 1, 3, 2}, {6, 2, 4, 3}, {15, 8, 5, 4}};
  for (size_t i = 0; i < parts.size(); ++i)
    EXPECT_TRUE(SDL_RectEquals(&parts[i], &expected[i]))
        << i << ": " << parts[i].x << "," << parts[i].y << " " << parts[i].w << "x" << parts[i].h;
  SDL_FillRect(surface, nullptr, 0x00ffffffu);
  EXPECT_TRUE(render::InkedParts(surface).empty()) << "a clear run has nothing to copy";
  SDL_FreeSurface(surface);
  SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(opaque, nullptr);
  const std::vector<SDL_Rect> whole = render::InkedParts(opaque);
  ASSERT_EQ(whole.size(), 1u) << "without alpha every pixel counts";
  EXPECT_EQ(whole[0].w * whole[0].h, 35);
  SDL_FreeSurface(opaque);
}

}  // namespace
