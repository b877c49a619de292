// The board's ground is not copied where a solid interface panel paints over it, and the
// picture stays exactly the one drawn with the ground copied everywhere.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "engine/visual.h"
#include "render/picture_cache.h"
#include "render/scene_contents.h"
#include "render/text_cache.h"
#include "render/token_cache.h"
#include "render/ui_painter.h"
#include "render/world_painter.h"
#include "scene/ui_build.h"
#include "tests/offscreen_display.h"

namespace {

// Checks that leaving the ground out under a solid panel changes nothing in the finished picture.
// For each kind of panel the scene is drawn three times over a magenta fill: with the whole ground
// and the interface, with the hole but no interface, and by the scene renderer, whose frame must
// equal the first byte for byte. Magenta that survives marks pixels nobody painted.
// `DrawnWholeGround` does the first two drawings and leaves the second in `holed`, so it runs
// before `holed` is looked at.
constexpr SDL_Color kStale{255, 0, 255, 255};  // what an earlier picture left behind

class CoveredGroundTest : public OffscreenBoardTest {
 protected:
  void SetUp() override {
    // Comes first because it opens the display and makes the camera that the drawing needs.
    OffscreenBoardTest::SetUp();
    auto& board = scene.CreateObject("Grounds");
    for (int x = -4; x <= 4; ++x)
      for (int z = -4; z <= 4; ++z) {
        auto& tile = board.CreateChild("Ground");
        tile.SetLocalPosition({float(x), 0, float(z)});
        auto& plate = tile.AddComponent<engine::Visual>();
        plate.kind = engine::Visual::Kind::Plate;
        plate.size = {0.95f, 0.02f, 0.95f};
        // Red grows with x from 0.2 to 0.76 and blue with z from 0.3 to 0.7, so no two tiles look
        // alike and ground copied from the wrong place shows.
        plate.color = {0.2f + 0.07f * float(x + 4), 0.5f, 0.3f + 0.05f * float(z + 4), 1};
      }
    canvas = &scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  engine::GameObject& AddPanel(engine::GameObject& parent, engine::Vec2 offset, engine::Vec2 size, engine::Color fill) {
    engine::GameObject& panel = MakePanel(parent, "Panel", offset, size, fill, true);
    MakeText(panel, "Text", "勾股定理", {0, 0}, size, 52);
    return panel;
  }

  // Run before each drawing, so that a gap shows as magenta and not as the right pixels of the
  // frame before.
  void FillStale() {
    SDL_SetRenderDrawColor(display->renderer(), kStale.r, kStale.g, kStale.b, 255);
    SDL_RenderClear(display->renderer());
  }

  std::vector<Uint8> Pixels() {
    std::vector<Uint8> rgba(size_t(kWidth) * kHeight * 4);
    SDL_RenderReadPixels(display->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4);
    return rgba;
  }

  bool Stale(const std::vector<Uint8>& rgba, int x, int y) {
    const Uint8* p = &rgba[(size_t(y) * kWidth + x) * 4];
    return p[0] == kStale.r && p[1] == kStale.g && p[2] == kStale.b;
  }

  // The scene drawn with painters of its own, the ground copied everywhere; and where the
  // interface says it covers.
  std::vector<Uint8> DrawnWholeGround(SDL_Rect* covered) {
    SDL_Renderer* r = display->renderer();
    render::TextCache texts(r, *render::FindChineseFont());
    render::TokenCache tokens(r);
    render::PictureCache pictures(r, XUEBA_SOURCE_DIR "/assets");
    render::WorldPainter world(r, tokens, texts, pictures);
    render::UiPainter ui(r, tokens, texts, pictures);
    // Collected once and used for both drawings, so the hole and the missing interface are all
    // that differs between them.
    render::SceneContents contents;
    contents.Collect(scene.root());
    FillStale();
    *covered = ui.Covered(contents.canvases, scene.ui(), scene.resources());
    // Without a rectangle at the end the ground is copied everywhere.
    world.Draw(contents, camera, scene.resources(), camera->background, kWidth, kHeight);
    ui.Draw(contents.canvases, scene.ui(), scene.resources());
    std::vector<Uint8> whole = Pixels();
    // The same board with the hole, and no interface over it: the hole shows the stale picture.
    FillStale();
    world.Draw(contents, camera, scene.resources(), camera->background, kWidth, kHeight, *covered);
    holed = Pixels();
    return whole;
  }

  engine::GameObject* canvas = nullptr;
  std::vector<Uint8> holed;
};

TEST_F(CoveredGroundTest, TheGroundIsLeftOutOnlyWhereASolidPanelPaintsOverIt) {
  struct Case {
    const char* name;
    bool clipped, seeThrough, hidden, halfFilled;
    bool covers;
  };
  for (const Case& c : {Case{"a solid panel", false, false, false, false, true},
                        Case{"a solid panel sliding out of a clip area", true, false, false, false, true},
                        Case{"a see-through panel", false, true, false, false, false},
                        Case{"a hidden panel", false, false, true, false, false},
                        Case{"a panel filled to a half", false, false, false, true, false}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject* parent = canvas;
    if (c.clipped) {
      auto& area = canvas->CreateChild("Window");
      area.AddComponent<engine::RectTransform>().SetCentered({0, 0}, {500, 400});
      area.AddComponent<engine::ClipArea>();
      parent = &area;
    }
    const engine::Color fill = c.seeThrough ? engine::Color{0.1f, 0.12f, 0.16f, 0.55f} : engine::Color{0.98f, 0.96f, 0.9f, 1};
    // In the clipped case the panel runs from 0 to 600 across, while the clip area runs from -250
    // to 250, so only the panel's left 250 units stay in view. The hole has to be cut to that
    // part.
    engine::GameObject& panel = AddPanel(*parent, {c.clipped ? 300.0f : 0.0f, 200}, {600, 500}, fill);
    panel.SetActive(!c.hidden);
    if (c.halfFilled) panel.GetComponent<engine::Image>()->fillAmount = 0.5f;
    // The clipped panel reaches past its window, so there the clip area's outline is the limit for
    // the hole.
    const engine::Rect shown = (c.clipped ? parent : &panel)->GetComponent<engine::RectTransform>()->ScreenRect();
    SDL_Rect covered;
    const std::vector<Uint8> whole = DrawnWholeGround(&covered);
    // A rectangle without width or height means that nothing is covered, as expected for the
    // see-through, hidden and half-filled panels.
    ASSERT_EQ(covered.w > 0 && covered.h > 0, c.covers);
    if (c.covers) {
      // The hole lies within what the panel shows, its rounded frame left out (the clip
      // area cuts the panel's right and lower sides off).
      EXPECT_GT(covered.x, shown.x);
      EXPECT_GT(covered.y, shown.y);
      // An unclipped panel keeps at least one pixel of its right and lower frame out of the hole.
      // Where the clip area cuts the panel there is no frame, and the hole may reach the edge.
      EXPECT_LE(covered.x + covered.w, shown.x + shown.w - (c.clipped ? 0 : 1));
      EXPECT_LE(covered.y + covered.h, shown.y + shown.h - (c.clipped ? 0 : 1));
      EXPECT_TRUE(Stale(holed, covered.x + covered.w / 2, covered.y + covered.h / 2)) << "the ground is left out there";
    }
    // This also holds for the panels that cover nothing: an empty rectangle must not be taken for
    // a hole over the whole screen.
    EXPECT_FALSE(Stale(holed, 2, 2)) << "and copied elsewhere";
    FillStale();
    renderer->Draw(scene);
    const std::vector<Uint8> drawn = Pixels();
    int differing = 0;
    // Every byte counts, alpha included, and no tolerance is given.
    for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != whole[i];
    EXPECT_EQ(differing, 0);
    // Clears the canvas for the next case; destroying the clip area takes its panel along.
    scene.DestroyImmediate(c.clipped ? *parent : panel);
  }
}

}  // namespace
