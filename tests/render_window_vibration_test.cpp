// The window's vibration without a haptic device: the drawn picture shakes for a tenth of a
// second, board and interface alike, and rests again.
#include "render/window_vibration.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "tests/offscreen_display.h"

namespace {

// Checks the shake first as bare numbers and then on a drawn scene. The first tests step
// NextOffset by hand and look at its size, direction and length. The fixture then puts a plate on
// the board and a panel on the interface, finds the left edge of each by reading back a row of
// pixels, and compares the edges at rest with those in shaken pictures. The two colours differ
// strongly in red and blue, so LeftEdge cannot take one for the other.
constexpr engine::Color kPlateColor{0.9f, 0.2f, 0.2f, 1};
constexpr engine::Color kPanelColor{0.2f, 0.3f, 0.9f, 1};

TEST(WindowVibration, APulseShakesTheNextPicturesForATenthOfASecondThenRests) {
  render::WindowVibration vibration(false);
  ASSERT_FALSE(vibration.rumbles());
  const double frame = engine::kFrameStep;
  const SDL_Point rest = vibration.NextOffset(frame);
  EXPECT_EQ(rest.x, 0);
  EXPECT_EQ(rest.y, 0);
  vibration.Vibrate();
  // No picture has side 0, so the first moved picture passes the alternation check whatever its
  // direction.
  int moved = 0, lastSide = 0;
  // Twelve pictures are twice the expected shake, so one that runs too long shows up in the count.
  for (int picture = 0; picture < 12; ++picture) {
    const SDL_Point at = vibration.NextOffset(frame);
    if (at.x == 0 && at.y == 0) continue;
    ++moved;
    EXPECT_LE(std::abs(at.x), render::WindowVibration::kShakePixels) << picture;
    EXPECT_LE(std::abs(at.y), render::WindowVibration::kShakePixels) << picture;
    // A picture moved only up or down counts as the left side here.
    const int side = at.x > 0 ? 1 : -1;
    EXPECT_NE(side, lastSide) << "this way and that, picture " << picture;
    lastSide = side;
  }
  EXPECT_EQ(moved, 6) << "a tenth of a second at sixty pictures a second";
  const SDL_Point after = vibration.NextOffset(frame);
  EXPECT_EQ(after.x, 0) << "at rest once the shake is over";
}

TEST(WindowVibration, ASlowWindowStillShowsTheShakeOnce) {
  render::WindowVibration vibration(false);
  vibration.Vibrate();
  // One step of 0.5 seconds is longer than the whole shake, yet this picture must still be
  // displaced.
  const SDL_Point first = vibration.NextOffset(0.5);  // the picture after a long stall
  EXPECT_NE(first.x, 0);
  const SDL_Point second = vibration.NextOffset(0.5);
  EXPECT_EQ(second.x, 0);
}

class ShakenPictureTest : public OffscreenBoardTest {
 protected:
  void SetUp() override {
    OffscreenBoardTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // lines below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    // A plate of the board (drawn into the ground layer) and a panel of the interface.
    auto& plate = scene.CreateObject("Plate");
    auto& look = plate.AddComponent<engine::Visual>();
    look.kind = engine::Visual::Kind::Plate;
    look.color = kPlateColor;
    look.size = {2, 0.1f, 2};
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = canvas.CreateChild("Panel");
    panel.AddComponent<engine::RectTransform>().SetCentered({0, 600}, {400, 200});
    panel.AddComponent<engine::Image>().color = kPanelColor;
  }

  // The first column of the row whose pixel shows the colour, or -1.
  int LeftEdge(int row, engine::Color color) {
    SDL_Rect line{0, row, kWidth, 1};
    std::vector<Uint8> rgba(size_t(kWidth) * 4);
    SDL_RenderReadPixels(display->renderer(), &line, SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4);
    for (int x = 0; x < kWidth; ++x) {
      // Allows 6 steps of 255 either way for rounding in the drawing: a channel of 0.2 is 51 and
      // matches 45 to 57.
      auto near = [&](int i, float want) { return std::abs(int(rgba[size_t(x) * 4 + i]) - int(std::lround(want * 255))) <= 6; };
      if (near(0, color.r) && near(1, color.g) && near(2, color.b)) return x;
    }
    return -1;
  }

  int PlateRow() const { return int(camera->WorldToScreenPoint({0, 0, 0}).y); }
  int PanelRow() const {
    const engine::Rect r = scene.Find("Canvas")->Find("Panel")->GetComponent<engine::RectTransform>()->ScreenRect();
    return int(r.y + r.h / 2);
  }
};

TEST_F(ShakenPictureTest, TheBoardAndThePanelsMoveTogetherByTheOffsetAndComeBack) {
  render::WindowVibration vibration(false);
  auto draw = [&] {
    // Lives until the end of the lambda, so it spans the whole Draw call.
    render::ShakenPicture shaken(display->renderer(), &vibration, engine::kFrameStep);
    renderer->Draw(scene);
  };
  draw();
  const int plateAtRest = LeftEdge(PlateRow(), kPlateColor), panelAtRest = LeftEdge(PanelRow(), kPanelColor);
  // Rules out the -1 of a colour not found, and leaves room for the edge to move left without
  // leaving the picture.
  ASSERT_GT(plateAtRest, render::WindowVibration::kShakePixels);
  ASSERT_GT(panelAtRest, render::WindowVibration::kShakePixels);

  vibration.Vibrate();
  render::WindowVibration twin(false);  // the same pulse, to know the offset drawn
  twin.Vibrate();
  // The twin must be asked once for each shaken draw, with the same time step, or its offset
  // belongs to another picture.
  const SDL_Point offset = twin.NextOffset(engine::kFrameStep);
  draw();
  // The row moves with the offset as well, so the same line of the plate is read as at rest.
  EXPECT_EQ(LeftEdge(PlateRow() + offset.y, kPlateColor), plateAtRest + offset.x) << "the board moved";
  EXPECT_EQ(LeftEdge(PanelRow() + offset.y, kPanelColor), panelAtRest + offset.x) << "the interface moved with it";
  // The plate changes colour, so the ground layer is drawn again inside the shaken picture.
  scene.Find("Plate")->GetComponent<engine::Visual>()->color = kPanelColor;
  const SDL_Point next = twin.NextOffset(engine::kFrameStep);
  draw();
  EXPECT_EQ(LeftEdge(PlateRow() + next.y, kPanelColor), plateAtRest + next.x) << "a ground layer drawn meanwhile moves too";

  // With the two above this makes ten pictures since the pulse, past the six that shake.
  for (int picture = 0; picture < 8; ++picture) draw();
  EXPECT_EQ(LeftEdge(PanelRow(), kPanelColor), panelAtRest) << "back at rest";
}

}  // namespace
