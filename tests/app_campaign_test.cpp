/*
 * Plays campaign battles on save files through RunCampaign and compares the printed lines with the
 * values left in the store. The helpers open the SQLite save for one call and close it again, so a
 * later run can continue only from what an earlier one stored. Other tests press buttons in a
 * scene built by hand to get each reason for refusal, and start the built program through a shell
 * to check its analytics file and its option rules. The last one plays fixture maps on a store in
 * memory, where a bad map must stop the run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/button_press.h"
#include "app/campaign_run.h"
#include "app/device_services.h"
#include "engine/input.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "scene/ui_build.h"
#include "temp_folder.h"

namespace {

// An empty why means the run was not stopped. The lines hold one entry per battle and then the
// closing campaign line, so three battles give four.
struct Played {
  std::string why;
  std::vector<std::string> lines;
};

// Plays on the save file, opened for this run only, as the program does.
Played PlayOnSave(const std::string& save, int battles, uint64_t seed = 1) {
  // The switch outlives this call, so it is turned on again after the run; otherwise later tests
  // in the same process would find it off.
  AnalyticsEnabled() = false;
  // Declared before the store that is opened with it, so it is destroyed after the store.
  engine::RecordingLog log;
  auto store = engine::SqliteKvStore::Open(save, log);
  std::ostringstream out;
  Played played;
  played.why = RunCampaign({battles, seed, XUEBA_ASSETS_DATA_DIR}, store.get(), out);
  AnalyticsEnabled() = true;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) played.lines.push_back(line);
  return played;
}

// The store closes when this returns, before PlayOnSave opens the same file.
void Seed(const std::string& save, std::initializer_list<std::pair<const char*, int>> values) {
  engine::RecordingLog log;
  auto store = engine::SqliteKvStore::Open(save, log);
  for (auto [key, value] : values) store->Set(key, value);
}

// The temporary store lives to the end of the full expression, so it is still open while Get reads
// from it.
int Stored(const std::string& save, const char* key) {
  engine::RecordingLog log;
  return engine::SqliteKvStore::Open(save, log)->Get(key);
}

// "battle 2 level=31 result=victory" -> 31 and "victory".
std::pair<int, std::string> LevelAndResult(const std::string& line) {
  const auto level = line.find("level=");
  const auto result = line.find(" result=");
  // The 6 and the 8 skip "level=" and " result=". In the example above these start at 9 and 17, so
  // the number is 17 - 9 - 6 = 2 characters long, "31".
  return {std::stoi(line.substr(level + 6, result - level - 6)), line.substr(result + 8)};
}

}  // namespace

TEST(Campaign, AFreshSaveWinsItsFirstLevelsAndTheNextRunContinues) {
  TempFolder folder;
  const std::string save = folder / "x.db";
  Played first = PlayOnSave(save, 3);
  ASSERT_EQ(first.why, "");
  EXPECT_EQ(first.lines, (std::vector<std::string>{"battle 1 level=1 result=victory", "battle 2 level=2 result=victory",
                                                   "battle 3 level=3 result=victory",
                                                   "campaign levelInfo=4 coins=1400 quizzes=3 gifts=1 cheat1=0 cheat2=0"}));
  // The stored progress is the next level to play: three wins from level 1 leave 4.
  EXPECT_EQ(Stored(save, "levelInfo"), 4);
  EXPECT_EQ(Stored(save, "LevleGiftNum"), 1);
  Played again = PlayOnSave(save, 1);
  ASSERT_EQ(again.why, "");
  ASSERT_EQ(again.lines.size(), 2u);
  // A prefix test: the next run must start at level 4, but may win or lose there. The space after
  // the 4 keeps a level such as 40 from matching.
  EXPECT_EQ(again.lines[0].rfind("battle 1 level=4 ", 0), 0u) << again.lines[0];
}

TEST(Campaign, TheCampaignPlayerPassesBothClassItemGuidesAsAPlayerWould) {
  // Progress 5 and 7 each introduce an item: the player confirms its unlock panel and taps
  // the button the hand points at, which uses the item for free.
  TempFolder folder;
  const std::string save = folder / "x.db";
  // Starting at 5, three battles reach level 7 if the first two are won, so a single run can meet
  // both guides.
  Seed(save, {{"levelInfo", 5}, {"maxlevel", 30}, {"unlocklevel", 10}});
  Played played = PlayOnSave(save, 3);
  ASSERT_EQ(played.why, "");
  ASSERT_EQ(played.lines.size(), 4u);
  EXPECT_NE(played.lines[3].find(" cheat1=3 cheat2=3"), std::string::npos) << played.lines[3];
  for (const char* key : {"CheatUnlock1", "CheatUnlock2"}) EXPECT_EQ(Stored(save, key), 1) << key;
  for (const char* key : {"CheatNum1", "CheatNum2"}) EXPECT_EQ(Stored(save, key), 3) << key;
}

TEST(Campaign, DefeatsRetryTheLevelAndTheEndOfABlockOpensTheNext) {
  // Each battle follows from the one before: a defeat replays, a victory moves on, and
  // winning level 30 leads through the chapter list's reward cover to level 31. Level 30
  // is hard for the bot, so a few seeds are tried until one run wins it.
  bool blockOpened = false;
  // Each seed gets a fresh folder and the same starting values, so a failed try leaves nothing
  // behind for the next.
  for (uint64_t seed : {2, 1, 3, 4, 5, 6}) {
    TempFolder folder;
    const std::string save = folder / "x.db";
    // Every gift taken: the next battle follows the result panel's buttons.
    Seed(save, {{"levelInfo", 30}, {"maxlevel", 30}, {"unlocklevel", 30}, {"LevleGiftNum", 6}});
    Played played = PlayOnSave(save, 4, seed);
    ASSERT_EQ(played.why, "") << seed;
    ASSERT_EQ(played.lines.size(), 5u) << seed;
    // From here on level and result describe the battle before the one being checked. The loop
    // compares first and overwrites them afterwards.
    auto [level, result] = LevelAndResult(played.lines[0]);
    EXPECT_EQ(level, 30);
    int victories = result == "victory" ? 1 : 0;
    for (size_t i = 1; i < 4; ++i) {
      auto [next, nextResult] = LevelAndResult(played.lines[i]);
      EXPECT_EQ(next, result == "victory" ? level + 1 : level) << seed << ": " << played.lines[i];
      // Must run before level is overwritten, since it needs both sides of the step from 30 to 31.
      blockOpened = blockOpened || (level == 30 && next == 31);
      level = next;
      result = nextResult;
      victories += result == "victory" ? 1 : 0;
    }
    // After the loop level and result belong to the fourth battle. If that was level 31 and won,
    // progress is 32; if lost, it stays 31.
    const int progress = result == "victory" ? level + 1 : level;
    // With the gifts already taken, coins come from victories alone: two wins give coins=600 and
    // quizzes=2.
    EXPECT_EQ(played.lines[4], "campaign levelInfo=" + std::to_string(progress) + " coins=" +
                                   std::to_string(300 * victories) + " quizzes=" + std::to_string(victories) +
                                   " gifts=0 cheat1=0 cheat2=0")
        << seed;
    // The upper limit moves from 30 to 50 only once level 30 has been won, so this holds for seeds
    // that never win it as well.
    EXPECT_EQ(Stored(save, "maxlevel"), progress > 30 ? 50 : 30) << seed;
    if (blockOpened) break;
  }
  EXPECT_TRUE(blockOpened) << "no seed let the bot win level 30";
}

TEST(ButtonPress, SaysWhyAButtonCannotBePressed) {
  engine::Scene scene;
  engine::FrameLoop loop(scene);
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>().Stretch();
  int presses = 0;
  engine::GameObject& ok = MakeButton(canvas, "ok", "好", {0, -400}, {300, 120}, [&] { ++presses; });
  engine::GameObject& hidden = MakeButton(canvas, "hidden", "", {0, -200}, {300, 120}, {}, false);
  engine::GameObject& locked = MakeButton(canvas, "locked", "", {0, 0}, {300, 120}, {});
  locked.GetComponent<engine::Button>()->interactable = false;
  engine::GameObject& under = MakeButton(canvas, "under", "", {0, 300}, {300, 120}, [&] { ++presses; });
  // Made after 'under', centred on the same point and larger than it on both sides, so the panel
  // lies over the whole button.
  MakePanel(canvas, "cover", {0, 300}, {600, 300}, menu_colors::kPaper, true);
  engine::GameObject& plain = MakePanel(canvas, "plain", {0, 600}, {100, 100}, menu_colors::kPaper, true);

  EXPECT_EQ(PressButton(scene, loop, nullptr, "gone"), "button 'gone' is missing");
  EXPECT_EQ(PressButton(scene, loop, &hidden, "hidden"), "button 'hidden' is hidden");
  EXPECT_EQ(PressButton(scene, loop, &locked, "locked"), "button 'locked' is not interactive");
  EXPECT_EQ(PressButton(scene, loop, &under, "under"), "button 'under' is covered by 'cover'");
  EXPECT_EQ(PressButton(scene, loop, &plain, "plain"), "'plain' is no button");
  // Both 'ok' and 'under' count their presses, so a zero here shows that the refused press on
  // 'under' never reached its handler.
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(PressButton(scene, loop, &ok, "ok"), "");
  EXPECT_EQ(presses, 1);
  // PressButton has to work although another pointer is still down, so the count must go on to 2.
  scene.input().PointerDown({540, 1500});  // a finger left down by a drag
  loop.Step();
  EXPECT_EQ(PressButton(scene, loop, &ok, "ok"), "");
  EXPECT_EQ(presses, 2);
}

namespace {

// The environment text goes in front of the command, so its settings hold for that one process.
// Error output is joined to normal output, and the exit code is dropped, so callers judge by the
// text alone. If the pipe cannot be opened the result is empty.
std::string RunProgram(const std::string& environment, const std::string& args) {
  const std::string command = environment + " " + std::string(XUEBA_BINARY_DIR) + "/xueba " + args + " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

}  // namespace

TEST(Campaign, TheProgramRecordsAnalyticsUnlessToldNotToAndNeverShowsTheKey) {
  TempFolder folder;
  // State and configuration are sent into the temporary folder, which keeps the run away from the
  // user's own files and tells the test where the events will be written.
  const std::string environment =
      "XDG_STATE_HOME=" + folder.path() + "/state XDG_CONFIG_HOME=" + folder.path() + "/config XUEBA_ANALYTICS_APP_KEY=secretkey42";
  const std::string out = RunProgram(environment, "sim --campaign 1 --data " XUEBA_ASSETS_DATA_DIR);
  EXPECT_NE(out.find("campaign levelInfo=2"), std::string::npos) << out;
  EXPECT_EQ(out.find("secretkey42"), std::string::npos);
  const std::string events = ReadBytes(folder / "state/xueba/analytics.jsonl");
  EXPECT_NE(events.find("\"id\":\"3\",\"value\":\"3001\""), std::string::npos) << events;
  EXPECT_NE(events.find("\"id\":\"1\",\"value\":\"1\""), std::string::npos) << events;
  EXPECT_EQ(events.find("secretkey42"), std::string::npos);

  // The first run's file must go, or the check below would find it even though the second run
  // wrote nothing.
  std::filesystem::remove_all(folder / "state");
  RunProgram(environment, "--no-analytics sim --campaign 1 --data " XUEBA_ASSETS_DATA_DIR);
  EXPECT_FALSE(std::filesystem::exists(folder / "state/xueba/analytics.jsonl"));
}

TEST(Campaign, CampaignAndSingleBattleOptionsDoNotMix) {
  const std::string out = RunProgram("", "sim --campaign 2 --level 5");
  EXPECT_NE(out.find("excludes"), std::string::npos) << out;
}

TEST(Campaign, ARefusedMapStopsTheRunWithTheReason) {
  // In the fixture folder level 1 is malformed, level 2 sound and level 3 missing.
  const std::string data = std::string(XUEBA_FIXTURES_DIR) + "/flow";
  struct Case { int progress, battles; std::string lines, why; };
  for (const Case& c : {Case{1, 1, "", "map refused: maps/map1.csv:5: grid row has 3 fields, the first has 4"},
                        Case{2, 2, "battle 1 level=2 result=victory\n", "map refused: maps/map3.csv:1: no such map file"}}) {
    engine::MemoryKvStore store;
    store.Set("levelInfo", c.progress);
    std::ostringstream out;
    // Lines of battles already played stay in the output, but a stopped run prints no closing
    // campaign line. From progress 2 the output is the one victory, and the reason names map 3.
    EXPECT_EQ(RunCampaign({c.battles, 1, data}, &store, out), c.why) << c.progress;
    EXPECT_EQ(out.str(), c.lines) << c.progress;
  }
}
