#include <gtest/gtest.h>

#include "engine/singleton.h"

namespace {
struct Tally : engine::Singleton<Tally> {
  int count = 0;
};
struct Other : engine::Singleton<Other> {
  int value = 7;
};
}  // namespace

TEST(EngineSingleton, ResetGivesFreshInstancesEveryTime) {
  Tally::GetInstance().count = 5;
  Other::GetInstance().value = 9;
  EXPECT_EQ(&Tally::GetInstance(), &Tally::GetInstance());
  engine::ResetSingletons();
  EXPECT_EQ(Tally::GetInstance().count, 0);
  EXPECT_EQ(Other::GetInstance().value, 7);
  // Made again after a reset, registered again without piling up: a second reset works too.
  Tally::GetInstance().count = 3;
  engine::ResetSingletons();
  EXPECT_EQ(Tally::GetInstance().count, 0);
}
