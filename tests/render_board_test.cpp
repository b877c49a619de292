// A real board from a fixture map, drawn offscreen: forts show their camps, labels ink.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "board_fixture.h"
#include "tests/sdl_mouse.h"
#include "tests/units_fixture.h"
#include "units/our_squar.h"
#include "render/window_session.h"
#include "engine/camera.h"
#include "engine/visual.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/scene_renderer.h"
#include "scene/board_palette.h"

namespace {

// Checks what the board looks like by reading back the pixels of frames drawn offscreen. A test
// builds a scene from a fixture map, draws it through `Drawn`, projects a world position to a
// pixel with the main camera and judges the colours around it, or compares two frames that differ
// in one thing. The mark test draws nothing and reads the visuals instead, and the last test sends
// mouse events through a window session into a running battle. `Drawn` gives the scene its screen
// size, so it is made before positions are projected.
constexpr int kWidth = 540, kHeight = 960;

// Members are destroyed in reverse order, so the scene renderer, which draws with the display's
// SDL renderer, goes before the display does.
struct Drawn {
  std::unique_ptr<render::Display> display;
  std::unique_ptr<render::SceneRenderer> renderer;
  std::vector<Uint8> pixels;  // RGBA rows of the last frame

  explicit Drawn(engine::Scene& scene) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    display = render::Display::Open({kWidth, kHeight, true}, &error);
    EXPECT_TRUE(display) << error;
    scene.SetScreen(display->DrawableSize());
    renderer = std::make_unique<render::SceneRenderer>(display->renderer(), *render::FindChineseFont(), "assets");
  }
  void Draw(engine::Scene& scene) {
    renderer->Draw(scene);
    // Each call overwrites the last frame, so a test that compares two frames copies `pixels`
    // before drawing again.
    pixels.assign(size_t(kWidth) * kHeight * 4, 0);
    SDL_RenderReadPixels(display->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4);
  }
  SDL_Color At(int x, int y) const {
    const Uint8* p = &pixels[(size_t(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

// Scales the wanted channels from 0..1 to 0..255 and compares each by itself, leaving alpha out. A
// wanted 0.6 becomes 153, so with the tolerance of 8 anything from 145 to 161 passes.
bool Near(SDL_Color got, engine::Color want, int tolerance = 8) {
  auto close = [tolerance](Uint8 g, float w) { return std::abs(int(g) - int(std::lround(w * 255))) <= tolerance; };
  return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

// The result is used directly as column and row of the pixels read back, which holds because the
// scene's screen has the size of the drawing.
engine::Vec2 OnScreen(engine::Scene& scene, const engine::GameObject& object) {
  engine::Vec3 s = scene.mainCamera()->WorldToScreenPoint(object.position());
  return {s.x, s.y};
}

TEST(RenderBoard, EveryFortShowsItsCampColourAtItsCentre) {
  Board board = Board::FromFixture("two_forts.csv");
  Drawn drawn(board.scene());
  drawn.Draw(board.scene());
  int checked = 0;
  for (const char* camp : {"Our", "Enemy1", "Fort"})
    for (engine::GameObject* fort : board.Forts(camp)) {
      auto* cube = fort->GetComponentInChildren<engine::Visual>();
      ASSERT_TRUE(cube) << camp;
      // The box among the fort's direct children carries the camp colour; its position and width
      // give the place to sample.
      engine::Visual* body = nullptr;
      for (engine::GameObject* child : fort->children())
        if (auto* v = child->GetComponent<engine::Visual>(); v && v->kind == engine::Visual::Kind::Box) body = v;
      ASSERT_TRUE(body) << camp;
      // The block's top face, left of the camp mark and the count over its middle.
      engine::Vec2 at = OnScreen(board.scene(), body->gameObject());
      const engine::Vec3 edge = body->gameObject().position() + engine::Vec3{-body->size.x / 2, 0, 0};
      // Half the block's width in screen pixels, measured by projecting its left edge too, so the
      // sample follows the camera's scale. With a half of 20 the columns run from -16 to -12 and
      // the rows from -4 to 4: 45 pixels, of which more than 20 must match.
      const int half = int(at.x - board.scene().mainCamera()->WorldToScreenPoint(edge).x);
      int hits = 0;
      for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -half * 8 / 10; dx <= -half * 6 / 10; ++dx)
          hits += Near(drawn.At(int(at.x) + dx, int(at.y) + dy), body->color);
      EXPECT_GT(hits, 20) << camp << " at " << at.x << "," << at.y;
      ++checked;
    }
  // One fort per camp; without this count a camp with no forts would pass unnoticed.
  EXPECT_EQ(checked, 3);
}

TEST(RenderBoard, ATakenFortOrTileWearsTheMarkOfItsNewCamp) {
  // Colour-blind players read the camp from the mark, so it must change with the camp.
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& fort = board.Fort("Fort");
  engine::GameObject& tile = *board.Tiles("Fort").at(0);
  // Gives the mark of the first direct child with the wanted shape. A missing shape gives -1,
  // which cannot be taken for the neutral mark 0.
  auto markOf = [](engine::GameObject& o, engine::Visual::Kind kind) {
    for (engine::GameObject* child : o.children())
      if (auto* v = child->GetComponent<engine::Visual>(); v && v->kind == kind) return v->mark;
    return -1;
  };
  EXPECT_EQ(markOf(fort, engine::Visual::Kind::Box), 0);
  // The same fort and tile go through all three camps, ending at neutral again, so a mark left
  // over from the camp before would show. The tag is set before each call, since the mark to show
  // depends on it.
  for (auto [tag, mark] : {std::pair{"Our", 1}, {"Enemy2", 3}, {"Fort", 0}}) {
    fort.set_tag(tag);
    Board::Troops(fort).ChangeCamp();
    tile.set_tag(tag);
    Board::Troops(tile).Lighting();
    EXPECT_EQ(markOf(fort, engine::Visual::Kind::Box), mark) << tag;
    EXPECT_EQ(markOf(tile, engine::Visual::Kind::Disc), mark) << tag;
  }
}

TEST(RenderBoard, TroopLabelsPutInkInTheirBoxes) {
  Board board = Board::FromFixture("two_forts.csv");
  Drawn drawn(board.scene());
  engine::GameObject& fort = board.Fort("Our");
  // The first child label that has text; an empty one would leave no ink to find.
  engine::Label* troops = nullptr;
  for (engine::GameObject* child : fort.children())
    if (auto* label = child->GetComponent<engine::Label>(); label && !label->text.empty() && !troops) troops = label;
  ASSERT_TRUE(troops);
  engine::Vec2 at = OnScreen(board.scene(), troops->gameObject());
  drawn.Draw(board.scene());
  std::vector<Uint8> with = drawn.pixels;
  // Only this label changes between the two frames, so pixels that differ around its centre are
  // its ink.
  troops->visible = false;
  drawn.Draw(board.scene());
  int changed = 0;
  for (int y = int(at.y) - 10; y <= int(at.y) + 10; ++y)
    for (int x = int(at.x) - 10; x <= int(at.x) + 10; ++x) {
      // Index of the red byte, the only channel compared. More than 15 of the 21 x 21 = 441 pixels
      // must change by over 40 steps.
      size_t i = (size_t(y) * kWidth + x) * 4;
      changed += std::abs(int(with[i]) - int(drawn.pixels[i])) > 40;
    }
  EXPECT_GT(changed, 15);
}

TEST(RenderBoard, LabelsFollowTheScenesTextSizeFromTheNextFrame) {
  Board board = Board::FromFixture("two_forts.csv");
  Drawn drawn(board.scene());
  // Draws first and then reads the label sizes, so each call reports a frame laid out with the
  // text size set just before it.
  auto sizes = [&] {
    drawn.Draw(board.scene());
    std::vector<int> pixels;
    for (const render::LaidOutLabel& laid : drawn.renderer->laidLabels()) pixels.push_back(laid.pixelSize);
    return pixels;
  };
  const std::vector<int> normal = sizes();
  ASSERT_FALSE(normal.empty());
  board.scene().textSize().large = true;
  const std::vector<int> large = sizes();
  // Sizes are compared by index, which needs the same number of labels in both frames.
  ASSERT_EQ(large.size(), normal.size());
  int grown = 0;
  for (size_t i = 0; i < normal.size(); ++i) {
    EXPECT_GE(large[i], normal[i]) << i;
    // A label may keep its size, but none may shrink and at least one must grow.
    grown += large[i] > normal[i];
  }
  EXPECT_GT(grown, 0);
  board.scene().textSize().large = false;
  EXPECT_EQ(sizes(), normal);
}

TEST(RenderBoard, AWallCellShowsBricksAndAnOpenCellThePaper) {
  Board board = Board::FromFixture("wall_kinds.csv");
  Drawn drawn(board.scene());
  drawn.Draw(board.scene());
  const engine::Vec3 origin = board.grounds().position();
  const engine::Camera& camera = *board.scene().mainCamera();
  // Pixels of the wall's slate and of its paler mortar in the middle of cell (col, row).
  auto bricks = [&](int col, int row) {
    const engine::Vec3 centre = origin + board.map().CellPosition(col, row);
    const engine::Vec3 mid = camera.WorldToScreenPoint(centre);
    // Half the sample's side is what 0.3 world units cover on the screen at this cell; a half of
    // 10 gives a sample of 21 x 21 pixels.
    const int half = int(std::fabs(camera.WorldToScreenPoint(centre + engine::Vec3{0.3f, 0, 0}).x - mid.x));
    int slate = 0, mortar = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) {
        const SDL_Color c = drawn.At(int(mid.x) + dx, int(mid.y) + dy);
        slate += Near(c, board_palette::kWall, 10);
        mortar += c.b > c.r + 8 && c.r > 120 && c.r < 215;  // a pale blue-grey, not the paper
      }
    return std::pair{slate, mortar};
  };
  for (int col : {2, 3}) {  // "0:03" and "0:00"
    const auto [slate, mortar] = bricks(col, 0);
    EXPECT_GT(slate, 100) << col;
    EXPECT_GT(mortar, 10) << col << ": the joints between the bricks show";
  }
  EXPECT_EQ(bricks(1, 0).first, 0) << "the plain 0 is open ground";
}

TEST(RenderBoard, TheLoadingCardShowsWhileTheRowsAreBuilt) {
  Board board = Board::Prepare(ReadFixture("twelve_rows.csv"));
  Drawn drawn(board.scene());
  board.RunSeconds(1.1);  // about half of the rows
  // The build must still be running here, or the frame would hold no card to look at.
  ASSERT_TRUE(board.map().startup);
  drawn.Draw(board.scene());
  const engine::Color card{1, 0.99f, 0.95f, 1}, bar{0.3f, 0.6f, 0.4f, 1};
  // The screen is 540 wide, so k is 0.5. Offsets count from the screen's centre with y downwards:
  // (300, -120) lands on pixel (270 + 150, 480 - 60) = (420, 420), and the bar's left sample
  // (-250, 70) on (145, 515).
  const float k = kWidth / 1080.0f;  // reference pixels to screen pixels
  auto atReference = [&](float x, float y) { return drawn.At(int(kWidth / 2 + x * k), int(kHeight / 2 + y * k)); };
  EXPECT_TRUE(Near(atReference(300, -120), card, 12));
  EXPECT_TRUE(Near(atReference(-250, 70), bar, 12)) << "the bar's left end has filled";
  EXPECT_FALSE(Near(atReference(250, 70), bar, 12)) << "its right end has not";
  board.FinishBuild();
  drawn.Draw(board.scene());
  // A tolerance of 4 instead of 12 lets a board colour close to the card's still count as
  // different.
  EXPECT_FALSE(Near(atReference(300, -120), card, 4));
}

TEST(RenderBoard, AScreenShownWhileTheRowsAreBuiltCoversTheLoadingCard) {
  Board board = Board::Prepare(ReadFixture("twelve_rows.csv"));
  Drawn drawn(board.scene());
  board.RunSeconds(1.1);
  // Once the build is over the card is gone, and the last check would pass without proving that
  // the screen covers it.
  ASSERT_TRUE(board.map().startup);
  engine::GameObject* settings = board.scene().FindDeep("SettingUI");
  ASSERT_TRUE(settings);
  settings->SetActive(true);  // a full-screen shade with its panel
  drawn.Draw(board.scene());
  const engine::Color card{1, 0.99f, 0.95f, 1};
  const float k = kWidth / 1080.0f;
  // The same pixel, (420, 420), where the loading card test finds the card's colour.
  EXPECT_FALSE(Near(drawn.At(int(kWidth / 2 + 300 * k), int(kHeight / 2 - 120 * k)), card, 12))
      << "the loading card shows through the screen over it";
}

TEST(RenderBoard, APressDragReleaseInTheWindowSendsSoldiers) {
  constexpr int kOur = 0, kNeutral = 400;  // nodes of the fixture map
  UnitsBattle battle(1);
  Drawn drawn(battle.scene());
  render::WindowSession session(*drawn.display, battle.scene(), *drawn.renderer);
  session.SyncScreen();
  // Drops the events queued so far, such as those from opening the window, so that only the mouse
  // events pushed below reach the session.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // Events are handled before the battle steps, so a pushed event already counts in the first of
  // the frames.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      session.HandleEvents();
      battle.Step();
    }
  };
  engine::Vec2 from = battle.Screen(kOur), to = battle.Screen(kNeutral);
  drawn.Draw(battle.scene());
  // Taken before the press, as the picture without an arrow.
  std::vector<Uint8> before = drawn.pixels;
  PushMouse(SDL_MOUSEBUTTONDOWN, from);
  frames(2);
  PushMouse(SDL_MOUSEMOTION, to);
  frames(2);
  // While dragging, the arrow runs from the source to the pointer.
  drawn.Draw(battle.scene());
  // Every step along the way has some changed pixels close to the line between the forts.
  int changed = 0;
  // Five points, from 0.3 to 0.7 of the way, keep clear of the forts at both ends. The limit is
  // 0.71 because adding 0.1f repeatedly rounds, and a limit of 0.7 could lose the last point.
  for (float t = 0.3f; t < 0.71f; t += 0.1f) {
    int x = int(from.x + (to.x - from.x) * t), y = int(from.y + (to.y - from.y) * t);
    bool inked = false;
    // Looks up to 25 pixels above and below the straight line and stops at the first changed
    // pixel, so the arrow need not lie exactly on the line.
    for (int dy = -25; dy <= 25 && !inked; ++dy) {
      size_t i = (size_t(y + dy) * kWidth + x) * 4;
      // Red and blue differences are added, so a change in either channel can pass the 40 steps.
      inked = std::abs(int(before[i]) - int(drawn.pixels[i])) + std::abs(int(before[i + 2]) - int(drawn.pixels[i + 2])) > 40;
    }
    changed += inked;
  }
  // One of the five points may miss.
  EXPECT_GE(changed, 4) << "the arrow covers the way";
  PushMouse(SDL_MOUSEBUTTONUP, to);
  frames(1);
  EXPECT_TRUE(battle.At(kOur).GetComponent<OurSquar>()->GetOutSoldier());
  // One frame after the release the fort has only begun to let soldiers out; more than one sending
  // needs further frames.
  frames(60);
  EXPECT_GT(battle.Count("sent"), 1);
}

}  // namespace
