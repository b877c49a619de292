// The send share: a sending of half or a quarter stops once that share of the fort's troops
// at the press has left; all of them (the default) runs until the troops run low.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/num_change.h"
#include "tests/trace_reading.h"
#include "tests/units_fixture.h"
#include "units/order_dispatcher.h"
#include "units/our_squar.h"

namespace {
constexpr int kOur = 0, kNeutral = 400;

}  // namespace

TEST(SendShare, ASendingStopsOnceItsShareOfTheTroopsAtThePressHasLeft) {
  for (const int percent : {100, 50, 25}) {
    UnitsBattle b(1);
    b.scene().sendShare().Set(percent);
    const int atPress = b.Fort(kOur).GetNum();
    b.Drag({kOur}, kNeutral);
    auto* squad = b.At(kOur).GetComponent<OurSquar>();
    ASSERT_TRUE(squad->GetOutSoldier()) << percent;
    for (int frame = 0; frame < 20 * 60 && squad->GetOutSoldier(); ++frame) b.Step();
    EXPECT_FALSE(squad->GetOutSoldier()) << percent;
    const int sent = SoldiersSent(b.SentFrom(kOur)), share = atPress * percent / 100;
    if (percent == 100) {
      EXPECT_GE(sent, atPress - 2) << "all runs until the troops run low, of " << atPress;
    } else {
      // The last wave may take a few rows past the share, never a wave more.
      EXPECT_GE(sent, share) << percent << "% of " << atPress;
      EXPECT_LE(sent, share + 9) << percent << "% of " << atPress;
    }
  }
}

TEST(SendShare, TheShareIsSetOnlyToAllHalfOrAQuarterAndCyclesDownward) {
  engine::SendShare share;
  EXPECT_EQ(share.percent, 100);
  share.Set(33);
  EXPECT_EQ(share.percent, 100);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    share.Cycle();
    seen.push_back(share.percent);
  }
  EXPECT_EQ(seen, (std::vector<int>{50, 25, 100, 50}));
}

TEST(SendShare, TheSharePickedBeforeADragGoesIntoItsOrder) {
  UnitsBattle b(1);
  std::vector<Order> given;
  OrderDispatcher::Of(b.At(kOur))->SetSink([&given](const Order& o) { given.push_back(o); });
  b.scene().sendShare().Set(25);
  b.Drag({kOur}, kNeutral);
  EXPECT_EQ(given, (std::vector<Order>{Order::Send(kOur, kNeutral, 25)}));
}
