// Whole battles on fixture maps, played through the pointer.
#include <gtest/gtest.h>

#include "data/skill_data.h"
#include "engine/camera.h"
#include "engine/services.h"
#include "tests/units_fixture.h"
#include "units/enemy_squar.h"
#include "units/our_squar.h"
#include "units/soldier.h"

namespace {
// Fixture map nodes (column * 100 + row).
constexpr int kOur = 0, kNeutral = 400, kEnemy = 2;
}  // namespace

// Follows one attack from the drag to the capture: waves leave, the neutral fort changes camp
// once, it gets the player's controller and no enemy one, and the source stops sending by itself.
TEST(UnitsBattle, DragToNeutralFortSendsWavesThatTakeIt) {
  UnitsBattle b(1);
  ASSERT_EQ(b.At(kNeutral).tag(), "Fort");
  b.Drag({kOur}, kNeutral);
  EXPECT_TRUE(b.At(kOur).GetComponent<OurSquar>()->GetOutSoldier());
  b.RunSeconds(1);
  EXPECT_GT(b.Count("sent"), 1) << "waves leave every 0.2 s";
  b.RunSeconds(12);
  EXPECT_EQ(b.At(kNeutral).tag(), "Our");
  EXPECT_NE(b.At(kNeutral).GetComponent<OurSquar>(), nullptr) << "the taken fort obeys the player";
  EXPECT_EQ(b.At(kNeutral).GetComponent<EnemySquar>(), nullptr);
  // Exactly one camp change is expected; a second one would mean the fort was lost again or the
  // capture was handled twice.
  EXPECT_EQ(b.Count("camp"), 1);
  EXPECT_FALSE(b.At(kOur).GetComponent<OurSquar>()->GetOutSoldier()) << "sending stops when troops run low";
}

TEST(UnitsBattle, AttackOnStrongerFortWearsItDownWithoutTakingIt) {
  UnitsBattle b(1);
  int before = b.Fort(kEnemy).GetNum();
  b.Drag({kOur}, kEnemy);
  b.RunSeconds(15);
  EXPECT_EQ(b.At(kEnemy).tag(), "Enemy1");
  // This is the net loss after 15 seconds, so any troops the fort gains meanwhile are already
  // counted against the attack.
  EXPECT_LT(b.Fort(kEnemy).GetNum(), before - 10);
  EXPECT_EQ(b.At(kOur).tag(), "Our");
}

TEST(UnitsBattle, OwnGroundTileLetsSoldiersPassAndHostileOneTakesThem) {
  UnitsBattle b(3);
  engine::GameObject& own = b.At(100);
  engine::GameObject& hostile = b.At(200);
  ASSERT_NE(own.name().find("Ground"), std::string::npos);
  // Only the tag is changed, which is enough for the soldiers to treat the tile as their own. It
  // has to happen before the drag so that the first wave already finds it that way.
  own.set_tag("Our");
  int ownTroops = b.Fort(100).GetNum();
  int hostileTroops = b.Fort(200).GetNum();
  b.Drag({kOur}, kNeutral);
  b.RunSeconds(0.9);
  EXPECT_EQ(b.Fort(100).GetNum(), ownTroops) << "an own tile is crossed";
  // Troops are whole numbers, so this only asks that the tile has not gained any by now; that it
  // is really worn down is checked after the longer run.
  EXPECT_LT(b.Fort(200).GetNum(), hostileTroops + 1);
  b.RunSeconds(12);
  EXPECT_EQ(hostile.tag(), "Our") << "the neutral tile was worn down and taken on the way";
  EXPECT_EQ(b.At(kNeutral).tag(), "Our") << "later waves passed the taken tile";
}

// With nobody playing, the opponents alone must bring the battle to its end: the player's fort
// falls, the battle is marked as no longer started and as stopped, and the end is traced once.
TEST(UnitsBattle, EnemyLeftAloneByAnIdlePlayerWinsTheBattle) {
  UnitsBattle b(4, {.ai = true});
  EXPECT_EQ(b.RunUntilEnd(400), BattleRunner::Result::Defeat);
  EXPECT_FALSE(GameData::GetInstance().GetGameIsStart());
  EXPECT_TRUE(GameData::GetInstance().GetSetIsStop());
  EXPECT_EQ(b.At(kOur).tag(), "Enemy1");
  EXPECT_EQ(b.Count("end"), 1);
  EXPECT_GE(b.Count("order"), 1);
}

TEST(UnitsBattle, TakingTheLastEnemyMainFortWinsWhileNeutralFortsRemain) {
  UnitsBattle b(2);
  b.Drag({kOur}, kEnemy);
  EXPECT_EQ(b.RunUntilEnd(30), BattleRunner::Result::Victory);
  EXPECT_EQ(b.At(kNeutral).tag(), "Fort");
  // The end way reads 2 after a victory; losing the last own fort gives 1.
  EXPECT_EQ(b.Ai().endWay(), 2);
  // The battle is kept running past its end, so that a check repeated in later frames would show
  // up as a second end line.
  b.RunSeconds(2);
  EXPECT_EQ(b.Count("end"), 1) << "the end runs once";
}

TEST(UnitsBattle, DragOverTwoOwnFortsMakesBothSend) {
  UnitsBattle b(5);
  b.Drag({0, 2}, kNeutral);
  EXPECT_TRUE(b.At(0).GetComponent<OurSquar>()->GetOutSoldier());
  EXPECT_TRUE(b.At(2).GetComponent<OurSquar>()->GetOutSoldier());
  // Both forts must hold the same target object, not merely be sending somewhere.
  EXPECT_EQ(b.At(0).GetComponent<OurSquar>()->pathtarget.get(), &b.At(kNeutral));
  EXPECT_EQ(b.At(2).GetComponent<OurSquar>()->pathtarget.get(), &b.At(kNeutral));
}

TEST(UnitsBattle, FreshBoardAnswersTheSamePointerAtTheSameFrame) {
  // The forts share one pick per frame; a new board at the same frame count and pointer
  // position must still be picked on its own.
  for (int round = 0; round < 2; ++round) {
    UnitsBattle b(1);
    b.Drag({kOur}, kNeutral);
    EXPECT_EQ(b.At(kOur).GetComponent<OurSquar>()->pathtarget.get(), &b.At(kNeutral)) << "round " << round;
  }
}

TEST(UnitsBattle, EveryDrawnPartOfAFortAnswersThePointerEvenWithATileInFront) {
  UnitsBattle b(6);  // the player's fort at node 0, its region's tile right in front (node 1)
  const engine::Camera& camera = *b.scene().mainCamera();
  const int layer = b.scene().LayerNumber("Default");
  // Projects a point of the board to the screen and picks there, just as a pointer over that point
  // would, so a tile drawn in front of the fort can win if the pick is wrong.
  auto pickAt = [&](engine::Vec3 world) {
    engine::Vec3 p = camera.WorldToScreenPoint(world);
    return camera.Pick({p.x, p.y}, layer, 1000);
  };
  // The cube's front face from near its foot to its top, and its top face.
  for (float height : {0.12f, 0.35f, 0.65f})
    EXPECT_EQ(pickAt({0, height, -0.35f}), &b.At(0)) << "front face at height " << height;
  EXPECT_EQ(pickAt({0, 0.7f, 0}), &b.At(0)) << "top face";
  EXPECT_EQ(pickAt({0, 0.05f, -1}), &b.At(1)) << "the tile itself";
  // A pick area reaching beyond the drawn cube would answer here, where only paper is visible.
  auto* above = pickAt({0, 1.0f, 0.5f});
  EXPECT_EQ(above, nullptr) << "empty paper above the cube: " << (above ? above->name() : "");
}

TEST(UnitsBattle, ReleaseOnSourceOrEmptyBoardStartsNothing) {
  // The first target is the source itself, the second a spot with nothing on it.
  for (int target : {kOur, 201}) {
    UnitsBattle b(1);
    b.Drag({kOur}, target);
    b.RunSeconds(1);
    EXPECT_FALSE(b.At(kOur).GetComponent<OurSquar>()->GetOutSoldier()) << target;
    EXPECT_EQ(b.Count("sent"), 0) << target;
  }
}

TEST(UnitsBattle, DoubleTapStopsSendingOnlyWhenQuick) {
  struct Case {
    int framesBetween;
    bool stops;
  };
  for (auto c : {Case{9, true}, Case{18, false}}) {  // 0.15 s and 0.3 s
    UnitsBattle b(1);
    b.Drag({kOur}, kEnemy);
    // The controller is fetched once and used after both taps, which works because the fort stays
    // the player's throughout.
    auto* squad = b.At(kOur).GetComponent<OurSquar>();
    b.Press(kOur);
    b.Release(kOur);
    // The wait is two frames shorter than the wanted gap, leaving those two to the release before
    // it and the press after it.
    b.Pointer(false, b.Screen(kOur), c.framesBetween - 2);
    b.Press(kOur);
    b.Release(kOur);
    // In the slow case the fort must still be sending, so a fort that stopped for lack of troops
    // would fail the test as well.
    EXPECT_EQ(!squad->GetOutSoldier(), c.stops) << c.framesBetween;
  }
}

// Plays the opening of a scripted level and reads the orders back from the log, where each one is
// written as source and target node.
TEST(UnitsBattle, ScriptedTableOfLevel1000IssuesItsOrdersInOrder) {
  UnitsBattle b(1000, {.ai = true, .progress = 1000, .scripted = true});
  b.RunSeconds(4);
  // The cast only succeeds when the fixture has installed a recording log; the assertion stops the
  // test before a null log is read.
  auto* log = dynamic_cast<engine::RecordingLog*>(engine::Services::Get().log);
  ASSERT_NE(log, nullptr);
  std::vector<std::string> lines;
  // Keeps only lines that begin with the prefix: rfind with position 0 can match nowhere but at
  // the start.
  for (const auto& l : log->lines)
    if (l.rfind("aswriteaction: ", 0) == 0) lines.push_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{"aswriteaction: 0,307", "aswriteaction: 300,307",
                                             "aswriteaction: 600,307"}));
  // The fort at 300 is neutral here: its order is skipped, the list goes on.
  EXPECT_TRUE(b.At(0).GetComponent<EnemySquar>()->GetActionAI() || b.Count("sent") > 0);
  EXPECT_FALSE(b.At(300).GetComponent<EnemySquar>()->GetActionAI());
  // Three orders are logged but only two are carried out, since the neutral fort at 300 cannot
  // send.
  EXPECT_EQ(b.Count("order"), 2);
  // The first camp's place in its list has moved past all three orders, the skipped one included.
  EXPECT_EQ(b.Ai().ainumst[0], 3);
}

TEST(UnitsBattle, DragShowsAnArrowThatGoesOnRelease) {
  UnitsBattle b(1);
  // Asked anew at each call, because the list grows during the drag and empties on release.
  auto arrows = [&] { return b.Arrows().arrowlist.size(); };
  b.Pointer(true, b.Screen(kOur), 2);
  b.Pointer(true, b.Screen(kNeutral), 2);
  EXPECT_EQ(arrows(), 1u);
  ASSERT_TRUE(b.Arrows().arrowlist[0]);
  EXPECT_TRUE(b.Arrows().arrowlist[0]->activeSelf()) << "longer than 100 pixels";
  b.Pointer(false, b.Screen(kNeutral));
  EXPECT_EQ(arrows(), 0u);
}

TEST(UnitsBattle, CampChangeKeepsExactlyOneController) {
  struct Case {
    const char* to;
    bool own, enemy;
  };
  // One case for each kind of owner: the player gets an own controller, a neutral fort none, an
  // enemy camp an enemy one.
  for (auto c : {Case{"Our", true, false}, {"Fort", false, false}, {"Enemy2", false, true}}) {
    UnitsBattle b(1);
    engine::GameObject& fort = b.At(kOur);
    b.Pointer(true, b.Screen(kOur), 2);
    b.Pointer(true, b.Screen(kNeutral), 2);  // an arrow is showing
    fort.set_tag(c.to);
    b.Fort(kOur).ChangeCamp();
    // No frame passes between the two calls, so the second one meets whatever the first has just
    // added or marked for removal. Neither a doubled controller nor a leftover one may survive the
    // step below.
    b.Fort(kOur).ChangeCamp();  // a second capture right after the first
    b.Step();
    int own = 0, enemy = 0;
    // All components are walked because GetComponent hands back a single match and would hide a
    // duplicate.
    for (const auto& comp : fort.components()) {
      own += dynamic_cast<OurSquar*>(comp.get()) != nullptr;
      enemy += dynamic_cast<EnemySquar*>(comp.get()) != nullptr;
    }
    EXPECT_EQ(own, c.own ? 1 : 0) << c.to;
    EXPECT_EQ(enemy, c.enemy ? 1 : 0) << c.to;
    // A fort that leaves the player must take its arrow along even though the pointer is still
    // held down.
    if (!c.own) {
      EXPECT_TRUE(b.Arrows().arrowlist.empty()) << c.to;
    }
  }
}

// A fort remembers the tile it was told to attack apart from its route target. A new order to a
// fort has to clear that memory, or the old tile would still count as the one under attack.
TEST(UnitsBattle, RedirectToAFortForgetsTheAttackedTile) {
  UnitsBattle b(3);
  b.Drag({kOur}, 200);
  auto* squad = b.At(kOur).GetComponent<OurSquar>();
  EXPECT_EQ(squad->nowattground.get(), &b.At(200));
  b.Drag({kOur}, kEnemy);
  EXPECT_EQ(squad->nowattground.get(), nullptr);
  EXPECT_EQ(squad->pathtarget.get(), &b.At(kEnemy));
}

TEST(UnitsBattle, AimedAtFortSinksAndGlows) {
  UnitsBattle b(1);
  engine::GameObject& cube = *b.At(kNeutral).Find("citycube");
  const float rest = cube.localPosition().y;
  b.Pointer(true, b.Screen(kOur), 2);
  // Held for 15 frames so that the sinking has time to finish before the height is read.
  b.Pointer(true, b.Screen(kNeutral), 15);
  EXPECT_NEAR(cube.localPosition().y, rest - 0.2f, 1e-5);
  EXPECT_TRUE(b.At(kNeutral).Find("Light")->activeSelf());
  b.Pointer(false, b.Screen(kNeutral), 2);
  EXPECT_NEAR(cube.localPosition().y, rest, 1e-5);
  EXPECT_FALSE(b.At(kNeutral).Find("Light")->activeSelf());
}

// A fort that is picked or aimed at is drawn 0.2 lower, and a change of camp swaps its controller
// just then. The new controller must not take the sunk height for the resting one, or the cube
// would stay too low from then on.
TEST(UnitsBattle, AFortChangingCampWhileSunkKeepsItsOwnRestingHeight) {
  // Map 5: own forts at 0 and 2, a neutral fort at 400, the enemy at 402. Map 1000: the
  // player at 307, a neutral fort at 400, enemies at 0 and 700.
  struct Case {
    const char* label;
    int map, picked, aimed, struck;
    const char* striker;
  };
  // The struck fort is the aimed one in the first and last case and the picked one in the other
  // two, so both ways of sinking are covered, with a new owner as well as with none.
  for (const Case& c : {Case{"neutral taken while aimed at", 5, 0, 400, 400, "Our"},
                        Case{"own fort lost while picked", 5, 2, 400, 2, "Enemy1"},
                        Case{"own fort turned neutral while picked", 5, 2, 400, 2, "Fort"},
                        Case{"enemy fort turned neutral while aimed at", 1000, 307, 0, 0, "Fort"}}) {
    UnitsBattle b(c.map, {.progress = c.map});
    engine::GameObject& cube = *b.At(c.struck).Find("citycube");
    // Read before the pointer touches anything, so this is the true resting height.
    const float rest = cube.localPosition().y;
    b.Pointer(true, b.Screen(c.picked), 2);
    b.Pointer(true, b.Screen(c.aimed), 3);
    // Makes sure the cube is really down when the camp changes; otherwise the case would pass
    // without testing anything.
    ASSERT_NEAR(cube.localPosition().y, rest - 0.2f, 1e-5) << c.label;
    // One soldier more than the fort holds is just enough to take it.
    b.Fort(c.struck).CheatCome(c.striker, b.Fort(c.struck).GetNum() + 1);
    b.Pointer(true, b.Screen(c.aimed), 3);
    b.Pointer(false, b.Screen(c.aimed));
    b.RunSeconds(0.5);
    ASSERT_EQ(b.At(c.struck).tag(), c.striker) << c.label;
    EXPECT_NEAR(cube.localPosition().y, rest, 1e-5) << c.label;
    // A controller keeps its own record of the resting height in nowy, so that is checked beside
    // the cube. A fort turned neutral has no controller, and both blocks are skipped.
    if (auto* own = b.At(c.struck).GetComponent<OurSquar>()) {
      EXPECT_NEAR(own->nowy, rest, 1e-5) << c.label;
    }
    if (auto* enemy = b.At(c.struck).GetComponent<EnemySquar>()) {
      EXPECT_NEAR(enemy->nowy, rest, 1e-5) << c.label;
    }
  }
}

TEST(UnitsBattle, WaveSizeFollowsTheTroopsLeft) {
  struct Case {
    int troops, soldiers;
    bool stillSending;
  };
  // A wave holds three soldiers at most. With 3 troops all of them leave and sending stops at
  // once; with 40 the first wave takes 3 and the fort goes on.
  for (auto c : {Case{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {40, 3, true}}) {
    UnitsBattle b(1);
    b.Fort(kOur).riseSpeed = 0;  // basedamage 1, and no growth in between
    b.Fort(kOur).setSquarText(c.troops);
    b.Drag({kOur}, kNeutral);
    int soldiers = 0;
    // Soldiers are children of the fort that sent them, and counting right after the drag sees the
    // first wave only.
    for (auto* child : b.At(kOur).children()) soldiers += child->GetComponent<Soldier>() != nullptr;
    EXPECT_EQ(soldiers, c.soldiers) << c.troops;
    EXPECT_EQ(b.At(kOur).GetComponent<OurSquar>()->GetOutSoldier(), c.stillSending) << c.troops;
  }
}

TEST(UnitsBattle, PauseHoldsWavesAndSoldiers) {
  UnitsBattle b(1);
  b.Drag({kOur}, kNeutral);
  // The drag itself already lets waves leave, so the count is taken here and must not move during
  // the pause.
  int sent = b.Count("sent");
  GameData::GetInstance().SetIsStop(true);
  b.RunSeconds(2);
  EXPECT_EQ(b.Count("sent"), sent);
  // Nobody had reached the target before the pause, so a single arrival would mean soldiers kept
  // walking through it.
  EXPECT_EQ(b.Count("arrival"), 0);
  GameData::GetInstance().SetIsStop(false);
  b.RunSeconds(2);
  EXPECT_GT(b.Count("arrival"), 0);
}

// Scripted mode is asked for on a level that has no table. The scripted flag must then go off and
// the normal decisions must still win against an idle player.
TEST(UnitsBattle, LevelWithoutScriptedTableFallsBackToDecisions) {
  UnitsBattle b(4, {.ai = true, .scripted = true});
  b.RunSeconds(1);
  EXPECT_FALSE(b.Ai().isaiaction);
  EXPECT_TRUE(b.Ai().aswriteaction.empty());
  EXPECT_EQ(b.RunUntilEnd(400), BattleRunner::Result::Defeat) << "the decisions take over";
  // Arbitrary values are put in by hand, so that the zeros after clear() can only come from
  // clear() itself.
  b.Ai().aitime = 5;
  b.Ai().ainumst = {1, 2, 3};
  b.Ai().clear();
  EXPECT_EQ(b.Ai().aitime, 0);
  EXPECT_EQ(b.Ai().ainumst, (std::array<int, 3>{}));
}

TEST(UnitsBattle, ClearingTheBoardTakesTheArrowsAlong) {
  UnitsBattle b(1);
  b.Pointer(true, b.Screen(kOur), 2);
  b.Pointer(true, b.Screen(kNeutral), 2);
  ASSERT_EQ(b.Arrows().arrowlist.size(), 1u);
  engine::GameObject* arrow = b.Arrows().arrowlist[0].get();
  ASSERT_NE(arrow, nullptr);
  // The handle can be asked after the object is destroyed, which the raw pointer above must not
  // be.
  auto alive = arrow->handle();
  b.scene().Destroy(*b.At(kOur).parent());  // the board's holder of forts and tiles
  // The list is checked after one frame and the image after a second one.
  b.Step();
  EXPECT_TRUE(b.Arrows().arrowlist.empty());
  b.Step();
  EXPECT_FALSE(alive) << "the arrow image itself is gone";
}

TEST(UnitsBattle, ReinforcingAnOwnFortLeavesFasterByAttributeSixOfThePlayer) {
  // Map 5: own forts at 0 and 2, a neutral fort at 400. Rows leave every 2 * rows / rate
  // seconds; attribute 6 raises the rate only when the target is own.
  struct Case {
    int attribute6, target, rate;
  };
  // The rate is 10 * (1 + attribute / 100) for an own target, so 50 gives 15; the neutral target
  // stays at 10 with the same attribute.
  for (auto c : {Case{0, 2, 10}, {50, 2, 15}, {100, 2, 20}, {50, kNeutral, 10}}) {
    UnitsBattle b(5);
    SkillData::GetInstance().SetCampAttribute(6, 0, c.attribute6);
    b.Fort(kOur).riseSpeed = 0;
    // Enough troops that no wave in the measured time is cut short.
    b.Fort(kOur).setSquarText(900);
    b.Drag({kOur}, c.target);
    b.RunSeconds(0.9);  // nothing has arrived yet
    const std::vector<std::string> waves = b.SentFrom(kOur);
    ASSERT_GE(waves.size(), 2u) << c.attribute6;
    // Whole-number division: rates 10 and 15 both send one row, rate 20 sends two.
    const int rows = c.rate / 10;
    // Rate 10 gives a wave every 12 frames and rate 15 every 8. Rate 20 is back at 12 frames, but
    // with 6 soldiers a wave instead of 3.
    const double frames = 60.0 * 2 * rows / c.rate;
    EXPECT_NEAR(TraceNumber(waves[1], "frame") - TraceNumber(waves[0], "frame"), frames, 1.0)
        << "attribute 6 = " << c.attribute6 << ", target " << c.target;
    EXPECT_EQ(TraceNumber(waves[0], "count"), 3 * rows) << c.attribute6;
  }
}

namespace {
// The soldiers a fort has sent so far, oldest first.
std::vector<Soldier*> SoldiersOf(engine::GameObject& fort) {
  std::vector<Soldier*> soldiers;
  for (engine::GameObject* child : fort.children())
    if (auto* soldier = child->GetComponent<Soldier>()) soldiers.push_back(soldier);
  return soldiers;
}
}  // namespace

TEST(UnitsBattle, AWaveStandsSideBySideAcrossTheRoutesFirstStep) {
  // From 0 the route to the neutral fort at 400 starts along the row (x), the route to the
  // enemy fort at 2 down the column (z); a lone soldier walks the middle lane.
  struct Case {
    int troops, target;
    std::vector<engine::Vec3> lanes;
  };
  // Lanes lie 0.25 apart and are filled in a fixed order, so two soldiers take the first side lane
  // and the middle, while a single one takes the middle.
  const Case cases[] = {{3, kNeutral, {{0, 0, 0.25f}, {0, 0, 0}, {0, 0, -0.25f}}},
                        {2, kNeutral, {{0, 0, 0.25f}, {0, 0, 0}}},
                        {1, kNeutral, {{0, 0, 0}}},
                        {3, kEnemy, {{-0.25f, 0, 0}, {0, 0, 0}, {0.25f, 0, 0}}}};
  for (const Case& c : cases) {
    UnitsBattle b(1);
    b.Fort(kOur).riseSpeed = 0;  // soldiers of 1
    b.Fort(kOur).setSquarText(c.troops);
    b.Drag({kOur}, c.target);
    b.Step();
    const std::vector<Soldier*> soldiers = SoldiersOf(b.At(kOur));
    ASSERT_EQ(soldiers.size(), c.lanes.size()) << c.troops << " -> " << c.target;
    for (size_t i = 0; i < soldiers.size(); ++i) {
      ASSERT_FALSE(soldiers[i]->roadCenter.empty());
      // The first point of a soldier's route, seen from the middle of the fort, is its lane.
      const engine::Vec3 offset = soldiers[i]->roadCenter[0] - b.At(kOur).position();
      EXPECT_NEAR(offset.x, c.lanes[i].x, 1e-5) << c.troops << " -> " << c.target << ", soldier " << i;
      EXPECT_NEAR(offset.z, c.lanes[i].z, 1e-5) << c.troops << " -> " << c.target << ", soldier " << i;
    }
  }
}

TEST(UnitsBattle, TheRowsOfAWaveSetOffFourHundredthsOfASecondApart) {
  UnitsBattle b(1);
  // Attribute 1 at 30 asks for three rows, which is nine soldiers, but only eight troops are there
  // to fill them.
  SkillData::GetInstance().SetCampAttribute(1, 0, 30);  // three rows a wave
  b.Fort(kOur).riseSpeed = 0;
  b.Fort(kOur).setSquarText(8);  // rows of 3, 3 and 2
  b.Drag({kOur}, kNeutral);
  std::vector<float> delays;
  for (Soldier* soldier : SoldiersOf(b.At(kOur))) delays.push_back(soldier->delaytimer);
  // The delay is the row's index times 0.04, the same for all soldiers of a row.
  const std::vector<float> expected{0, 0, 0, 0.04f, 0.04f, 0.04f, 0.08f, 0.08f};
  ASSERT_EQ(delays.size(), expected.size());
  for (size_t i = 0; i < delays.size(); ++i) EXPECT_FLOAT_EQ(delays[i], expected[i]) << i;
  // One wave has taken every soldier, the incomplete last row included.
  EXPECT_EQ(b.Fort(kOur).GetNum(), 0);
}
