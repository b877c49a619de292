/*
 * Checks the set of service pointers that code reaches through Services::Get(), and the log that
 * writes to a C stream. A FakeServices object points the current set at its own members when it is
 * built and puts the previous set back when it goes out of scope, so fakes can nest in blocks.
 * Calls made through the set are then checked on the fakes' own fields.
 */
#include "engine/services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using engine::FakeServices;
using engine::Services;

namespace {

// Tests the nine pointers for null, so an incomplete default set fails before a call goes through
// it.
bool AllSet(const Services& s) {
  return s.store && s.data && s.random && s.log && s.date && s.vibration && s.audio && s.analytics && s.ads;
}

}  // namespace

TEST(Services, DefaultSetIsCompleteAndUsable) {
  Services& s = Services::Get();
  ASSERT_TRUE(AllSet(s));
  EXPECT_EQ(s.store->Find("never written"), std::nullopt);
  EXPECT_EQ(s.data->ReadText("anything.txt"), std::nullopt);
  const int day = s.date->DayOfMonth();
  EXPECT_TRUE(day >= 1 && day <= 31);
}

TEST(Services, FakeServicesInstallThemselvesAndRestoreThePreviousSet) {
  // A copy keeps the pointers as they are now, whatever the fakes below do to the set behind
  // Get().
  const Services before = Services::Get();
  {
    FakeServices outer("/fixtures", 99);
    Services& s = Services::Get();
    EXPECT_EQ(s.store, &outer.store);
    EXPECT_EQ(s.data, &outer.data);
    EXPECT_EQ(s.random, &outer.random);
    EXPECT_EQ(s.log, &outer.log);
    EXPECT_EQ(s.date, &outer.date);
    EXPECT_EQ(s.vibration, &outer.vibration);
    EXPECT_EQ(s.audio, &outer.audio);
    EXPECT_EQ(s.analytics, &outer.analytics);
    EXPECT_EQ(s.ads, &outer.ads);
    EXPECT_EQ(outer.data.root(), "/fixtures");
    // Two generators with seed 99 give the same first number, so a match shows that the
    // constructor passed the seed on. The fake must not have been drawn from before.
    EXPECT_EQ(s.random->NextU64(), engine::Random(99).NextU64());
    {
      FakeServices inner;
      EXPECT_EQ(Services::Get().store, &inner.store);
      Services::Get().store->Set("level", 3);
      EXPECT_EQ(outer.store.Find("level"), std::nullopt);
    }
    EXPECT_EQ(Services::Get().store, &outer.store);
    EXPECT_EQ(Services::Get().log, &outer.log);
  }
  const Services& after = Services::Get();
  EXPECT_EQ(after.store, before.store);
  EXPECT_EQ(after.log, before.log);
  EXPECT_EQ(after.ads, before.ads);
}

TEST(Services, InstallReturnsThePreviousSet) {
  FakeServices fakes;
  engine::MemoryKvStore other;
  Services replacement = Services::Get();
  replacement.store = &other;
  const Services previous = Services::Install(replacement);
  EXPECT_EQ(previous.store, &fakes.store);
  EXPECT_EQ(Services::Get().store, &other);
  EXPECT_EQ(Services::Get().log, &fakes.log);
  // The swap is undone by hand while `other` is still alive, so the set does not outlast the store
  // it points to.
  Services::Install(previous);
  EXPECT_EQ(Services::Get().store, &fakes.store);
}

TEST(Services, RecordingFakesKeepWhatTheyWereAsked) {
  FakeServices fakes;
  Services& s = Services::Get();
  s.vibration->Vibrate();
  s.audio->PlayMusic("Music/battle", true);
  s.audio->PlaySound("Sound/click");
  s.analytics->Event("level_win", "3");
  s.ads->Preload("reward");
  s.log->Write("first line");
  EXPECT_EQ(fakes.vibration.pulses, 1);
  EXPECT_EQ(fakes.audio.music, "Music/battle");
  EXPECT_TRUE(fakes.audio.looping);
  EXPECT_EQ(fakes.audio.sounds, std::vector<std::string>{"Sound/click"});
  // Stops the test on an empty list, because the next line reads element 0.
  ASSERT_EQ(fakes.analytics.events.size(), 1u);
  EXPECT_EQ(fakes.analytics.events[0].value, "3");
  EXPECT_EQ(fakes.ads.requests, std::vector<std::string>{"reward"});
  EXPECT_TRUE(fakes.log.Contains("first"));
  EXPECT_TRUE(fakes.log.Contains("st li"));
  EXPECT_FALSE(fakes.log.Contains("second"));
}

TEST(StreamLog, WritesEachLineWithANewlineAndFlushes) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  engine::StreamLog log(out);
  log.Write("store opened");
  log.Write("");
  log.Write("学霸");
  // Read through a second descriptor: only flushed bytes are visible there.
  char path[64];
  // Opening the /proc path gives a stream with its own offset, so reading starts at byte 0
  // although writing has moved `out` to the end.
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", fileno(out));
  std::FILE* in = std::fopen(path, "rb");
  ASSERT_NE(in, nullptr);
  std::string text;
  char buffer[256];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
  std::fclose(in);
  std::fclose(out);
  EXPECT_EQ(text, "store opened\n\n学霸\n");

  engine::StreamLog silent(nullptr);
  silent.Write("dropped");  // must not crash
}
