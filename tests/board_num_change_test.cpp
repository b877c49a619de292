/*
 * Checks how troop counts on a small board start, grow, fall and change camp, and how captured
 * tiles, skills and boss damage alter them. Most tests build a new board from the same fixture,
 * overwrite a fort's figures, then run frames or send a soldier and read the count and the tag,
 * which names the owning camp. Skill, boss and game figures live in shared singletons, so a test
 * sets them before the step that is to use them.
 */
#include "board/num_change.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "board/node_manager.h"
#include "board_fixture.h"
#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/skill_data.h"
#include "engine/visual.h"

namespace {

// The cell must hold an object that carries a NumChange, since both lookups are dereferenced at
// once.
NumChange& At(int x, int y) { return *NodeManager::GetInstance().GetCube(x, y)->GetComponent<NumChange>(); }

// A soldier of `sender`'s camp arriving at `target` with `strength` troops.
void Arrive(Board& board, engine::GameObject& sender, NumChange& target, int strength, std::string tag = "") {
  // The soldier is tied to its sending fort, because the attributes of that fort decide the
  // capture bonus.
  engine::GameObject& soldier = board.scene().CreateObject("Soldier", &sender);
  soldier.set_tag(tag.empty() ? sender.tag() : tag);
  target.SoidCome(soldier.tag(), soldier, strength);
  // Removed by hand so that no stray soldier is left on the board for later frames or arrivals.
  board.scene().DestroyImmediate(soldier);
}

TEST(NumChange, EveryFortStartsFull) {
  Board board = Board::FromFixture("two_forts.csv");
  for (engine::GameObject* object : board.grounds().children()) {
    const NumChange& fort = Board::Troops(*object);
    EXPECT_EQ(fort.nums, static_cast<int>(fort.numLimit)) << object->name() << " " << object->tag();
  }
  EXPECT_EQ(Board::Troops(board.Fort("Our")).nums, 30);
  EXPECT_EQ(Board::Troops(board.Fort("Fort")).nums, 20);
  // Tiles: a quarter of the neutral limit plus 1 to 4.
  for (engine::GameObject* tile : board.Tiles("Fort")) EXPECT_GE(Board::Troops(*tile).nums, 6);
}

TEST(NumChange, GrowthGivesWholeTroopsWhateverTheFrameTimes) {
  struct Case { float dt; int frames; };
  // Each case covers two seconds, so 2.5 troops a second must give 5. At 1/60 s a frame grows only
  // about 0.04 of a troop, so fractions have to carry over; the single 2 s frame has to give all
  // five at once.
  for (auto c : {Case{1.0f / 60, 120}, {1.0f / 30, 60}, {0.5f, 4}, {0.1f, 20}, {0.25f, 8}, {2.0f, 1}}) {
    Board board = Board::FromFixture("two_forts.csv");
    NumChange& fort = Board::Troops(board.Fort("Our"));
    fort.riseSpeed = 2.5f;
    // A high limit keeps the cap from hiding a growth error.
    fort.numLimit = 1000;
    fort.nums = 0;
    board.RunFrames(c.frames, c.dt);
    EXPECT_EQ(fort.nums, 5) << c.dt;
    EXPECT_EQ(fort.gameObject().Find("NumText")->GetComponent<engine::Label>()->text, "5");
  }
}

TEST(NumChange, GrowthStopsAtTheLimitAndWhilePaused) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& fort = Board::Troops(board.Fort("Our"));
  // The limit is reached after one second; the other two must add nothing.
  fort.nums = 28;  // limit 30, growth 2 per second
  board.RunSeconds(3);
  EXPECT_EQ(fort.nums, 30);
  // Growth and friendly arrivals follow different rules: growth stops at 30, an arrival adds in
  // full to 35, and later growth neither raises nor trims that surplus.
  Arrive(board, board.Fort("Our"), fort, 5);  // reinforcement passes the limit
  EXPECT_EQ(fort.nums, 35);
  board.RunSeconds(3);
  EXPECT_EQ(fort.nums, 35);
  fort.nums = 10;
  GameData::GetInstance().isstop = true;
  board.RunSeconds(3);
  EXPECT_EQ(fort.nums, 10);
  GameData::GetInstance().isstop = false;
  // One second adds 2. Had the three paused seconds been saved up, the count would be 18 and not
  // 12.
  board.RunSeconds(1);
  EXPECT_EQ(fort.nums, 12);
}

TEST(NumChange, StoppedFortBanksNoGrowthTime) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& fort = Board::Troops(board.Fort("Our"));
  fort.nums = 0;
  fort.riseSpeed = 0;
  // Banked time would be worth 30 s * 2 = 60 troops once the speed returns, enough to fill the
  // fort in a single frame.
  board.RunSeconds(30);
  EXPECT_EQ(fort.nums, 0);
  fort.riseSpeed = 2;
  board.RunFrames(1);
  EXPECT_LE(fort.nums, 1);
  board.RunSeconds(1);
  EXPECT_EQ(fort.nums, 2);
}

TEST(NumChange, AChangeOfSpeedKeepsTheTroopFractionGrownNotTheSeconds) {
  struct Case {
    const char* how;
    float from, to;
    int before;  // frames at the first speed, growing 0.99 or 0.83 of a troop
    int frames;  // then frames at the second speed
    int grown;
  };
  const auto direct = [](NumChange& fort, float speed) { fort.riseSpeed = speed; };
  // ChangeRoadAddSpeed takes a difference, not a new speed, so the current speed is subtracted to
  // reach the same target as the direct write.
  const auto bySkill = [](NumChange& fort, float speed) { fort.ChangeRoadAddSpeed(speed - fort.riseSpeed); };
  for (const auto& change : {std::function<void(NumChange&, float)>(direct), std::function<void(NumChange&, float)>(bySkill)})
    for (const Case& c : {Case{"slow to fast, one frame", 0.1f, 10, 594, 1, 1},
                          Case{"slow to fast, one second more", 0.1f, 10, 594, 61, 11},
                          Case{"fast to slow, half a second", 10, 0.1f, 5, 30, 0},
                          Case{"fast to slow, the rest of the troop", 10, 0.1f, 5, 101, 1}}) {
      Board board = Board::FromFixture("two_forts.csv");
      NumChange& fort = Board::Troops(board.Fort("Our"));
      fort.numLimit = 1000;
      fort.nums = 0;
      change(fort, c.from);
      board.RunFrames(c.before);
      // No whole troop may exist yet, so that the final count tests only the fraction carried
      // across the change. From slow to fast, 594 frames of 1/60 s at 0.1 grow 0.99, and one frame
      // at 10 adds 0.17, giving 1 troop. Carrying the 9.9 seconds instead would give 99. From fast
      // to slow, 0.83 plus 30 frames at 0.1 is 0.88, still 0 troops, and 101 frames just pass 1.
      ASSERT_EQ(fort.nums, 0) << c.how;
      change(fort, c.to);
      board.RunFrames(c.frames);
      EXPECT_EQ(fort.nums, c.grown) << c.how;
    }
}

TEST(NumChange, FiguresPastAnyTroopCountAreHeldToTheMost) {
  struct Case { double figure; int troops; };
  // Fractions are cut toward zero, and figures beyond either end are held to plus or minus
  // kMaxTroops. The range has to be checked before the conversion, because casting an out-of-range
  // or NaN double to int is undefined in C++.
  for (const Case& c : {Case{29.9, 29}, {-2.7, -2}, {3e9, NumChange::kMaxTroops}, {-3e9, -NumChange::kMaxTroops},
                        {1e300, NumChange::kMaxTroops}, {std::nan(""), 0}})
    EXPECT_EQ(NumChange::TroopsOf(c.figure), c.troops) << c.figure;

  Board board = Board::FromFixture("two_forts.csv");
  NumChange& fort = Board::Troops(board.Fort("Our"));
  GameData::GetInstance().SetOneRise(2.0f, 1, 3e9f);
  fort.Start();  // a fort that starts full of a limit past any count
  EXPECT_EQ(fort.nums, NumChange::kMaxTroops);
  fort.nums = 0;
  fort.AddNum(2000000000, false);
  EXPECT_EQ(fort.nums, NumChange::kMaxTroops);
  // However fast the growth, one frame is one sum, and the count never passes the most.
  fort.nums = 0;
  // One frame at this speed grows about 1.7e13 troops, far beyond an int, so the sum must be held
  // to the most before it becomes a count.
  fort.riseSpeed = 1e15f;
  board.RunFrames(3);
  EXPECT_EQ(fort.nums, NumChange::kMaxTroops);
}

TEST(NumChange, AFortBelowZeroTroopsIsLeftAloneByHostileArrivals) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& target = Board::Troops(board.Fort("Fort"));
  // Below zero, neither a hostile soldier nor CheatCome changes the count or the tag. A friendly
  // arrival is still plain addition: -3 + 5 = 2.
  target.nums = -3;
  Arrive(board, board.Fort("Our"), target, 5);
  target.CheatCome("Our", 5);
  EXPECT_EQ(target.nums, -3);
  EXPECT_EQ(target.gameObject().tag(), "Fort");
  Arrive(board, board.Fort("Fort"), target, 5);  // its own camp still reinforces it
  EXPECT_EQ(target.nums, 2);
}

TEST(NumChange, HostileSoldiersWearDownAndCapture) {
  struct Case { int troops, strength, after; bool captured; };
  // A fort falls as soon as the strength reaches its troops: an exact match captures it with 0
  // left, and anything more stays as the new garrison, 11 - 10 = 1.
  for (auto c : {Case{10, 9, 1, false}, {10, 10, 0, true}, {10, 11, 1, true}, {0, 3, 3, true}}) {
    Board board = Board::FromFixture("two_forts.csv");
    engine::GameObject& our = board.Fort("Our");
    NumChange& target = Board::Troops(board.Fort("Fort"));
    target.nums = c.troops;
    Arrive(board, our, target, c.strength);
    EXPECT_EQ(target.nums, c.after) << c.troops << " hit by " << c.strength;
    EXPECT_EQ(target.gameObject().tag(), c.captured ? "Our" : "Fort") << c.troops << " hit by " << c.strength;
  }
}

TEST(NumChange, CaptureBonusOfTheSendingFortIsCapped) {
  struct Case { int percent, cap, bonus; };
  for (auto c : {Case{0, 0, 0}, {50, 100, 10}, {50, 3, 3}}) {  // the neutral fort's limit is 20
    Board board = Board::FromFixture("two_forts.csv");
    engine::GameObject& our = board.Fort("Our");
    // Attribute 0 is the bonus in percent of the captured fort's limit and attribute 1 its cap: 50
    // percent of 20 is 10, or 3 under a cap of 3. It comes on top of the surplus 6 - 4 = 2.
    Board::Troops(our).AddOneAttribute(0, c.percent);
    Board::Troops(our).AddOneAttribute(1, c.cap);
    NumChange& target = Board::Troops(board.Fort("Fort"));
    target.nums = 4;
    Arrive(board, our, target, 6);
    EXPECT_EQ(target.nums, 2 + c.bonus) << c.percent << "/" << c.cap;
  }
}

TEST(NumChange, CapturedMainFortTakesTheCampsLooksAndFigures) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& target = Board::Troops(board.Fort("Enemy1"));
  target.nums = 1;
  Arrive(board, board.Fort("Our"), target, 4);
  EXPECT_EQ(target.gameObject().tag(), "Our");
  EXPECT_EQ(target.nums, 3);
  // Capture replaces the fort's own base figures with those GameData holds for camp 1, the
  // player's.
  EXPECT_FLOAT_EQ(target.baseSpeed, GameData::GetInstance().GetRiseSpeed(1));
  EXPECT_FLOAT_EQ(target.baseLimit, GameData::GetInstance().GetNumLimit(1));
  // The colour is compared with the loaded camp material, so a change of that material does not
  // break the test.
  const engine::Material* our = board.scene().resources().LoadMaterial("Material/Our");
  ASSERT_NE(our, nullptr);
  EXPECT_EQ(target.gameObject().Find("citycube")->GetComponent<engine::Visual>()->color, our->color);
  EXPECT_EQ(board.services().vibration.pulses, 1);
}

TEST(NumChange, OwnGroundTilesRaiseTheMainFortsGrowthAndLimit) {
  Board board = Board::FromFixture("two_forts.csv");
  engine::GameObject& our = board.Fort("Our");
  NumChange& fort = Board::Troops(our);
  ASSERT_FLOAT_EQ(fort.riseSpeed, 2);
  for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {0, 2}}) {
    NumChange& tile = At(x, y);
    // One troop more than the garrison takes the tile and leaves exactly 1 on it.
    Arrive(board, our, tile, tile.nums + 1);
    EXPECT_EQ(tile.gameObject().tag(), "Our");
    EXPECT_EQ(tile.nums, 1);  // the tile keeps the surplus
  }
  // The three tiles together add 0.6 to the growth of 2 and 30 to the limit of 30, and the city
  // message shows both new totals as text.
  EXPECT_FLOAT_EQ(fort.riseSpeed, 2.6f);
  EXPECT_FLOAT_EQ(fort.numLimit, fort.baseLimit + 30);
  EXPECT_EQ(fort.GetCityMessage()[1], "2.6");
  EXPECT_EQ(fort.GetCityMessage()[2], "60");
  EXPECT_TRUE(fort.GetOtherSmallCityList().empty());
}

TEST(NumChange, NeutralMainFortIgnoresSkillLimitsAndOwnTiles) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& neutral = At(2, 1);
  ASSERT_EQ(neutral.GetCityList().size(), 1u);  // its tile is neutral too
  neutral.ChangeRoadAddLimit(50);
  neutral.ChangeRoadAddSpeed(1);
  // The road limit of 50 is not applied to a neutral fort, while the road speed of 1 is.
  EXPECT_FLOAT_EQ(neutral.numLimit, neutral.baseLimit);
  EXPECT_FLOAT_EQ(neutral.riseSpeed, neutral.baseSpeed + 1);
  // A reduction larger than the speed stops at 0, so growth never turns into loss.
  neutral.ChangeRoadAddSpeed(-100);
  EXPECT_FLOAT_EQ(neutral.riseSpeed, 0);
}

TEST(NumChange, TakenTileCanPullAnotherTileOfTheRegion) {
  Board board = Board::FromFixture("two_forts.csv");
  // At 100 the pull of a second tile is certain, so the test can count on it. Which tile follows
  // is left open.
  SkillData::GetInstance().SetCampAttribute(7, 0, 100);
  engine::GameObject& our = board.Fort("Our");
  NumChange& first = At(1, 0);
  // Read before the capture. Either tile may be the one pulled, so only the sum of both can be
  // compared afterwards.
  const int secondTroops = At(0, 1).nums, thirdTroops = At(0, 2).nums;
  Arrive(board, our, first, first.nums + 2);
  EXPECT_EQ(board.Tiles("Our").size(), 2u);
  EXPECT_EQ(At(0, 1).nums + At(0, 2).nums, secondTroops + thirdTroops);  // spread tiles keep their troops
  // Looked up by tag, since the tile still neutral differs with the earlier pull.
  NumChange& last = Board::Troops(*board.Tiles("Fort").front());
  Arrive(board, our, last, last.nums + 1);
  EXPECT_EQ(board.Tiles("Our").size(), 3u);
  // Every tile is the player's now: a further capture has nothing to pull.
  NumChange& tile = At(1, 0);
  // Handing the tile to the enemy by tag alone sets up another capture while the other two tiles
  // stay the player's.
  tile.gameObject().set_tag("Enemy1");
  Arrive(board, our, tile, tile.nums + 1);
  EXPECT_EQ(board.Tiles("Our").size(), 3u);
}

TEST(NumChange, TileWithoutMainFortIsTakenSafely) {
  Board board = Board::FromFixture("two_forts.csv");
  // The same setting pulls a second tile when the region has its main fort. Without a fathercity
  // only the tile that was hit may change hands.
  SkillData::GetInstance().SetCampAttribute(7, 0, 100);
  NumChange& tile = At(1, 0);
  tile.fathercity.reset();
  Arrive(board, board.Fort("Our"), tile, tile.nums + 1);
  EXPECT_EQ(tile.gameObject().tag(), "Our");
  EXPECT_EQ(board.Tiles("Our").size(), 1u);
}

TEST(NumChange, OnlyMainFortsListOtherTiles) {
  Board board = Board::FromFixture("two_forts.csv");
  EXPECT_EQ(Board::Troops(board.Fort("Our")).GetOtherSmallCityList().size(), 3u);
  // Asking a tile is answered with an empty list and a log message, not with a failure.
  EXPECT_TRUE(At(1, 0).GetOtherSmallCityList().empty());
  EXPECT_TRUE(board.services().log.Contains("错误进入小据点列表"));
}

TEST(NumChange, TroopLabelShowsThousandsAboveTenThousand) {
  struct Case { int troops; const char* text; };
  // 10000 itself is still written out. Above it the thousands are cut, not rounded, so 10500 reads
  // 10K.
  for (auto c : {Case{0, "0"}, {9999, "9999"}, {10000, "10000"}, {10001, "10K"}, {10500, "10K"}, {123456, "123K"}})
    EXPECT_EQ(NumChange::TroopText(c.troops), c.text) << c.troops;
}

TEST(NumChange, AddAndDelRespectLimitAndZero) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& fort = Board::Troops(board.Fort("Our"));  // limit 30
  fort.setSquarText(25);
  // With false the sum 35 is held to the limit of 30; with true, further down, the limit is
  // passed.
  fort.AddNum(10, false);
  EXPECT_EQ(fort.nums, 30);
  fort.AddNum(10, false);
  EXPECT_EQ(fort.nums, 30);
  fort.AddNum(10, true);
  EXPECT_EQ(fort.nums, 40);
  fort.DelNum(100);
  EXPECT_EQ(fort.nums, 0);
}

TEST(NumChange, ClassItemStrikeCapturesWithoutBonus) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& target = Board::Troops(board.Fort("Fort"));
  // If the strike used these attributes, the capture would add 100 percent of 20 and end at 100
  // instead of 80.
  Board::Troops(board.Fort("Our")).AddOneAttribute(0, 100);
  Board::Troops(board.Fort("Our")).AddOneAttribute(1, 100);
  target.nums = 20;
  target.CheatCome("Our", 100);
  EXPECT_EQ(target.nums, 80);
  EXPECT_EQ(target.gameObject().tag(), "Our");
  // The fort now belongs to the striking camp, so the same call reinforces it: 80 + 100 = 180.
  target.CheatCome("Our", 100);
  EXPECT_EQ(target.nums, 180);
}

TEST(NumChange, BossStartsWithWhatEarlierFightsLeftOfIt) {
  struct Case { int damage, troops; };
  // The figures agree with counting damage modulo 100000: 123456 leaves 100000 - 23456 = 76544,
  // while 0 and 200000 both start from a full 100000.
  for (auto c : {Case{0, 100000}, {123456, 76544}, {200000, 100000}}) {
    BoardOptions options;
    options.mode = 4;
    Board board = Board::Prepare(ReadFixture("two_forts.csv"), options);
    // Stored between Prepare and FinishBuild, so that the damage is known when the forts receive
    // their starting troops.
    BossData::GetInstance().SetBossDamageHP(BossData::GetInstance().nowchosseboss, c.damage);
    board.FinishBuild();
    EXPECT_EQ(Board::Troops(board.Fort("Enemy1")).nums, c.troops) << c.damage;
    EXPECT_EQ(Board::Troops(board.Fort("Our")).nums, 30) << c.damage;
  }
}

TEST(NumChange, LongNamesAreDrawnSmallerToStayOnTheirCell) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& fort = Board::Troops(board.Fort("Our"));
  const engine::Label& label = *fort.gameObject().Find("NameText")->GetComponent<engine::Label>();
  struct Case { const char* name; float size; };
  // The size is 0.8 divided by the number of characters, at most 0.3: two would give 0.4 and are
  // held to 0.3, three give about 0.27. Characters count, not UTF-8 bytes, of which each of these
  // takes three.
  for (auto c : {Case{"数学", 0.3f}, {"化", 0.3f}, {"计算机", 0.8f / 3}, {"勾股定理公式", 0.8f / 6}}) {
    fort.SetName(c.name);
    EXPECT_EQ(label.text, c.name);
    EXPECT_FLOAT_EQ(label.size, c.size) << c.name;
    EXPECT_EQ(fort.GetCityMessage()[0], c.name);
  }
}

TEST(NumChange, RouteCostCountsForeignTilesAfterTheFirstNode) {
  Board board = Board::FromFixture("two_forts.csv");
  NodeManager& grid = NodeManager::GetInstance();
  At(1, 0).nums = 7;
  At(0, 1).nums = 4;
  struct Case { std::vector<int> path; const char* camp; int cost; };
  // Node 100 is the tile at (1, 0) with 7 troops and node 1 the tile at (0, 1) with 4. The first
  // node is free, as are tiles of the asking camp and numbers off the grid. Node 0 adds nothing
  // even for Enemy1. So 200, 100, 0, 1 costs the player 7 + 4 = 11.
  for (const Case& c : {Case{{0, 100}, "Enemy1", 7}, {{100, 0}, "Enemy1", 0}, {{0, 100}, "Fort", 0},
                        {{200, 100, 0, 1}, "Our", 11}, {{100}, "Our", 0}, {{100, 9999, -5}, "Our", 0}})
    EXPECT_EQ(grid.GetCostNum(c.path, c.camp), c.cost) << c.camp << " " << c.path.size();
}

TEST(NumChange, EndlessStartFiguresAndTileBonusesOfTheCamp) {
  Board board = Board::FromFixture("two_forts.csv");
  NumChange& fort = Board::Troops(board.Fort("Our"));
  // The second figure is the growth in hundredths, 350 for 3.5. The first becomes both count and
  // limit, and the camp's figures in GameData change along with the fort.
  fort.ChangeStartNum(80, 350);
  EXPECT_EQ(fort.nums, 80);
  EXPECT_FLOAT_EQ(fort.riseSpeed, 3.5f);
  EXPECT_FLOAT_EQ(fort.numLimit, 80);
  EXPECT_FLOAT_EQ(GameData::GetInstance().GetRiseSpeed(1), 3.5f);
  EXPECT_FLOAT_EQ(GameData::GetInstance().GetNumLimit(1), 80);
  SkillData::GetInstance().SetCampAttribute(4, 0, 25);
  SkillData::GetInstance().SetCampAttribute(5, 0, 40);
  fort.UpadateSmalpar();
  EXPECT_EQ(fort.smalluplimit, 25);
  EXPECT_EQ(fort.smallupspeed, 40);
  // A neutral fort must not receive the player's 25 from the attribute set above.
  NumChange& neutral = Board::Troops(board.Fort("Fort"));
  neutral.UpadateSmalpar();
  EXPECT_EQ(neutral.smalluplimit, 10);
}

}  // namespace
