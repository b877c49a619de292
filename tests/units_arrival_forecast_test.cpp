// The arrival forecast of a drag: a forward run of the target fort's timeline, checked
// against its own rules and against what battles really bring.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/num_change.h"
#include "tests/units_fixture.h"
#include "units/arrival_forecast.h"
#include "units/our_squar.h"

namespace {
constexpr int kOur = 0, kNeutral = 400, kEnemy = 2;
// A forecast leaves out clashes on the way and the growth of a fort after it falls.
constexpr int kTolerance = 3;
}  // namespace

// The sign of an outcome tells the owner: a positive number is what we would hold in the fort, a
// negative one what another side would still have there.
TEST(ArrivalForecast, TheTimelineGrowsTakesAndReinforces) {
  struct Case {
    const char* what;
    ForecastFort fort;
    std::vector<ForecastArrival> arrivals;
    int expected;
  };
  // Each fort lists its camp, troops, growth and limit; each arrival its time, camp and soldiers.
  // Growing by 2 for 3 seconds turns 10 into 16, so 14 attackers leave -2; with a limit of 12 the
  // same attack leaves 2. When Enemy1 takes a fort of 4 with 6, it holds 2, and our 5 then win
  // with 3.
  const std::vector<Case> cases = {
      {"short of a fort that does not grow", {"Fort", 10, 0, 50}, {{1, "Our", 7}}, -3},
      {"taken with some to spare", {"Fort", 10, 0, 50}, {{1, "Our", 14}}, 4},
      {"growth before the arrival counts", {"Enemy1", 10, 2, 50}, {{3, "Our", 14}}, -2},
      {"growth stops at the limit", {"Enemy1", 10, 2, 12}, {{3, "Our", 14}}, 2},
      {"own soldiers on their way come in first", {"Fort", 10, 0, 50}, {{2, "Our", 8}, {1, "Our", 5}}, 3},
      {"another camp takes it before us", {"Fort", 4, 0, 50}, {{1, "Enemy1", 6}, {2, "Our", 5}}, 3},
      {"another camp's soldiers after us retake it", {"Fort", 4, 0, 50}, {{1, "Our", 6}, {2, "Enemy1", 5}}, -3},
      {"an own fort is reinforced", {"Our", 5, 0, 50}, {{1, "Our", 6}}, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(ForecastOutcome(c.fort, c.arrivals, "Our"), c.expected) << c.what;
}

TEST(ArrivalForecast, MatchesWhatTheFixtureBattlesBring) {
  struct Case {
    const char* what;
    int target, share;
  };
  const std::vector<Case> cases = {
      {"all to the neutral fort", kNeutral, 100},
      {"a quarter to the neutral fort", kNeutral, 25},
      {"all to the enemy", kEnemy, 100},
      {"half to the enemy", kEnemy, 50},
  };
  for (const Case& c : cases) {
    UnitsBattle b(1);
    b.scene().sendShare().Set(c.share);
    // The forecast has to be made before the drag, while the source fort still has all the troops
    // the share is taken from.
    const std::optional<int> forecast = ForecastSend(b.At(kOur), b.At(c.target), c.share);
    ASSERT_TRUE(forecast) << c.what;
    b.Drag({kOur}, c.target);
    auto* squad = b.At(kOur).GetComponent<OurSquar>();
    // Runs until the fort has stopped sending and nobody is walking to the target any more; the
    // cap of 3600 frames, one minute, keeps a stuck battle from hanging the test.
    for (int frame = 0; frame < 60 * 60 && (squad->GetOutSoldier() || !SoldiersOnTheirWay(b.At(c.target)).empty());
         ++frame)
      b.Step();
    b.Step();
    engine::GameObject& target = b.At(c.target);
    const int held = target.GetComponent<NumChange>()->GetNum();
    // Brings the real result into the forecast's form, where troops held by anyone but the player
    // count as negative.
    const int outcome = target.tag() == "Our" ? held : -held;
    EXPECT_LE(std::abs(*forecast - outcome), kTolerance)
        << c.what << ": forecast " << *forecast << ", came " << outcome;
  }
}
