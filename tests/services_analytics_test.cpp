#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/player_data.h"
#include "engine/services.h"
#include "engine/singleton.h"
#include "services/analytics_help.h"
#include "services/point_data.h"
#include "temp_folder.h"

namespace {

using Record = engine::RecordingAnalytics::Record;

// Resets the singletons before the members below take references to them.
struct SingletonReset {
  SingletonReset() { engine::ResetSingletons(); }
  ~SingletonReset() { engine::ResetSingletons(); }
};

struct Fresh {
  SingletonReset reset;
  engine::FakeServices fakes;
  AnalyticsHelp& help = AnalyticsHelp::GetInstance();
  PointData& points = PointData::GetInstance();
  std::vector<std::string> FunnelValues() const {
    std::vector<std::string> values;
    for (const Record& r : fakes.analytics.events)
      if (r.id == "3") values.push_back(r.value);
    return values;
  }
};

engine::EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace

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
  EXPECT_EQ(f.fakes.store.Find("newpeoplepoint"), std::nullopt);
}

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

TEST(Analytics, AppKeyComesFromEnvironmentThenSettingsFileThenTheShippedValue) {
  TempFolder config;
  std::filesystem::create_directories(config / "xueba");
  WriteBytes(config / "xueba/settings.ini", "# player settings\n[analytics]\nanalytics_app_key = 0123456789abcdef01234567\n");
  EXPECT_EQ(AnalyticsAppKey(Environment({{"XDG_CONFIG_HOME", config.path()}, {"XUEBA_ANALYTICS_APP_KEY", "fromenv"}})),
            "fromenv");
  EXPECT_EQ(AnalyticsAppKey(Environment({{"XDG_CONFIG_HOME", config.path()}})), "0123456789abcdef01234567");
  EXPECT_EQ(AnalyticsAppKey(Environment({{"XDG_CONFIG_HOME", config / "none"}})), "5f1c9a73d2e84b06c7a1f39d");
}

TEST(Analytics, StartingHandsTheKeyToTheServiceAndNeverToTheLog) {
  Fresh f;
  f.help.environment = Environment({{"XUEBA_ANALYTICS_APP_KEY", "secretkey42"}, {"HOME", "/nonexistent"}});
  f.help.initAnalytics();
  f.help.ReportStartUp();
  EXPECT_TRUE(f.fakes.analytics.started);
  EXPECT_EQ(f.fakes.analytics.appKey, "secretkey42");
  EXPECT_EQ(f.fakes.analytics.channel, "TapTap");
  EXPECT_FALSE(f.fakes.log.Contains("secretkey42"));
  for (const Record& r : f.fakes.analytics.events) EXPECT_EQ(r.value.find("secretkey42"), std::string::npos);
}
