// The headless battle runner prepares its board the way the menus do: through the battle
// controller, so the map builder plays the battle's mode and the canvas names the level.
#include <gtest/gtest.h>

#include <string>

#include "app/battle_runner.h"
#include "board/map_scripts.h"
#include "engine/ui.h"
#include "tests/program_run.h"
#include "tests/shipped_data_copy.h"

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
