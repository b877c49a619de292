/*
 * Checks how a type's current object is set, looked up and put back. An owner enters a group of
 * objects, which GetInstance then answers, and leaving restores what was current before. Current
 * does the same job for one type through Install and Clear, with a separate slot for each thread.
 */
#include "engine/singleton.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
struct Tally : engine::Singleton<Tally> {
  int count = 0;
};
struct Other : engine::Singleton<Other> {
  int value = 7;
};
using Both = engine::CurrentSet<Tally, Other>;
}  // namespace

TEST(EngineSingleton, GetInstanceAnswersTheObjectItsOwnerMadeCurrent) {
  Tally first, second;
  Other other;
  Both owner;
  owner.Enter(first, other);
  EXPECT_EQ(&Tally::GetInstance(), &first);
  EXPECT_EQ(&Other::GetInstance(), &other);
  {
    Both inner;
    inner.Enter(second, other);
    EXPECT_EQ(&Tally::GetInstance(), &second);
    inner.Leave();
  }
  EXPECT_EQ(&Tally::GetInstance(), &first) << "leaving puts back what was current before";
  owner.Leave();
  EXPECT_EQ(engine::Current<Tally>::Get(), nullptr);
}

TEST(EngineSingleton, NestedEntersOfOneOwnerLeaveOnlyAtTheOutermost) {
  Tally tally;
  Other other;
  Both owner;
  owner.Enter(tally, other);
  // The second enter only deepens the nesting, so it takes two leaves to clear the slot.
  owner.Enter(tally, other);
  owner.Leave();
  EXPECT_EQ(engine::Current<Tally>::Get(), &tally);
  owner.Leave();
  EXPECT_EQ(engine::Current<Tally>::Get(), nullptr);
}

TEST(EngineSingleton, AnOwnerThatGoesIsCurrentNoMore) {
  Other other;
  Both owner;
  {
    Tally gone;
    owner.Enter(gone, other);
    // Forget stands in for Leave here and must run while `gone` still exists, or the slot would
    // keep a dangling pointer.
    owner.Forget(gone, other);
  }
  EXPECT_EQ(engine::Current<Tally>::Get(), nullptr);
  EXPECT_EQ(engine::Current<Other>::Get(), nullptr);
}

TEST(EngineSingleton, EachThreadSeesItsOwnCurrentObject) {
  Tally mine;
  mine.count = 1;
  engine::Current<Tally>::Install(&mine);
  // Starts non-null, so a null afterwards proves that the thread stored what it saw.
  Tally* seenThere = &mine;
  std::thread other([&seenThere] {
    seenThere = engine::Current<Tally>::Get();
    Tally theirs;
    engine::Current<Tally>::Install(&theirs);
    Tally::GetInstance().count = 5;
    engine::Current<Tally>::Clear(&theirs);
  });
  other.join();
  EXPECT_EQ(seenThere, nullptr) << "nothing is current on a new thread";
  EXPECT_EQ(&Tally::GetInstance(), &mine);
  EXPECT_EQ(mine.count, 1);
  engine::Current<Tally>::Clear(&mine);
}
