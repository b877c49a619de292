// The player's pointer becomes order values; one dispatcher carries them out, so orders fed
// without any pointer make the same battle as the drags that gave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/units_fixture.h"
#include "units/order_dispatcher.h"
#include "units/our_squar.h"

namespace {
// Node numbers are column times 100 plus row, so 400 is column 4, row 0. The names fit level 1; on
// level 5 the player owns fort 2 and sends from it.
constexpr int kOur = 0, kNeutral = 400, kEnemy = 2;

struct Given {
  unsigned long long frame;
  Order order;
};

// Every order the dispatcher of `b` is given, with the frame it was given in.
std::vector<Given>& Listen(UnitsBattle& b, std::vector<Given>& given) {
  OrderDispatcher* dispatcher = OrderDispatcher::Of(b.At(kOur));
  EXPECT_NE(dispatcher, nullptr);
  // The sink keeps references to both arguments, so `given` has to outlive the battle that fills
  // it.
  if (dispatcher) dispatcher->SetSink([&given, &b](const Order& o) { given.push_back({b.scene().frameCount(), o}); });
  return given;
}
}  // namespace

TEST(PlayerOrders, GesturesGiveOrderValues) {
  struct Case {
    const char* gesture;
    int level;
    std::vector<Order> expected;
  };
  const std::vector<Case> cases = {
      {"drag to a neutral fort", 1, {Order::Send(kOur, kNeutral)}},
      {"drag over two own forts", 5, {Order::Send(0, kNeutral), Order::Send(2, kNeutral)}},
      {"release on the source", 1, {}},
      {"quick double tap on a sending fort", 1, {Order::Send(kOur, kEnemy), Order::Stop(kOur)}},
  };
  for (const Case& c : cases) {
    UnitsBattle b(c.level);
    std::vector<Given> given;
    Listen(b, given);
    const std::string gesture = c.gesture;
    if (gesture == "drag to a neutral fort") b.Drag({kOur}, kNeutral);
    if (gesture == "drag over two own forts") b.Drag({0, 2}, kNeutral);
    if (gesture == "release on the source") b.Drag({kOur}, kOur);
    // A stop needs a sending to stop, so the drag comes first and its Send is part of the expected
    // list.
    if (gesture == "quick double tap on a sending fort") {
      b.Drag({kOur}, kEnemy);
      for (int tap = 0; tap < 2; ++tap) {
        b.Press(kOur);
        b.Release(kOur);
      }
    }
    std::vector<Order> orders;
    for (const Given& g : given) orders.push_back(g.order);
    EXPECT_EQ(orders, c.expected) << c.gesture;
  }
}

TEST(PlayerOrders, OrdersFedWithoutThePointerMakeTheSameBattle) {
  std::vector<Given> given;
  std::vector<std::string> dragged;
  {
    UnitsBattle b(5, UnitsBattle::Setup{true});
    Listen(b, given);
    b.Drag({0, 2}, kNeutral);
    b.RunSeconds(4);
    b.Drag({kNeutral}, kEnemy);
    b.RunSeconds(20);
    dragged = b.trace;
  }
  // The first drag gives two orders, one for each own fort, and the second gives one, from fort
  // 400.
  ASSERT_EQ(given.size(), 3u);
  UnitsBattle fed(5, UnitsBattle::Setup{true});
  OrderDispatcher* dispatcher = OrderDispatcher::Of(fed.At(kOur));
  ASSERT_NE(dispatcher, nullptr);
  size_t next = 0;
  const unsigned long long last = given.back().frame + 20 * 60;
  while (fed.scene().frameCount() <= last) {
    // Orders go in before the step, at the frame count they were recorded with, and several orders
    // of one frame go in together. The loop waits for an equal frame, so the list must be in frame
    // order and no recorded frame may be stepped over.
    for (; next < given.size() && given[next].frame == fed.scene().frameCount(); ++next)
      dispatcher->Give(given[next].order);
    fed.Step();
  }
  // The two runs need not end on the same frame, so their common beginning is compared.
  std::vector<std::string> fedTrace(fed.trace.begin(), fed.trace.begin() + std::min(fed.trace.size(), dragged.size()));
  std::vector<std::string> draggedTrace(dragged.begin(), dragged.begin() + fedTrace.size());
  // Two empty or very short traces would match without proving much.
  EXPECT_GT(fedTrace.size(), 20u);
  EXPECT_EQ(fedTrace, draggedTrace);
}

TEST(PlayerOrders, AnOrderOfAFortThatIsNotThePlayersComesToNothing) {
  UnitsBattle b(1);
  EXPECT_FALSE(CarryOutPlayerOrder(Order::Send(kEnemy, kNeutral))) << "an enemy fort";
  EXPECT_FALSE(CarryOutPlayerOrder(Order::Send(kOur, kOur))) << "aimed at itself";
  EXPECT_FALSE(CarryOutPlayerOrder(Order::Send(9999, kNeutral))) << "off the board";
  EXPECT_FALSE(b.At(kOur).GetComponent<OurSquar>()->GetOutSoldier());
  // The same fort does send on a valid order, so the refusals above are not down to a fort that
  // cannot send.
  EXPECT_TRUE(CarryOutPlayerOrder(Order::Send(kOur, kNeutral)));
  EXPECT_TRUE(b.At(kOur).GetComponent<OurSquar>()->GetOutSoldier());
}
