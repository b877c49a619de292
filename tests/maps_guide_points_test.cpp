// The first five campaign maps put their forts where the tutorial's hand works: it presses
// on the player's main fort and slides to a fort to take, as the board camera shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/game_data.h"
#include "engine/data_folder.h"
#include "meta/guide.h"
#include "tests/board_fixture.h"

namespace {

// The hand sits between two cells at worst: the fort it shows must be the nearest by a clear
// margin, and no farther than the corner of its own back plate.
constexpr float kReach = 0.75f;
constexpr float kMargin = 0.3f;

struct Shown {
  engine::GameObject* object = nullptr;
  float distance = std::numeric_limits<float>::max();
  float nextDistance = std::numeric_limits<float>::max();
  bool onScreen = false;
};

// What the hand at a guide point shows: the fort or tile nearest to where the view ray
// through the hand meets the board.
Shown UnderHand(Board& board, engine::Vec3 guide) {
  Shown shown;
  const engine::Camera& camera = *board.scene().mainCamera();
  const engine::Vec3 screen = camera.WorldToScreenPoint(guide);
  const engine::ScreenSize size = board.scene().screen();
  shown.onScreen = screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(size.width) &&
                   screen.y <= static_cast<float>(size.height);
  const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
  const engine::Vec3 onBoard = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
  for (engine::GameObject* object : board.grounds().children()) {
    const engine::Vec3 at = object->position();
    const float distance = std::hypot(at.x - onBoard.x, at.z - onBoard.z);
    if (distance < shown.distance) {
      shown.nextDistance = shown.distance;
      shown.distance = distance;
      shown.object = object;
    } else {
      shown.nextDistance = std::min(shown.nextDistance, distance);
    }
  }
  return shown;
}

}  // namespace

TEST(GuidePoints, HandPressesThePlayersMainFortAndSlidesToAFortToTake) {
  engine::DataFolder shipped(XUEBA_ASSETS_DATA_DIR);
  for (int level = 1; level <= 5; ++level) {
    const auto points = Guide::GuidePoints(level);
    ASSERT_TRUE(points) << level;
    const struct {
      int level;
      engine::Vec3 press, slide;
    } guide{level, points->first, points->second};
    BoardOptions options;
    options.level = guide.level;
    Board board = Board::FromText(shipped.ReadText("maps/map" + std::to_string(guide.level) + ".csv").value_or(""), options);
    engine::GameObject* ourMain = GameData::GetInstance().GetFatherCity(1);
    ASSERT_NE(ourMain, nullptr) << guide.level;
    ASSERT_TRUE(ourMain->CompareTag("Our")) << guide.level;

    const Shown press = UnderHand(board, guide.press);
    EXPECT_TRUE(press.onScreen) << guide.level;
    EXPECT_EQ(press.object, ourMain) << guide.level << ": the hand presses on the player's main fort";
    EXPECT_LE(press.distance, kReach) << guide.level;
    EXPECT_GE(press.nextDistance - press.distance, kMargin) << guide.level << ": another fort is as near";

    const Shown slide = UnderHand(board, guide.slide);
    ASSERT_NE(slide.object, nullptr) << guide.level;
    EXPECT_TRUE(slide.onScreen) << guide.level;
    EXPECT_EQ(slide.object->name(), "Fort") << guide.level << ": the hand slides to a main fort";
    EXPECT_FALSE(slide.object->CompareTag("Our")) << guide.level << ": ... that the player does not hold";
    EXPECT_LE(slide.distance, kReach) << guide.level;
    EXPECT_GE(slide.nextDistance - slide.distance, kMargin) << guide.level << ": another fort is as near";
  }
}
