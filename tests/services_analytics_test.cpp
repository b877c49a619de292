/*
 * Runs the analytics helper against recording fakes, first by calling its report methods directly
 * and then by letting a bot win real battles. A new player's progress sits in two stored values,
 * editionpoint and newpeoplepoint. A report looks at the current step, may send an event with id 3
 * and may move the step on, so the order of calls decides what goes out. Won levels travel
 * separately under id 1. Direct tests start from Fresh, while played ones use a FlowGame and read
 * the services it owns.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/bot.h"
#include "data/player_data.h"
#include "engine/services.h"
#include "fresh_state.h"
#include "flow_fixture.h"
#include "services/analytics_help.h"
#include "services/point_data.h"
#include "temp_folder.h"
#include "units/enemy_ai.h"

namespace {

using Record = engine::RecordingAnalytics::Record;

// The lookup keeps its own copy of the map, so it stays valid after the argument is gone. A name
// that is not listed gives nullopt, which a caller can tell from a variable set to nothing.
engine::EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// A started service, as after the battle controller's start-up, unless told otherwise.
struct Fresh {
  // The lookup is replaced before the start, because starting reads the key through it. Nothing
  // from the machine's real environment gets in, and HOME names a folder that should not exist.
  explicit Fresh(bool started = true) {
    help.environment = Environment({{"HOME", "/nonexistent"}});
    if (started) help.initAnalytics();
  }
  FreshGame fresh;  // before the members below take references into it
  engine::FakeServices fakes;
  AnalyticsHelp& help = AnalyticsHelp::GetInstance();
  PointData& points = PointData::GetInstance();
  // Keeps the sending order and leaves out the level events with id 1, so a test can compare the
  // funnel alone.
  std::vector<std::string> FunnelValues() const {
    std::vector<std::string> values;
    for (const Record& r : fakes.analytics.events)
      if (r.id == "3") values.push_back(r.value);
    return values;
  }
};

// Two small campaign maps whose enemy main fort a few drags take.
std::string QuickWinData() { return std::string(XUEBA_FIXTURES_DIR) + "/analytics"; }

// The battle on the board is played by pointer until it is won and the result panel
// offers the next level.
::testing::AssertionResult WinByPointer(FlowGame& g) {
  Bot player(Bot::Kind::Greedy, g.scene());
  // 60 * 120 = 7200 frames, two minutes at 60 frames a second, bound the loop if the bot gets
  // stuck. The bot acts before the step so that the same frame handles its input.
  for (int frame = 0; frame < 60 * 120 && !g.Shown("nextBtn"); ++frame) {
    player.BeforeFrame();
    g.loop().Step();
  }
  if (!g.Shown("nextBtn")) return ::testing::AssertionFailure() << "no victory within two minutes";
  // The button alone is not taken as proof of a win; the recorded outcome must be 2 as well.
  if (SpData::GetInstance().GetEnemyAI()->endWay() != 2) return ::testing::AssertionFailure() << "not a victory";
  return ::testing::AssertionSuccess();
}

}  // namespace

// A report that advances sends 3000 plus the step it reaches. A defeat sends 3100 plus the step
// that would come next, so step 2 gives 3103, and leaves the step for the later victory to move to
// 3.
TEST(Analytics, ANewPlayersFunnelReportsEachStepOnce) {
  Fresh f;
  f.help.ReportStartUp();
  f.help.ReportStartUp();  // a second start changes nothing
  f.help.ReportBattleStarted();
  f.help.ReportBattleStarted();
  f.help.ReportDefeat();  // step 2: 3103, step unchanged
  f.help.ReportVictory();
  f.help.ReportVictory();  // odd step: nothing
  f.help.ReportCampaignMapChosen();
  f.help.ReportCampaignMapChosen();  // even step: nothing
  EXPECT_EQ(f.FunnelValues(), (std::vector<std::string>{"3001", "3002", "3103", "3003", "3004"}));
  EXPECT_EQ(f.fakes.store.Get("newpeoplepoint"), 4);
  EXPECT_EQ(f.fakes.store.Get("editionpoint"), 4);
}

// Choosing a map at the odd step 19 advances to 20 and sends 3020. Step 20 is even, where a
// victory or defeat would otherwise report, yet nothing more goes out.
TEST(Analytics, TheFunnelEndsAtStepTwenty) {
  Fresh f;
  f.fakes.store.Set("editionpoint", 4);
  f.fakes.store.Set("newpeoplepoint", 19);
  f.help.ReportCampaignMapChosen();
  EXPECT_EQ(f.FunnelValues(), (std::vector<std::string>{"3020"}));
  f.help.ReportVictory();
  f.help.ReportDefeat();
  f.help.ReportCampaignMapChosen();
  EXPECT_EQ(f.FunnelValues().size(), 1u);
  EXPECT_EQ(f.points.GetNewPeoplePoint(), 20);
}

TEST(Analytics, DefeatReportsOnlyOnEvenSteps) {
  struct Case { int step; std::vector<std::string> expected; };
  // Step 6 gives 3100 + 7 = 3107 and step 18 gives 3119. Steps 20 and 0 are even too but stay
  // silent: one is the end of the funnel, the other lies before its first step. Each case gets its
  // own Fresh, so no step or event carries over.
  for (const Case& c : {Case{5, {}}, Case{6, {"3107"}}, Case{18, {"3119"}}, Case{20, {}}, Case{0, {}}}) {
    Fresh f;
    f.fakes.store.Set("editionpoint", 4);
    f.fakes.store.Set("newpeoplepoint", c.step);
    f.help.ReportDefeat();
    EXPECT_EQ(f.FunnelValues(), c.expected) << c.step;
    EXPECT_EQ(f.points.GetNewPeoplePoint(), c.step);
  }
}

TEST(Analytics, AReturningPlayerNeverEntersTheFunnel) {
  Fresh f;
  f.fakes.store.Set("levelInfo", 5);
  f.help.ReportStartUp();
  f.help.ReportBattleStarted();
  f.help.ReportVictory();
  EXPECT_TRUE(f.fakes.analytics.events.empty());
  // Find tells a missing key from a stored 0, so this proves that nothing was written at all.
  EXPECT_EQ(f.fakes.store.Find("newpeoplepoint"), std::nullopt);
}

// The stored 3012 becomes step 12 with edition 4. The conversion happens during the start-up
// report and sends no event of its own.
TEST(Analytics, AnOldCombinedStepIsSplitIntoEditionAndStep) {
  Fresh f;
  f.fakes.store.Set("levelInfo", 7);
  f.fakes.store.Set("newpeoplepoint", 3012);
  f.help.ReportStartUp();
  EXPECT_EQ(f.points.GetEditionPoint(), 4);
  EXPECT_EQ(f.points.GetNewPeoplePoint(), 12);
  EXPECT_TRUE(f.fakes.analytics.events.empty());
}

TEST(Analytics, LevelWonSendsTheLevelNumber) {
  Fresh f;
  f.help.ReportLevelWon(7);
  ASSERT_EQ(f.fakes.analytics.events.size(), 1u);
  EXPECT_EQ(f.fakes.analytics.events[0].id, "1");
  EXPECT_EQ(f.fakes.analytics.events[0].value, "7");
}

// The map choice at step 3 must have counted as step 4 by the time of the victory, or 3005 would
// not follow. Finding the level event at index 1, between the two funnel events, shows that
// waiting reports keep one common order across both ids.
TEST(Analytics, ReportsMadeBeforeTheServiceStartsFollowItsStartInOrder) {
  Fresh f(false);
  f.fakes.store.Set("editionpoint", 4);
  f.fakes.store.Set("newpeoplepoint", 3);
  f.help.ReportCampaignMapChosen();
  f.help.ReportLevelWon(1);
  EXPECT_TRUE(f.fakes.analytics.events.empty());
  f.help.initAnalytics();
  f.help.ReportVictory();
  EXPECT_EQ(f.FunnelValues(), (std::vector<std::string>{"3004", "3005"}));
  ASSERT_EQ(f.fakes.analytics.events.size(), 3u);
  EXPECT_EQ(f.fakes.analytics.events[1].id, "1");
}

TEST(Analytics, AppKeyComesFromEnvironmentThenSettingsFileThenTheShippedValue) {
  TempFolder config;
  std::filesystem::create_directories(config / "xueba");
  WriteBytes(config / "xueba/settings.ini", "# player settings\n[analytics]\nanalytics_app_key = 0123456789abcdef01234567\n");
  // Both sources hold a key here and the variable wins. The next call drops the variable and falls
  // back to the file, and the last one points at a folder without a file.
  EXPECT_EQ(AnalyticsAppKey(Environment({{"XDG_CONFIG_HOME", config.path()}, {"XUEBA_ANALYTICS_APP_KEY", "fromenv"}})),
            "fromenv");
  EXPECT_EQ(AnalyticsAppKey(Environment({{"XDG_CONFIG_HOME", config.path()}})), "0123456789abcdef01234567");
  EXPECT_EQ(AnalyticsAppKey(Environment({{"XDG_CONFIG_HOME", config / "none"}})), "5fa8e0948653bbc47e079db6");
}

TEST(Analytics, StartingHandsTheKeyToTheServiceAndNeverToTheLog) {
  Fresh f;
  f.help.environment = Environment({{"XUEBA_ANALYTICS_APP_KEY", "secretkey42"}, {"HOME", "/nonexistent"}});
  // Fresh has already started the service without this key, so the second start must read the
  // environment again.
  f.help.initAnalytics();
  // Gives the loop below at least one event to search, since a new player's start sends 3001.
  f.help.ReportStartUp();
  EXPECT_TRUE(f.fakes.analytics.started);
  EXPECT_EQ(f.fakes.analytics.appKey, "secretkey42");
  EXPECT_EQ(f.fakes.analytics.channel, "TapTap");
  EXPECT_FALSE(f.fakes.log.Contains("secretkey42"));
  for (const Record& r : f.fakes.analytics.events) EXPECT_EQ(r.value.find("secretkey42"), std::string::npos);
}

TEST(Analytics, TheGameReportsANewPlayersFirstBattlesAsTheyArePlayed) {
  FlowGame g(QuickWinData());
  // Reads the recorder anew at each call, so every check sees the full history up to that moment,
  // as id and value joined by a colon.
  auto events = [&] {
    std::vector<std::string> sent;
    for (const Record& r : g.services().analytics.events) sent.push_back(r.id + ":" + r.value);
    return sent;
  };
  g.StartUp();
  EXPECT_EQ(events(), (std::vector<std::string>{"3:3001"})) << "the first map is chosen at step 1: nothing yet";
  g.FinishBuild();
  EXPECT_EQ(events(), (std::vector<std::string>{"3:3001", "3:3002"})) << "the battle started";
  g.Play();
  ASSERT_TRUE(WinByPointer(g));
  // A victory sends its funnel step before the level number.
  EXPECT_EQ(events(), (std::vector<std::string>{"3:3001", "3:3002", "3:3003", "1:1"}));
  ASSERT_TRUE(g.Press("nextBtn"));
  EXPECT_EQ(events(), (std::vector<std::string>{"3:3001", "3:3002", "3:3003", "1:1", "3:3004"})) << "map 2 chosen";
  g.FinishBuild();
  ASSERT_TRUE(WinByPointer(g));
  // The second battle's start adds nothing, because the step is already past 1; only the win moves
  // it from 4 to 5.
  EXPECT_EQ(events(), (std::vector<std::string>{"3:3001", "3:3002", "3:3003", "1:1", "3:3004", "3:3005", "1:2"}));
  EXPECT_EQ(g.store().Get("newpeoplepoint"), 5);
}

TEST(Analytics, AReportMadeWhileTheGameStartsReachesTheServiceOnlyOnceItIsStarted) {
  // A new player who won the first battle and left at the victory panel is at step 3:
  // the next start chooses map 2 before the service is started.
  struct StartFirst : engine::RecordingAnalytics {
    // Notes what arrives too early, then records it as usual, so the later checks on events still
    // work.
    void Event(std::string_view id, std::string_view value) override {
      if (!started) early.push_back(std::string(id) + ":" + std::string(value));
      RecordingAnalytics::Event(id, value);
    }
    std::vector<std::string> early;
  } service;
  FlowGame g(QuickWinData());
  g.store().Set("levelInfo", 2);
  g.store().Set("editionpoint", 4);
  g.store().Set("newpeoplepoint", 3);
  engine::Services withService = engine::Services::Get();
  withService.analytics = &service;
  const engine::Services previous = engine::Services::Install(withService);
  g.StartUp();
  // Restored before the first ASSERT, which can leave the test early and would otherwise keep a
  // pointer to the local recorder installed.
  engine::Services::Install(previous);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(service.early.empty()) << service.early.front();
  ASSERT_EQ(service.events.size(), 1u);
  EXPECT_EQ(service.events[0].value, "3004");
  EXPECT_EQ(service.channel, "TapTap");
}
