/*
 * Checks what happens in which frame as a loop steps a scene sixty times a second: the clock,
 * component updates, coroutine sequences and the commit of the key-value store. Sequences run at
 * once up to their first wait and then resume during later frames, for as long as their owner is
 * there, active and enabled. The frame count seen inside the first step is 0 and goes up once that
 * step is over, so the tests compare the counts noted inside a sequence with the number of frames
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sequence_runner.h"
#include "engine/services.h"
#include "temp_folder.h"

using engine::FrameLoop;
using engine::GameObject;
using engine::Scene;
using engine::Sequence;
using engine::Wait;

namespace {

// Notes the frame of every step of its sequence.
struct Timer : engine::Component {
  // Holds repeats + 1 entries once the sequence has finished: one before each wait and one after
  // the last.
  std::vector<uint64_t> marks;
  Sequence Steps(double seconds, int repeats) {
    for (int i = 0; i < repeats; ++i) {
      marks.push_back(scene().frameCount());
      co_await Wait(seconds);
    }
    marks.push_back(scene().frameCount());
  }
};

// What a battle's end books: progress, coins and the funnel step, all in one update.
struct Booking : engine::Component {
  int frame = 0;
  void Update(float) override {
    engine::KvStore& store = *engine::Services::Get().store;
    ++frame;
    // Mixes a read into each write: the last digit of the old value is carried over, so frame 2
    // gives 20 + 10 % 10 = 20 and frame 3 gives 30.
    for (const char* key : {"levelInfo", "CoinGold", "newpeoplepoint"}) store.Set(key, frame * 10 + store.Get(key) % 10);
    // Read back at once, before the frame has committed anything.
    stillPending = store.Get("CoinGold") == frame * 10;
  }
  bool stillPending = false;
};

}  // namespace

TEST(EngineFrameLoop, WhatAFrameSetsInTheStoreIsOneCommitAtItsEnd) {
  TempFolder temp;
  engine::RecordingLog log;
  auto store = engine::SqliteKvStore::Open(temp / "progress.db", log);
  ASSERT_TRUE(store);
  // Copies the current services and swaps only the store, so the others keep working as before.
  engine::Services services = engine::Services::Get();
  services.store = store.get();
  const engine::Services previous = engine::Services::Install(services);
  {
    Scene scene;
    FrameLoop loop(scene);
    auto& booking = scene.CreateObject("Booking").AddComponent<Booking>();
    for (uint64_t frame = 1; frame <= 3; ++frame) {
      loop.Step();
      EXPECT_TRUE(booking.stillPending);
      // Three keys are set in each frame, yet the commits go up by one per frame.
      EXPECT_EQ(store->commits(), frame);
    }
  }
  // The old services go back in before the store is closed, as the installed ones hold a plain
  // pointer to it.
  engine::Services::Install(previous);
  // Closing the store first means the values read next come from the file and not from this
  // store's memory.
  store.reset();
  EXPECT_EQ(engine::SqliteKvStore::Open(temp / "progress.db", log)->All(),
            (std::vector<std::pair<std::string, int32_t>>{{"CoinGold", 30}, {"levelInfo", 30}, {"newpeoplepoint", 30}}));
}

TEST(EngineFrameLoop, StepAdvancesTheClock) {
  Scene scene;
  FrameLoop loop(scene);
  loop.RunFrames(3);
  EXPECT_EQ(scene.frameCount(), 3u);
  loop.RunSeconds(0.2);
  // 3 frames already run plus 0.2 * 60 = 12 makes 15; the full second below adds 60 for 75.
  EXPECT_EQ(scene.frameCount(), 15u);  // 0.2 s is exactly 12 frames
  loop.RunSeconds(1.0);
  EXPECT_EQ(scene.frameCount(), 75u);
  EXPECT_NEAR(scene.time(), 75 / 60.0, 1e-5);
}

TEST(EngineFrameLoop, WaitResumesAfterExactFrameCounts) {
  struct Case { double seconds; uint64_t frames; };
  // 0.2f is slightly more than 0.2 but must not round up to a 13th frame, while 0.21 s is 12.6
  // frames and does round up to 13. A wait of 0 still takes one frame.
  for (auto c : {Case{0.2, 12}, {0.2f, 12}, {0, 1}, {1.0 / 60, 1}, {0.5, 30}, {0.21, 13}, {1.0, 60}}) {
    Scene scene;
    FrameLoop loop(scene);
    Timer& timer = scene.CreateObject("T").AddComponent<Timer>();
    // Started between frames: it resumes in the c.frames-th frame from now.
    timer.StartSequence(timer.Steps(c.seconds, 3));
    // Stops one frame short of the wait, where only the mark made at the start may exist; the next
    // step must add the second.
    loop.RunFrames(static_cast<int>(c.frames) - 1);
    EXPECT_EQ(timer.marks.size(), 1u) << c.seconds;
    loop.Step();
    EXPECT_EQ(timer.marks.size(), 2u) << c.seconds;
    // Suspended inside a frame: it resumes c.frames frames later.
    loop.RunFrames(static_cast<int>(c.frames * 2 + 2));
    // Two waits are left, which take 2 * c.frames frames; the two extra frames would expose any
    // step too many.
    ASSERT_EQ(timer.marks.size(), 4u) << c.seconds;
    // Skips the first gap, which is one smaller: a sequence started before frame 0 with a 12-frame
    // wait resumes in the 12th frame, whose count is 11.
    for (size_t i = 2; i < timer.marks.size(); ++i)
      EXPECT_EQ(timer.marks[i] - timer.marks[i - 1], c.frames) << c.seconds << " step " << i;
    EXPECT_EQ(scene.sequences().size(), 0u);  // finished ones are dropped
  }
}

TEST(EngineFrameLoop, SequenceStartedInUpdateWaitsFromTheNextFrame) {
  struct Starter : Timer {
    void Update(float) override {
      // The flag limits this to frame 0; otherwise each update would start another sequence.
      if (!started) StartSequence(Steps(0.2, 1));
      started = true;
    }
    bool started = false;
  };
  Scene scene;
  FrameLoop loop(scene);
  Starter& s = scene.CreateObject("S").AddComponent<Starter>();
  loop.RunFrames(14);
  ASSERT_EQ(s.marks.size(), 2u);
  EXPECT_EQ(s.marks[0], 0u);   // the body ran at once
  EXPECT_EQ(s.marks[1], 12u);  // suspended in frame 0, resumed in frame 12
}

TEST(EngineFrameLoop, SequencePausesWhileItsOwnerIsInactiveOrDisabled) {
  Scene scene;
  FrameLoop loop(scene);
  GameObject& holder = scene.CreateObject("Holder");
  // The timer sits on a child, so switching off the holder pauses it through its parent.
  Timer& timer = holder.CreateChild("T").AddComponent<Timer>();
  timer.StartSequence(timer.Steps(0.2, 1));
  loop.RunFrames(5);
  holder.SetActive(false);
  loop.RunFrames(30);
  EXPECT_EQ(timer.marks.size(), 1u);
  holder.SetActive(true);
  timer.set_enabled(false);
  loop.RunFrames(30);
  EXPECT_EQ(timer.marks.size(), 1u);
  timer.set_enabled(true);
  // 5 frames before the pauses plus these 6 make 11 of the 12 needed; the 60 paused frames count
  // for nothing.
  loop.RunFrames(6);
  EXPECT_EQ(timer.marks.size(), 1u);
  loop.RunFrames(1);  // 5 + 7 running frames: the wait is over
  EXPECT_EQ(timer.marks.size(), 2u);
}

TEST(EngineFrameLoop, SequenceDiesWithItsOwnerOrWhenStopped) {
  // A frame-local that notes when the coroutine frame is freed.
  struct Flag {
    bool* freed;
    ~Flag() { *freed = true; }
  };
  struct Holder : engine::Component {
    int resumed = 0;
    Sequence Run(bool* freed) {
      // Lives in the coroutine's frame, and the loop below never ends, so its destructor runs only
      // when the suspended sequence is thrown away from outside.
      Flag flag{freed};
      for (;;) {
        co_await Wait(0.1);
        ++resumed;
      }
    }
  };
  for (bool byStop : {false, true}) {
    Scene scene;
    FrameLoop loop(scene);
    GameObject& object = scene.CreateObject("H");
    Holder& holder = object.AddComponent<Holder>();
    bool freed = false;
    holder.StartSequence(holder.Run(&freed));
    // 15 frames with a resume every 6 gives two resumes, in the 6th and 12th frames, and leaves
    // the sequence waiting.
    loop.RunSeconds(0.25);
    EXPECT_EQ(holder.resumed, 2);
    if (byStop) {
      holder.StopAllSequences();
      // Stopping frees the coroutine at once, before any further step; destroying the owner is
      // given two steps to do so.
      EXPECT_TRUE(freed);
      loop.RunSeconds(1);
      EXPECT_EQ(holder.resumed, 2);
    } else {
      scene.Destroy(object);
      loop.Step();
      loop.Step();
      EXPECT_TRUE(freed);
    }
    EXPECT_EQ(scene.sequences().size(), 0u);
  }
}

// The sequence removes the object it runs on, either on the spot or at the frame's end, and must
// then end at its next wait instead of resuming.
TEST(EngineFrameLoop, SequenceMayDestroyItsOwnOwner) {
  struct Suicidal : engine::Component {
    bool immediate = false;
    bool after = false;
    Sequence Run() {
      co_await Wait(0.1);
      if (immediate)
        scene().DestroyImmediate(gameObject());
      else
        scene().Destroy(gameObject());
      // From here on the component is still used after its removal was asked for, even by
      // DestroyImmediate, so its memory and the running coroutine must last until the sequence
      // suspends.
      StopAllSequences();  // stopping itself while it runs is safe too
      after = true;
      co_await Wait(0.1);
      ADD_FAILURE() << "resumed after its owner was gone";
    }
  };
  for (bool immediate : {false, true}) {
    Scene scene;
    FrameLoop loop(scene);
    Suicidal& s = scene.CreateObject("S").AddComponent<Suicidal>();
    s.immediate = immediate;
    s.StartSequence(s.Run());
    // Six frames: the wait ends in the sixth, and the object must be gone by the end of that same
    // step.
    loop.RunSeconds(0.1);
    EXPECT_EQ(scene.root().childCount(), 0u);
    // Thirty frames, far longer than the 6 the second wait would need, so a sequence wrongly kept
    // alive would reach the failure above.
    loop.RunSeconds(0.5);
    EXPECT_EQ(scene.sequences().size(), 0u);
  }
}

TEST(EngineFrameLoop, SequenceStartedWhileAdvancingRunsAtOnceAndResumesLater) {
  struct Chain : engine::Component {
    std::vector<std::string> log;
    Sequence Second() {
      log.push_back("second begins " + std::to_string(scene().frameCount()));
      co_await engine::NextFrame();
      log.push_back("second resumes " + std::to_string(scene().frameCount()));
    }
    Sequence First() {
      co_await engine::NextFrame();
      // Adds a sequence while the runner is going through its sequences. The new one runs to its
      // first wait inside this call, so its line is logged before "first ends".
      StartSequence(Second());
      log.push_back("first ends " + std::to_string(scene().frameCount()));
    }
  };
  Scene scene;
  FrameLoop loop(scene);
  Chain& c = scene.CreateObject("C").AddComponent<Chain>();
  c.StartSequence(c.First());
  loop.RunFrames(3);
  // First was started between frames and resumes in frame 0. Second suspends inside frame 0, so it
  // must wait for frame 1 and not be picked up again in the same pass.
  EXPECT_EQ(c.log, (std::vector<std::string>{"second begins 0", "first ends 0", "second resumes 1"}));
}
