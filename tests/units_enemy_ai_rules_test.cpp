// The enemy AI's decision rules, each on a small board built to show it: when a camp
// attacks, which target it picks, how often it decides and what holds it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/player_data.h"
#include "tests/units_fixture.h"
#include "units/enemy_squar.h"
#include "units/soldier.h"

namespace {
struct Order {
  std::string camp;
  int from = 0, to = 0, count = 0;
};

// The opponents on, and the campaign progress of the fixture level, so the level asked
// for is the one built and the opponents decide at the fast pace of later levels.
UnitsBattle::Setup Opponents(int level) { return {.ai = true, .progress = level}; }

int NumberField(const std::string& line, const std::string& key) {
  const std::string at = "\"" + key + "\":";
  return std::stoi(line.substr(line.find(at) + at.size()));
}

std::string TextField(const std::string& line, const std::string& key) {
  const std::string at = "\"" + key + "\":\"";
  const size_t begin = line.find(at) + at.size();
  return line.substr(begin, line.find('"', begin) - begin);
}

// The AI's orders in the battle trace from line `first` on.
std::vector<Order> OrdersSince(const UnitsBattle& b, size_t first) {
  std::vector<Order> orders;
  for (size_t i = first; i < b.trace.size(); ++i)
    if (b.trace[i].find("\"kind\":\"order\"") != std::string::npos)
      orders.push_back({TextField(b.trace[i], "camp"), NumberField(b.trace[i], "from"), NumberField(b.trace[i], "to"),
                        NumberField(b.trace[i], "count")});
  return orders;
}

// Decision passes on a board that stands still: before each pass the held forts get
// their troops back, after it every order is called off and its first wave taken off
// the board, so that every pass decides on the same board and the shares of its
// choices can be counted.
class HeldBoard {
 public:
  HeldBoard(UnitsBattle& b, std::map<int, int> troops) : b_(b), troops_(std::move(troops)) {
    for (const auto& [node, n] : troops_) b_.Fort(node).riseSpeed = 0;
    b_.Ai().StartTime = 0;  // the quiet opening is over
  }

  std::vector<Order> Passes(int passes) {
    std::vector<Order> all;
    for (int i = 0; i < passes; ++i) {
      for (const auto& [node, n] : troops_) b_.Fort(node).setSquarText(n);
      EnemyAI& ai = b_.Ai();
      ai.addTime = ai.judgeTime;
      ai.aitimenext = ai.nornext;
      const size_t seen = b_.trace.size();
      b_.Step();
      for (auto& order : OrdersSince(b_, seen)) all.push_back(std::move(order));
      CallOff();
    }
    return all;
  }

 private:
  void CallOff() {
    for (const auto& house : b_.Ai().houseVector) {
      engine::GameObject* fort = house.get();
      if (!fort) continue;
      if (auto* squad = fort->GetComponent<EnemySquar>(); squad && squad->GetActionAI()) {
        squad->actionAI = false;
        squad->UndataAI();
      }
      for (engine::GameObject* child : fort->children())
        if (child->GetComponent<Soldier>()) b_.scene().DestroyImmediate(*child);
    }
  }

  UnitsBattle& b_;
  std::map<int, int> troops_;
};

// A share drawn at random lies near what it is drawn with; a choice never made or always
// made is exactly so.
void ExpectShare(double share, double expected, const std::string& what) {
  if (expected == 0 || expected == 1)
    EXPECT_EQ(share, expected) << what;
  else
    EXPECT_NEAR(share, expected, 0.07) << what;
}

// The share of `orders` that go to `node`.
double ShareTo(const std::vector<Order>& orders, int node) {
  int n = 0;
  for (const auto& order : orders) n += order.to == node;
  return orders.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(orders.size());
}

// What a new battle's opponents start from, on a new controller and after `clear`.
void ExpectOpeningSettings(const EnemyAI& ai) {
  EXPECT_FALSE(ai.startAI);
  EXPECT_EQ(ai.maxAction, 1);
  EXPECT_EQ(ai.actionNum, (std::array<int, 3>{}));
  EXPECT_FLOAT_EQ(ai.isAction, 20);
  EXPECT_FLOAT_EQ(ai.isFort, 90);
  EXPECT_FLOAT_EQ(ai.isBest, 100);
  EXPECT_FLOAT_EQ(ai.StartTime, 2);
  EXPECT_FLOAT_EQ(ai.RageTime, 60);
  EXPECT_FLOAT_EQ(ai.FortTime, 90);
  EXPECT_FLOAT_EQ(ai.judgeTime, 0.5f);
  EXPECT_FLOAT_EQ(ai.addTime, 0);
}
}  // namespace

TEST(EnemyAI, StartsWithItsOpeningSettingsAndScriptedOrdersOff) {
  engine::Scene scene;
  const EnemyAI& ai = scene.CreateObject("Map").AddComponent<EnemyAI>();
  ExpectOpeningSettings(ai);
  EXPECT_FALSE(ai.isaiaction);
  EXPECT_FLOAT_EQ(ai.isSmallCity, 70);
  EXPECT_FLOAT_EQ(ai.nornext, 0.4f);
}

TEST(EnemyAI, ClearingPutsTheDecisionSettingsBack) {
  UnitsBattle b(1);
  EnemyAI& ai = b.Ai();
  ai.SetStartAI(true);
  ai.maxAction = 3;
  ai.actionNum = {1, 2, 3};
  ai.isAction = ai.isFort = ai.isBest = 0;
  ai.isSmallCity = 10;
  ai.StartTime = ai.RageTime = ai.FortTime = -5;
  ai.judgeTime = 9;
  ai.addTime = 7;
  ai.aitimenext = 4;
  ai.clear();
  ExpectOpeningSettings(ai);
  EXPECT_FLOAT_EQ(ai.isSmallCity, 10) << "the small-fort chance is the scene's to keep";
  EXPECT_FLOAT_EQ(ai.aitimenext, 4) << "the pass clock runs on between battles";
}

TEST(EnemyAI, ChecksEveryHalfSecondAfterTheOpeningAndDecidesOnceTheLevelsPauseIsOver) {
  struct Case {
    int progress;
    int framesBetweenDecisions;  // the first check after the level's pause has passed
  };
  for (auto c : {Case{5, 210}, {11, 150}, {21, 30}}) {
    UnitsBattle b(1, {.ai = true, .progress = c.progress});
    // Frames since the opponents started: the fixture has run one frame of the battle.
    std::vector<int> checks, decisions;
    float lastCheck = b.Ai().addTime, lastDecision = b.Ai().aitimenext;
    for (int frame = 2; frame <= 15 * 60; ++frame) {
      b.Step();
      if (b.Ai().addTime < lastCheck) checks.push_back(frame);
      if (b.Ai().aitimenext < lastDecision) decisions.push_back(frame);
      lastCheck = b.Ai().addTime;
      lastDecision = b.Ai().aitimenext;
    }
    ASSERT_GE(checks.size(), 20u) << c.progress;
    ASSERT_GE(decisions.size(), 3u) << c.progress;
    EXPECT_EQ(checks[0], 120) << "nothing is checked in the first two seconds";
    for (size_t i = 1; i < checks.size(); ++i) EXPECT_EQ(checks[i] - checks[i - 1], 30) << c.progress;
    for (size_t i = 1; i < decisions.size(); ++i)
      EXPECT_EQ(decisions[i] - decisions[i - 1], c.framesBetweenDecisions) << c.progress;
  }
}

TEST(EnemyAI, AttacksOnlyWithMoreTroopsThanTheTargetAndTheTilesOnTheWay) {
  // Enemy fort 0, three neutral tiles of 10 troops (100, 200, 300), neutral fort 400;
  // the enemy limit is 100. The tiles cost 30 to cross.
  enum class Attack { Soon, OnlyAfterTheFirstMinute, Never };
  struct Case {
    int source, target;
    Attack attack;
  };
  for (auto c : {Case{100, 69, Attack::Soon}, {99, 68, Attack::Soon},
                 {100, 70, Attack::OnlyAfterTheFirstMinute},  // 70 + 30 is not fewer than 100
                 {100, 80, Attack::OnlyAfterTheFirstMinute},  // a full fort attacks anyway then
                 {99, 80, Attack::Never}}) {
    UnitsBattle b(41, Opponents(41));
    for (auto [node, troops] : {std::pair{0, c.source}, {100, 10}, {200, 10}, {300, 10}, {400, c.target}}) {
      b.Fort(node).riseSpeed = 0;
      b.Fort(node).setSquarText(troops);
    }
    b.RunSeconds(5);
    const int soon = b.Count("order");
    b.RunSeconds(54);
    const int inTheFirstMinute = b.Count("order");
    b.RunSeconds(3);
    const int after = b.Count("order");
    const std::string why = std::to_string(c.source) + " against " + std::to_string(c.target);
    EXPECT_EQ(soon > 0, c.attack == Attack::Soon) << why;
    EXPECT_EQ(inTheFirstMinute > 0, c.attack == Attack::Soon) << why;
    EXPECT_EQ(after > 0, c.attack != Attack::Never) << why;
    for (const auto& order : OrdersSince(b, 0)) EXPECT_EQ(order.to, 400) << why;
  }
}

TEST(EnemyAI, AFortNeedsTenTroopsToAttack) {
  // Player 0, Enemy1 200, neutral fort 400, both targets empty.
  struct Case {
    int troops;
    bool attacks;
  };
  for (auto c : {Case{9, false}, {10, true}}) {
    UnitsBattle b(47, Opponents(47));
    HeldBoard board(b, {{0, 0}, {200, c.troops}, {400, 0}});
    EXPECT_EQ(board.Passes(50).empty(), !c.attacks) << c.troops;
  }
}

TEST(EnemyAI, SendsWhatTheTargetNeedsInBossModeAndOtherwiseAllItHas) {
  // Enemy fort 0 behind three neutral tiles of 10 troops each, neutral fort 400 of 20.
  struct Case {
    int mode, soldiers;
  };
  for (auto c : {Case{4, 30 + 20 + 20}, {1, 900}, {2, 900}, {3, 900}, {5, 900}}) {
    UnitsBattle b(41, Opponents(41));
    GameData::GetInstance().SetGameMode(c.mode);
    HeldBoard board(b, {{0, 500}, {100, 10}, {200, 10}, {300, 10}, {400, 20}});
    const auto orders = board.Passes(20);
    ASSERT_FALSE(orders.empty()) << c.mode;
    for (const auto& order : orders) EXPECT_EQ(order.count, c.soldiers) << "mode " << c.mode;
  }
}

TEST(EnemyAI, AStoppedOrPausedBattleHoldsTheOpponentsAndTheirClocks) {
  struct Case {
    bool started, paused;
  };
  for (auto c : {Case{false, false}, {true, true}, {false, true}}) {
    UnitsBattle b(47, Opponents(47));
    auto& data = GameData::GetInstance();
    data.SetGameIsStart(c.started);
    data.SetIsStop(c.paused);
    const float opening = b.Ai().FortTime, quiet = b.Ai().StartTime;
    const std::string why = std::string(c.started ? "started" : "not started") + (c.paused ? ", paused" : "");
    b.RunSeconds(20);
    EXPECT_EQ(b.Count("order"), 0) << why;
    EXPECT_EQ(b.Ai().FortTime, opening) << why << ": the clocks stand still too";
    EXPECT_EQ(b.Ai().StartTime, quiet) << why;
    data.SetGameIsStart(true);
    data.SetIsStop(false);
    b.RunSeconds(20);
    EXPECT_GT(b.Count("order"), 0) << why << ": the opponents go on once the battle runs";
  }
}

TEST(EnemyAI, MostlyGoesForTheForeignTilesOfItsOwnRegionFirst) {
  // Enemy fort 0 with the tiles 100, 200 and 1 of its region; neutral fort 400.
  UnitsBattle b(42, Opponents(42));
  b.At(200).set_tag("Enemy1");
  b.At(1).set_tag("Our");
  HeldBoard board(b, {{0, 200}, {100, 5}, {200, 5}, {1, 5}, {400, 10}});
  const auto orders = board.Passes(600);
  ASSERT_GE(orders.size(), 400u);
  ExpectShare(ShareTo(orders, 100), 0.35, "a neutral tile of the region");
  ExpectShare(ShareTo(orders, 1), 0.35, "a tile of the player in the region");
  ExpectShare(ShareTo(orders, 200), 0, "its own tile");
  ExpectShare(ShareTo(orders, 400), 0.3, "the neutral fort");
}

TEST(EnemyAI, EachCampSitsOutOnePassInFiveOnItsOwn) {
  // The forts of Enemy1 (0), Enemy2 (200) and Enemy3 (2) around the neutral fort 101.
  UnitsBattle b(43, Opponents(43));
  HeldBoard board(b, {{0, 100}, {200, 100}, {2, 100}, {101, 10}, {202, 10}});
  constexpr int kPasses = 1000;
  const auto orders = board.Passes(kPasses);
  for (const std::string camp : {"Enemy1", "Enemy2", "Enemy3"}) {
    int given = 0;
    for (const auto& order : orders) given += order.camp == camp;
    ExpectShare(given / double{kPasses}, 0.8, camp);
  }
}

TEST(EnemyAI, ACampSendsFromAnyOfItsFortsAlike) {
  // Enemy1 forts 0 and 2, neutral forts 200 and 202, the player's fort 4.
  UnitsBattle b(44, Opponents(44));
  HeldBoard board(b, {{0, 100}, {2, 100}, {200, 10}, {202, 10}, {4, 10}});
  const auto orders = board.Passes(500);
  ASSERT_GE(orders.size(), 350u);
  int fromFirst = 0;
  for (const auto& order : orders) fromFirst += order.from == 0;
  ExpectShare(fromFirst / static_cast<double>(orders.size()), 0.5, "from fort 0");
}

TEST(EnemyAI, ACampNeverRunsMoreOrdersThanItsLimit) {
  // Two full Enemy1 forts (0, 2) and two neutral forts to take (200, 202).
  for (int limit : {1, 2}) {
    UnitsBattle b(44, Opponents(44));
    b.Ai().SetMaxAction(limit);
    b.Fort(0).setSquarText(300);
    b.Fort(2).setSquarText(300);
    int most = 0;
    for (int frame = 0; frame < 40 * 60; ++frame) {
      b.Step();
      int running = 0;
      for (const auto& house : b.Ai().houseVector)
        if (auto* squad = house ? house->GetComponent<EnemySquar>() : nullptr; squad && house->CompareTag("Enemy1"))
          running += squad->GetActionAI();
      most = std::max(most, running);
      ASSERT_LE(running, limit) << "frame " << frame;
    }
    EXPECT_EQ(most, limit);
    EXPECT_GE(b.Count("order"), 2) << "an order that ends frees the camp for the next";
  }
}

TEST(EnemyAI, AFullFortNowAndThenReinforcesTheFirstOfItsCampsWeakestForts) {
  // Enemy1 forts 0, 200 and 400, the player's fort 2; the enemy limit is 200. Neutral
  // forts are off the table, so every choice is between the player and the own camp.
  struct Case {
    int source, weak;
    double reinforced;  // share of the source's orders that go to fort 200
  };
  for (auto c : {Case{200, 5, 0.2}, {199, 5, 0}, {200, 20, 0}}) {
    UnitsBattle b(45, Opponents(45));
    b.Ai().isFort = 0;
    HeldBoard board(b, {{0, c.source}, {200, c.weak}, {400, c.weak}, {2, 10}});
    std::vector<Order> fromSource;
    for (const auto& order : board.Passes(1500))
      if (order.from == 0) fromSource.push_back(order);
    ASSERT_GE(fromSource.size(), 350u) << c.source;
    ExpectShare(ShareTo(fromSource, 200), c.reinforced, std::to_string(c.source) + " beside " + std::to_string(c.weak));
    EXPECT_EQ(ShareTo(fromSource, 400), 0) << "of equally weak forts the first is reinforced";
    EXPECT_DOUBLE_EQ(ShareTo(fromSource, 2), 1 - ShareTo(fromSource, 200)) << "else the player is attacked";
  }
}

TEST(EnemyAI, TheBestNeutralFortIsDrawnEvenlyAmongEqualScores) {
  // Enemy fort 202 with neutral forts two steps away on all four sides, in board order
  // 200, 2, 402, 204, and the player's fort 0. A neutral fort scores its troops plus the
  // same route length.
  struct Case {
    std::array<int, 4> troops;
    std::array<double, 4> share;
  };
  constexpr double kThird = 1.0 / 3;
  for (auto c : {Case{{10, 10, 10, 11}, {kThird, kThird, kThird, 0}},
                 Case{{11, 11, 10, 10}, {0, 0, 0.5, 0.5}}}) {  // a better fort breaks a tie
    UnitsBattle b(46, Opponents(46));
    const std::array<int, 4> neutral{200, 2, 402, 204};
    std::map<int, int> troops{{202, 200}, {0, 10}};
    for (size_t i = 0; i < neutral.size(); ++i) troops[neutral[i]] = c.troops[i];
    HeldBoard board(b, troops);
    const auto orders = board.Passes(600);
    ASSERT_GE(orders.size(), 400u);
    for (size_t i = 0; i < neutral.size(); ++i)
      ExpectShare(ShareTo(orders, neutral[i]), c.share[i], std::to_string(neutral[i]));
  }
}

TEST(EnemyAI, TheBestOfThePlayersFortsIsTheFirstOfTheLowestScoresAndAnyOtherwise) {
  // The board of four forts around the enemy fort 202, all of them the player's here, in
  // board order 0, 200, 2, 402, 204 with 0 farthest away. Neutral forts are off the table.
  const std::array<int, 5> player{0, 200, 2, 402, 204};
  struct Case {
    float isBest;
    std::array<double, 5> share;
  };
  for (auto c : {Case{100, {0, 1, 0, 0, 0}}, {0, {0.2, 0.2, 0.2, 0.2, 0.2}}}) {
    UnitsBattle b(46, Opponents(46));
    b.Ai().isFort = 0;
    b.Ai().isBest = c.isBest;
    std::map<int, int> troops{{202, 200}};
    for (int node : player) {
      b.At(node).set_tag("Our");
      troops[node] = 10;
    }
    HeldBoard board(b, troops);
    const auto orders = board.Passes(800);
    ASSERT_GE(orders.size(), 500u);
    for (size_t i = 0; i < player.size(); ++i)
      ExpectShare(ShareTo(orders, player[i]), c.share[i], std::to_string(player[i]) + " at isBest " + std::to_string(c.isBest));
  }
}

TEST(EnemyAI, WithoutTheBestChoiceANeutralFortIsDrawnEvenly) {
  UnitsBattle b(46, Opponents(46));
  b.Ai().isBest = 0;
  HeldBoard board(b, {{202, 200}, {0, 10}, {200, 10}, {2, 10}, {402, 10}, {204, 30}});
  const auto orders = board.Passes(600);
  ASSERT_GE(orders.size(), 400u);
  for (int node : {200, 2, 402, 204}) ExpectShare(ShareTo(orders, node), 0.25, std::to_string(node));
}

TEST(EnemyAI, NeutralFortsWeighByModeDifficultyAndOpening) {
  // Player 0, Enemy1 200, neutral fort 400: every choice is the neutral fort or the player.
  struct Case {
    int mode, difficulty;
    bool openingOver;
    double toNeutral;
  };
  for (auto c : {Case{1, 1, false, 1}, {1, 1, true, 0.9}, {1, 2, true, 0.9}, {1, 3, false, 1}, {1, 3, true, 0.3},
                 {3, 3, true, 0.3}, {5, 3, true, 0.9}, {2, 3, true, 0.9}, {4, 1, false, 1}, {4, 1, true, 0.3}}) {
    UnitsBattle b(47, Opponents(47));
    GameData::GetInstance().SetGameMode(c.mode);
    PlayerData::GetInstance().SetDifSetting(c.difficulty);
    if (c.openingOver) b.Ai().FortTime = -1;
    HeldBoard board(b, {{0, 10}, {200, 100}, {400, 10}});
    const auto orders = board.Passes(500);
    ASSERT_GE(orders.size(), 350u);
    ExpectShare(ShareTo(orders, 400), c.toNeutral,
                "mode " + std::to_string(c.mode) + " difficulty " + std::to_string(c.difficulty) +
                    (c.openingOver ? " after the opening" : " in the opening"));
  }
}

TEST(EnemyAI, WithNoNeutralFortLeftOnlyTheHardOpeningAttacks) {
  struct Case {
    int mode, difficulty;
    bool attacks;
  };
  for (auto c : {Case{1, 1, false}, {5, 3, false}, {1, 3, true}, {3, 3, true}, {4, 1, true}}) {
    UnitsBattle b(47, Opponents(47));
    GameData::GetInstance().SetGameMode(c.mode);
    PlayerData::GetInstance().SetDifSetting(c.difficulty);
    b.At(400).set_tag("Our");
    HeldBoard board(b, {{0, 10}, {200, 100}, {400, 10}});
    const auto orders = board.Passes(100);
    EXPECT_EQ(!orders.empty(), c.attacks) << "mode " << c.mode << " difficulty " << c.difficulty;
  }
}

TEST(EnemyAI, RunningOrdersAreCountedForTheEnemyCampsOnlyAndNeverBelowNone) {
  UnitsBattle b(1);
  EnemyAI& ai = b.Ai();
  struct Step {
    int camp, num;
    std::array<int, 3> running;
  };
  for (auto s : {Step{2, 1, {1, 0, 0}}, {4, 2, {1, 0, 2}}, {3, -1, {1, 0, 2}}, {1, 5, {1, 0, 2}}, {0, 5, {1, 0, 2}},
                 {5, 5, {1, 0, 2}}, {4, -3, {1, 0, 0}}, {2, -1, {0, 0, 0}}}) {
    ai.ChangeActionNum(s.camp, s.num);
    EXPECT_EQ(ai.actionNum, s.running) << s.camp << " " << s.num;
  }
}

TEST(EnemyAI, LosingTheLastOwnFortLosesEvenWithNoEnemyFortLeft) {
  UnitsBattle b(1);  // the player's fort 0, neutral 400, Enemy1 2
  b.At(2).set_tag("Fort");
  b.At(0).set_tag("Fort");
  b.Ai().IsEnd();
  EXPECT_EQ(b.Ai().endWay(), 1);
}

TEST(EnemyAI, BetweenEndlessLayersEveryFortOfThePlayerStartsAfresh) {
  UnitsBattle b(5);  // the player's forts 0 and 2, neutral 400, Enemy1 402
  b.Ai().ChangeAllMycamp(80, 350);
  for (int node : {0, 2}) {
    EXPECT_EQ(b.Fort(node).GetNum(), 80) << node;
    EXPECT_FLOAT_EQ(b.Fort(node).riseSpeed, 3.5f) << node;
  }
  for (int node : {400, 402}) EXPECT_NE(b.Fort(node).GetNum(), 80) << node;
}

TEST(EnemyAI, Level95ReadsItsScriptedTableButDecidesForItself) {
  UnitsBattle b(95, {.ai = true, .progress = 95, .scripted = true});
  b.RunSeconds(25);
  EXPECT_FALSE(b.Ai().isaiaction);
  EXPECT_FALSE(b.runner_->log().Contains("aswriteaction: ")) << "no scripted order is given";
  EXPECT_GT(b.Count("order"), 0) << "the decisions run instead";
  using Row = std::vector<std::array<float, 3>>;
  const std::vector<Row> table{
      {{4, 200, 600}, {11, 200, 2}, {12, 600, 802}, {20, 2, 200}, {20, 802, 600}},
      {{1, 5, 210}, {16, 5, 210}, {17, 805, 610}, {0, 3, 4}, {0, 5, 6}},
      {{0, 1, 2}, {0, 3, 4}, {0, 5, 6}, {0, 3, 4}, {0, 5, 6}}};
  std::vector<Row> read;
  for (const auto& camp : b.Ai().aswriteaction) {
    read.emplace_back();
    for (const auto& order : camp)
      read.back().push_back({order.time, static_cast<float>(order.from), static_cast<float>(order.to)});
  }
  EXPECT_EQ(read, table);
  EXPECT_EQ(b.Ai().aimax, 5);
}

TEST(EnemyAI, ScriptedOrdersWaitForTheSceneToSwitchThemOn) {
  UnitsBattle b(1000, {.ai = true, .progress = 1000});
  b.RunSeconds(5);
  EXPECT_FALSE(b.Ai().isaiaction);
  EXPECT_FALSE(b.runner_->log().Contains("aswriteaction: "));
  EXPECT_TRUE(b.Ai().aswriteaction.empty()) << "the table is read only in scripted mode";
}
