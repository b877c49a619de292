// Going back ten seconds: the battle is played again from its record up to then, the orders
// after it are dropped, and the same orders again give the same battle as without going back.
#include <gtest/gtest.h>

#include <string>

#include "app/rewindable_battle.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "units/order_dispatcher.h"

namespace {

constexpr int kOur = 0, kOwn2 = 2, kNeutral = 400;

// With an empty bot name the player's orders come only from the test, and the huge time limit
// keeps the clock from ending a battle. The fixed seed makes two battles comparable.
BattleOptions FixtureBattle(int mode = 1) {
  BattleOptions options;
  options.level = 5;
  options.mode = mode;
  options.bot = "";
  options.seed = 4;
  options.maxSeconds = 1e6;
  options.dataDir = std::string(XUEBA_FIXTURES_DIR) + "/units";
  return options;
}

// Runs the battle to `frame`, then gives `order` (when it has a source) before that frame.
void At(RewindableBattle& battle, uint64_t frame, const Order* order = nullptr) {
  BattleRunner& runner = battle.runner();
  while (runner.scene().frameCount() < frame) runner.Step();
  // Without an order the call just plays the battle forward to the frame.
  if (!order) return;
  // The order is given between steps, so the runner is made active here for as long as Give takes.
  BattleRunner::Active active(runner);
  runner.scene().root().GetComponentInChildren<OrderDispatcher>()->Give(*order);
}

}  // namespace

// `straight` is the measure: it gets the two orders and never goes back. `back` also gets a
// mistaken order, rewinds past it and then gets the second order at the same frame, so both
// records must agree.
TEST(Rewind, TheSameOrdersAfterGoingBackGiveTheSameBattle) {
  const Order first = Order::Send(kOur, kNeutral), second = Order::Send(kOwn2, kNeutral);
  const Order mistake = Order::Send(kOwn2, kOur);
  RewindableBattle straight(FixtureBattle());
  ASSERT_EQ(straight.Begin(), BattleRunner::Result::Running);
  At(straight, 400, &first);
  At(straight, 1500, &second);
  At(straight, 2400);

  RewindableBattle back(FixtureBattle());
  ASSERT_EQ(back.Begin(), BattleRunner::Result::Running);
  At(back, 400, &first);
  At(back, 1400, &mistake);
  At(back, 1800);
  // At 60 frames a second ten seconds are 600 frames, so 1800 goes back to 1200. The order of
  // frame 400 stays and the mistake of frame 1400 goes.
  ASSERT_TRUE(back.Rewind());
  EXPECT_EQ(back.runner().scene().frameCount(), 1200u);
  ASSERT_EQ(back.record().steps.size(), 1u) << "the mistake after frame 1200 is dropped";
  At(back, 1500, &second);
  At(back, 2400);

  ASSERT_EQ(back.record().steps.size(), straight.record().steps.size());
  for (size_t i = 0; i < straight.record().steps.size(); ++i) {
    EXPECT_EQ(back.record().steps[i].frame, straight.record().steps[i].frame);
    EXPECT_EQ(back.record().steps[i].order, straight.record().steps[i].order);
  }
  // The hashes compare the state of the battle along the way, not just the orders given. Equal
  // sizes are asserted first because the loop indexes both lists.
  ASSERT_EQ(back.record().checks.size(), straight.record().checks.size());
  for (size_t i = 0; i < straight.record().checks.size(); ++i)
    EXPECT_EQ(back.record().checks[i].hash, straight.record().checks[i].hash) << straight.record().checks[i].frame;
  EXPECT_EQ(back.rewinds(), 1);
}

TEST(Rewind, ABattleGoesBackThreeTimesUnlessTheSettingLiftsTheLimit) {
  struct Case {
    int mode;
    bool unlimited;
    int allowed;
  };
  // Mode 2 has the same limit of three as mode 1; with the limit lifted all five attempts succeed.
  for (auto c : {Case{1, false, 3}, Case{1, true, 5}, Case{2, false, 3}}) {
    RewindableBattle battle(FixtureBattle(c.mode), c.unlimited);
    ASSERT_EQ(battle.Begin(), BattleRunner::Result::Running);
    int done = 0;
    for (int i = 0; i < 5; ++i) {
      // 700 frames are more than the 600 a rewind takes back, so an attempt is refused because of
      // the limit and not for want of played time.
      At(battle, battle.runner().scene().frameCount() + 700);
      done += battle.Rewind();
    }
    EXPECT_EQ(done, c.allowed) << c.mode << (c.unlimited ? " unlimited" : "");
  }
}

TEST(Rewind, EarlyInTheBattleItGoesBackToTheStart) {
  RewindableBattle battle(FixtureBattle());
  ASSERT_EQ(battle.Begin(), BattleRunner::Result::Running);
  At(battle, 250);
  // Only 250 frames have been played, fewer than 600, so the rewind stops at frame 0 and still
  // counts as done.
  ASSERT_TRUE(battle.Rewind());
  EXPECT_EQ(battle.runner().scene().frameCount(), 0u);
}

TEST(Rewind, TheServicesInUseBeforeTheBattleAreBackOnceItGoes) {
  // A copy, so that what the battle installs later cannot change the values compared at the end.
  const engine::Services before = engine::Services::Get();
  {
    RewindableBattle battle(FixtureBattle());
    ASSERT_EQ(battle.Begin(), BattleRunner::Result::Running);
    At(battle, 700);
    // The rewind is part of the test because playing the battle again must not lose track of the
    // services to put back.
    ASSERT_TRUE(battle.Rewind());
    At(battle, 800);
  }
  const engine::Services& after = engine::Services::Get();
  // Pointers are compared: the very same objects must be in use again once the battle is
  // destroyed, not just equal ones.
  EXPECT_EQ(after.store, before.store);
  EXPECT_EQ(after.random, before.random);
  EXPECT_EQ(after.log, before.log);
}
