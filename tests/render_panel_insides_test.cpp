// A solid panel with texts on it is copied from a kept picture of its inside once it has
// stayed the same for two frames, and looks exactly as it does drawn piece by piece.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "engine/visual.h"
#include "scene/ui_build.h"
#include "tests/offscreen_display.h"

namespace {

class PanelInsidesTest : public OffscreenBoardTest {
 protected:
  void SetUp() override {
    OffscreenBoardTest::SetUp();
    auto& tile = scene.CreateObject("Ground");
    auto& plate = tile.AddComponent<engine::Visual>();
    plate.kind = engine::Visual::Kind::Plate;
    plate.size = {6, 0.02f, 6};
    plate.color = {0.3f, 0.6f, 0.35f, 1};
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    panel = &MakePanel(canvas, "messageui", {0, 300}, {640, 260}, menu_colors::kPaper, true);
    name = MakeText(*panel, "cityname", "勾股定理", {0, -60}, {600, 70}, 52).GetComponent<engine::Text>();
    MakeText(*panel, "speed", "1.2/秒", {-150, 60}, {260, 60}, 44, {0.15f, 0.42f, 0.9f, 0.5f});  // fading
  }

  // A frame over a stale picture, so anything left undrawn shows.
  std::vector<Uint8> Frame(render::SceneRenderer& drawing) {
    SDL_SetRenderDrawColor(display->renderer(), 255, 0, 255, 255);
    SDL_RenderClear(display->renderer());
    drawing.Draw(scene);
    std::vector<Uint8> rgba(size_t(kWidth) * kHeight * 4);
    SDL_RenderReadPixels(display->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4);
    return rgba;
  }

  // The scene as a renderer that has kept nothing draws it: piece by piece.
  std::vector<Uint8> PieceByPiece() {
    render::SceneRenderer fresh(display->renderer(), *render::FindChineseFont(), XUEBA_SOURCE_DIR "/assets");
    return Frame(fresh);
  }

  static int Differing(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }

  engine::GameObject* panel = nullptr;
  engine::Text* name = nullptr;
};

TEST_F(PanelInsidesTest, ASteadyPanelIsCopiedFromItsPictureFromTheSecondFrameOnAndLooksTheSame) {
  const std::vector<Uint8> expected = PieceByPiece();
  EXPECT_EQ(Differing(Frame(*renderer), expected), 0);
  EXPECT_EQ(renderer->panelInsidesMade(), 0u) << "the first frame draws it piece by piece";
  EXPECT_EQ(Differing(Frame(*renderer), expected), 0);
  EXPECT_EQ(renderer->panelInsidesMade(), 1u) << "the second one keeps a picture";
  EXPECT_EQ(Differing(Frame(*renderer), expected), 0);
  EXPECT_EQ(renderer->panelInsidesMade(), 1u) << "later ones copy it";

  // Another fort's name, as wide as the first: drawn piece by piece at once, kept again a
  // frame later.
  name->text = "勾股定律";
  const std::vector<Uint8> renamed = PieceByPiece();
  EXPECT_GT(Differing(renamed, expected), 0);
  EXPECT_EQ(Differing(Frame(*renderer), renamed), 0);
  EXPECT_EQ(Differing(Frame(*renderer), renamed), 0);
  EXPECT_EQ(renderer->panelInsidesMade(), 2u);
}

TEST_F(PanelInsidesTest, APanelWhoseTextChangesEveryFrameIsNeverKept) {
  for (int frame = 0; frame < 4; ++frame) {
    name->text = frame % 2 ? "化学" : "勾股定理";
    const std::vector<Uint8> expected = PieceByPiece();
    EXPECT_EQ(Differing(Frame(*renderer), expected), 0) << frame;
  }
  EXPECT_EQ(renderer->panelInsidesMade(), 0u);
}

TEST_F(PanelInsidesTest, APanelWithMoreThanTextsOnItOrATextReachingOutIsDrawnPieceByPiece) {
  struct Case {
    const char* name;
    engine::GameObject& (*add)(engine::GameObject& panel);  // taken off again after the case
  };
  const Case cases[] = {
      {"a text over its frame",
       [](engine::GameObject& p) -> engine::GameObject& { return MakeText(p, "Note", "增长", {0, -125}, {300, 60}, 32); }},
      {"a button on it",
       [](engine::GameObject& p) -> engine::GameObject& {
         return MakeButton(p, "Close", "关", {220, 0}, {80, 60}, nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& added = c.add(*panel);
    const std::vector<Uint8> expected = PieceByPiece();
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Differing(Frame(*renderer), expected), 0) << frame;
    EXPECT_EQ(renderer->panelInsidesMade(), 0u);
    scene.DestroyImmediate(added);
  }
}

}  // namespace
