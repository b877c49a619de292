// The headless battle runner prepares its board the way the menus do: through the battle
// controller, so the map builder plays the battle's mode and the canvas names the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/battle_runner.h"
#include "board/map_scripts.h"
#include "data/local_data.h"
#include "engine/kv_store.h"
#include "engine/save_snapshot.h"
#include "engine/ui.h"
#include "tests/program_run.h"
#include "tests/shipped_data_copy.h"
#include "tests/temp_folder.h"

namespace {
std::string FlowData() { return std::string(XUEBA_FIXTURES_DIR) + "/flow"; }
}  // namespace

TEST(BattleRunner, BuildsTheBoardOfTheBattlesModeAndShowsItsLevel) {
  struct Case { int mode, level, subject; };
  for (const Case& c : {Case{1, 2, 0}, Case{3, 3, 2}}) {
    BattleOptions options;
    options.mode = c.mode;
    options.level = c.level;
    options.subject = c.subject;
    options.dataDir = FlowData();
    BattleRunner runner(options);
    ASSERT_EQ(runner.Begin(), BattleRunner::Result::Running) << runner.refusal();
    auto* map = runner.scene().root().GetComponentInChildren<MapScripts>();
    EXPECT_EQ(map->gamemode, c.mode);
    for (int frame = 0; frame < 600 && map->startup; ++frame) runner.Step();
    ASSERT_FALSE(map->startup);
    EXPECT_EQ(runner.scene().FindDeep("levelText")->GetComponent<engine::Text>()->text,
              "关卡: " + std::to_string(c.level))
        << c.mode;
  }
}

TEST(BattleRunner, SimPlaysTheGreedyBotUnlessToldOtherwise) {
  ShippedDataCopy complete;  // with the flow fixture's level 2 (its level 1 is refused on purpose)
  complete.Write("maps/map2.csv", ReadBytes(FlowData() + "/maps/map2.csv"));
  const std::string data = " --level 2 --max-seconds 300 --data " + complete.path();
  ProgramRun played = RunXueba("sim" + data);
  ProgramRun idle = RunXueba("sim --bot idle" + data);
  EXPECT_NE(played.out.find("result=victory level=2 "), std::string::npos) << played.out;
  EXPECT_NE(idle.out.find("result=defeat level=2 "), std::string::npos) << idle.out;
}

namespace {

struct Progress {
  const char* key;
  int value;
};

// The level named by a result line: "result=victory level=12 battle_seconds=…" -> 12.
int NamedLevel(const std::string& line) {
  const size_t at = line.find(" level=") + 7;
  return std::stoi(line.substr(at, line.find(' ', at) - at));
}

}  // namespace

TEST(BattleRunner, TheLevelItReportsIsTheLevelItBuilt) {
  // A battle on a save plays only what that save has opened; one kept in memory plays any
  // level up to the last, as by a player whose progress has just reached it.
  struct Case {
    bool onSave;
    std::vector<Progress> progress;
    int level;
    bool built;
  };
  const std::vector<Case> cases = {
      {false, {}, 1, true},       {false, {}, 60, true},       {false, {}, 95, true},
      {false, {}, 1001, true},    {false, {}, 1002, false},    {false, {}, 5000, false},
      {true, {}, 1, true},        {true, {}, 10, true},        {true, {}, 11, false},
      {true, {}, 25, false},      {true, {}, 60, false},       {true, {}, 1000, false},
      {true, {{"levelInfo", 25}}, 25, true},                   {true, {{"levelInfo", 60}}, 60, true},
      {true, {{"levelInfo", 60}}, 61, false},                  {true, {{"levelInfo", 40}, {"unlocklevel", 45}}, 45, true},
      {true, {{"levelInfo", 80}}, 71, false},                  {true, {{"levelInfo", 95}}, 95, true},
      {true, {{"levelInfo", 1000}}, 1000, true},               {true, {{"levelInfo", 1000}}, 1001, false},
      {true, {{"levelInfo", 1001}}, 1002, false}};
  const std::string data = XUEBA_ASSETS_DATA_DIR;
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.onSave ? " on a save" : " in memory"));
    engine::MemoryKvStore save;
    for (const Progress& p : c.progress) save.Set(p.key, p.value);
    BattleOptions options;
    options.level = c.level;
    options.dataDir = data;
    BattleRunner runner(options, c.onSave ? &save : nullptr);
    const BattleRunner::Result result = runner.Begin();
    if (!c.built) {
      EXPECT_EQ(result, BattleRunner::Result::Refused);
      EXPECT_FALSE(runner.refusal().empty());
      continue;
    }
    ASSERT_EQ(result, BattleRunner::Result::Running) << runner.refusal();
    const int named = NamedLevel(runner.ResultLine(result));
    EXPECT_EQ(named, c.level);
    auto* map = runner.scene().root().GetComponentInChildren<MapScripts>();
    const std::string file = ReadBytes(data + "/maps/map" + std::to_string(named) + ".csv");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(*map->infoDatas, LocalData::CutLines(file));
  }
}

TEST(BattleRunner, ASaveRefusesAModeOrExamLevelItHasNotOpened) {
  struct Case {
    std::vector<Progress> progress;
    std::string refusal;  // empty: played
  };
  // Exam level 3 of subject 2 in the fixture folder; exams open at campaign level 20, and
  // a subject's levels one by one as its exam progress rises.
  for (const Case& c : {Case{{}, "exam mode is not open in this save"},
                        Case{{{"levelInfo", 19}, {"subjectlevelnum1", 10}}, "exam mode is not open in this save"},
                        Case{{{"levelInfo", 20}, {"subjectlevelnum1", 2}}, "exam level 3 of subject 2 is not open in this save (open up to 2)"},
                        Case{{{"levelInfo", 20}, {"subjectlevelnum1", 3}}, ""}}) {
    engine::MemoryKvStore save;
    for (const Progress& p : c.progress) save.Set(p.key, p.value);
    BattleOptions options;
    options.mode = 3;
    options.level = 3;
    options.subject = 2;
    options.dataDir = FlowData();
    BattleRunner runner(options, &save);
    const BattleRunner::Result result = runner.Begin();
    EXPECT_EQ(result, c.refusal.empty() ? BattleRunner::Result::Running : BattleRunner::Result::Refused) << c.refusal;
    EXPECT_EQ(runner.refusal(), c.refusal);
  }
}

// A new player's save on disk at the first level, the funnel at its first battle started,
// and the options of the battle it plays.
struct NewPlayerSave {
  TempFolder temp;
  engine::RecordingLog log;
  const std::string path = temp / "progress.db";
  std::unique_ptr<engine::SqliteKvStore> store = engine::SqliteKvStore::Open(path, log);
  BattleOptions options;
  NewPlayerSave() {
    options.dataDir = XUEBA_ASSETS_DATA_DIR;
    options.maxSeconds = 300;
    for (auto [key, value] : {std::pair{"levelInfo", 1}, {"editionpoint", 4}, {"newpeoplepoint", 2}})
      if (store) store->Set(key, value);
  }
  // What the file holds, read by another reader; -1 when the key is not there.
  int32_t OnDisk(const std::string& key) const {
    for (const auto& [k, value] : engine::ReadSaveSnapshot(path).entries)
      if (k == key) return value;
    return -1;
  }
};

TEST(BattleRunner, EveryFrameWritesTheSaveInOneCommitAndTheBattlesEndInOne) {
  NewPlayerSave save;
  ASSERT_TRUE(save.store);
  engine::SqliteKvStore& store = *save.store;
  BattleRunner runner(save.options, &store);
  ASSERT_EQ(runner.Begin(), BattleRunner::Result::Running) << runner.refusal();
  // One frame; gives the keys it changed and the commits it made.
  const auto step = [&](BattleRunner::Result& result) {
    const auto before = store.All();
    const uint64_t commits = store.commits();
    result = runner.Step();
    std::vector<std::string> changed;
    for (const auto& [key, value] : store.All())
      if (std::find(before.begin(), before.end(), std::pair{key, value}) == before.end()) changed.push_back(key);
    return std::pair{changed, store.commits() - commits};
  };
  // While the battle runs, a frame that changed something writes it in one commit.
  BattleRunner::Result result = BattleRunner::Result::Running;
  std::vector<std::string> endingKeys;  // what the frames changed from the deciding one on
  uint64_t endingCommits = 0;
  while (result == BattleRunner::Result::Running) {
    auto [changed, commits] = step(result);
    if (result != BattleRunner::Result::Running) {
      endingKeys = changed;
      endingCommits = commits;
    } else {
      EXPECT_EQ(commits, changed.empty() ? 0u : 1u) << runner.frames() << ": " << changed.size();
    }
  }
  ASSERT_EQ(result, BattleRunner::Result::Victory) << runner.frames();
  // The victory moves the funnel; on disk it waits for the rest of the battle's end.
  EXPECT_EQ(endingKeys, std::vector<std::string>{"newpeoplepoint"});
  EXPECT_EQ(save.OnDisk("newpeoplepoint"), 2);
  // The closing camera hands the result on; the battle controller books the progress, and
  // the battle's end reaches the disk in one commit.
  for (int frame = 0; frame < 600; ++frame) {
    auto [changed, commits] = step(result);
    endingKeys.insert(endingKeys.end(), changed.begin(), changed.end());
    endingCommits += commits;
  }
  EXPECT_EQ(endingKeys, (std::vector<std::string>{"newpeoplepoint", "levelInfo"}));
  EXPECT_EQ(endingCommits, 1u);
  EXPECT_EQ(save.OnDisk("newpeoplepoint"), 3);
  EXPECT_EQ(save.OnDisk("levelInfo"), 2);
}

TEST(BattleRunner, AClosingCameraCutShortStillWritesWhatTheVictorySet) {
  enum class Cut { kReplay, kQuit };
  for (Cut cut : {Cut::kReplay, Cut::kQuit}) {
    NewPlayerSave save;
    ASSERT_TRUE(save.store);
    {
      BattleRunner runner(save.options, save.store.get());
      ASSERT_EQ(runner.Begin(), BattleRunner::Result::Running) << runner.refusal();
      BattleRunner::Result result = BattleRunner::Result::Running;
      while (result == BattleRunner::Result::Running) result = runner.Step();
      ASSERT_EQ(result, BattleRunner::Result::Victory);
      runner.Step();
      ASSERT_EQ(save.store->Get("newpeoplepoint"), 3);
      if (cut == Cut::kReplay) {
        runner.scene().root().GetComponentInChildren<MapScripts>()->EndVictoryCamera();
        runner.Step();
        EXPECT_EQ(save.OnDisk("newpeoplepoint"), 3);
      }
    }
    EXPECT_EQ(save.OnDisk("newpeoplepoint"), 3);
    EXPECT_EQ(save.store->Get("levelInfo"), 1) << "the win was not booked";
  }
}
