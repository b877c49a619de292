/*
 * Runs the five scene effects of scuffle mode on small fixture boards and checks what they do to
 * tiles, troop counts, walking speeds and soldiers. EffectBoard wraps a board with the opponents'
 * AI off; a test usually adds an effect object to it, advances the simulated clock to chosen
 * moments and looks at cells, flash copies and tweens. Cells are looked up through the NodeManager
 * singleton, so a board has to exist before Cell is used. Many checks sit just before and just
 * after the moment at which an effect acts, so their times and order matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/a_star.h"
#include "board/node_manager.h"
#include "board_fixture.h"
#include "data/game_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/tween.h"
#include "flow/game_manage.h"
#include "modes/scu_skill1.h"
#include "modes/scu_skill2.h"
#include "modes/scu_skill3.h"
#include "modes/scu_skill4.h"
#include "modes/scu_skill5.h"
#include "skills_fixture.h"
#include "units/enemy_ai.h"
#include "units/enemy_squar.h"
#include "units/soldier.h"

namespace {

// Dereferences the lookup directly, so the column and row must name a cell of the current board.
engine::GameObject& Cell(int col, int row) { return *NodeManager::GetInstance().GetCube(col, row); }
NumChange& CellFort(int col, int row) { return *Cell(col, row).GetComponent<NumChange>(); }

// A board of a fixture under tests/fixtures/scuffle with the opponents' AI off, so that
// only the scene effect and the test's orders move it.
class EffectBoard {
 public:
  explicit EffectBoard(const std::string& fixture, int mode = 1, int scene = 1)
      : board_(Board::FromFixture("scuffle/" + fixture, {mode, 1, 1, 1, scene})) {
    board_.scene().root().GetComponentInChildren<EnemyAI>()->SetStartAI(false);
  }

  Board& board() { return board_; }
  engine::GameObject& holder() { return *board_.scene().Find("Map/scuskill"); }
  // The scene's effect object, created as the map builder does once a board is complete.
  template <class Effect>
  Effect& Add(int scene) {
    // The scene number picks the prefab while the template argument picks the component, and the
    // result is dereferenced, so the two must match. The base type ScuSkill fits whichever scene
    // is added.
    engine::GameObject* effect = board_.scene().Instantiate("Prefabs/scuskill/scuskill" + std::to_string(scene), &holder());
    return *effect->GetComponent<Effect>();
  }
  // Flash copies standing anywhere in the scene.
  int Flashes(const std::string& name) { return Count(board_.scene().root(), name); }
  // Takes a time since the board was made, not a duration: after RunUntil(0.1), RunUntil(7.9) runs
  // 7.8 seconds. Targets must therefore rise from call to call. Frames run through board()
  // directly are not added to elapsed_.
  void RunUntil(double seconds) { board_.RunSeconds(seconds - elapsed_), elapsed_ = seconds; }
  // A fort sends soldiers along its route, as the opponents' dispatch does.
  static void Order(int fromCol, int fromRow, int toCol, int toRow, int count) {
    // A cell is passed to the path finder as column * 100 + row, so (8, 1) becomes 801.
    std::vector<int> route = AStar::GetInstance().FindPath(fromCol * 100 + fromRow, toCol * 100 + toRow, 1, 1);
    Cell(fromCol, fromRow).GetComponent<EnemySquar>()->SetAI(true, route, &Cell(toCol, toRow), count);
  }

 private:
  // Walks the whole subtree. An object being destroyed is not counted itself, but its children are
  // still visited.
  static int Count(const engine::GameObject& under, const std::string& name) {
    int found = 0;
    for (engine::GameObject* child : under.children())
      found += (child->name() == name && !child->destroying()) + Count(*child, name);
    return found;
  }
  Board board_;
  double elapsed_ = 0;
};

// Soldiers are found among the children of the fort that sent them, so pass the sender and not the
// target. Those already being destroyed are left out.
std::vector<engine::GameObject*> Soldiers(const engine::GameObject& fort) {
  std::vector<engine::GameObject*> found;
  for (engine::GameObject* child : fort.children())
    if (child->GetComponent<Soldier>() && !child->destroying()) found.push_back(child);
  return found;
}

}  // namespace

TEST(ScuSkill1, HeldTilesFallBackToNeutralAtTheFirstSweepAfterThePeriod) {
  EffectBoard b("held_tiles.csv");
  SkillBattle::Capture(1, 0, "Our");
  SkillBattle::Capture(4, 0, "Enemy1");
  SkillBattle::Capture(5, 1, "Enemy1");
  auto& effect = b.Add<ScuSkill1>(1);
  // Some frames run before skilpar is touched, so that the scene's own period of 8 and chance of
  // 10 are in place and the override below is not made too early.
  b.RunUntil(0.1);
  EXPECT_EQ(effect.skilpar, (SkillTriple{8, 10, 0}));
  effect.skilpar[1] = 100;  // every held tile reverts
  // 7.9 and 8.1 lie on either side of the 8 second period, which pins the sweep to that moment.
  b.RunUntil(7.9);
  EXPECT_EQ(b.Flashes("reverteffect"), 0);
  EXPECT_EQ(Cell(1, 0).tag(), "Our");
  b.RunUntil(8.1);
  // One flash per held tile, each a child of the effect: none at a neutral tile or a main fort.
  EXPECT_EQ(b.Flashes("reverteffect"), 3);
  EXPECT_EQ(effect.gameObject().childCount(), 3u);
  EXPECT_EQ(Cell(1, 0).tag(), "Our") << "the tile changes after its flash";
  b.RunUntil(8.5);
  EXPECT_EQ(b.Flashes("reverteffect"), 0);
  // The first three tiles were captured and have reverted; (1, 2) and (2, 2) were not captured and
  // must simply still be neutral.
  for (auto [col, row] : {std::pair{1, 0}, {4, 0}, {5, 1}, {1, 2}, {2, 2}}) EXPECT_EQ(Cell(col, row).tag(), "Fort") << col << "," << row;
  EXPECT_EQ(Cell(0, 0).tag(), "Our");
  EXPECT_EQ(Cell(5, 0).tag(), "Enemy1");
  EXPECT_EQ(CellFort(4, 0).riseSpeed, CellFort(1, 2).riseSpeed) << "a reverted tile grows as a neutral one";
}

TEST(ScuSkill1, AtTheSceneChanceAboutOneHeldTileInTenReverts) {
  EffectBoard b("held_tiles.csv");
  for (auto [col, row] : {std::pair{1, 0}, {2, 0}, {0, 1}, {4, 0}, {4, 1}, {5, 1}}) SkillBattle::Capture(col, row, "Our");
  b.Add<ScuSkill1>(1);
  int reverts = 0;
  for (int sweep = 1; sweep <= 20; ++sweep) {
    // The flashes are counted at 0.1 seconds past the sweep, while they still stand. By 0.5 they
    // are gone and the tiles have changed, so reverted ones are captured again and the next sweep
    // starts with six held tiles.
    b.RunUntil(8.0 * sweep + 0.1);
    reverts += b.Flashes("reverteffect");
    b.RunUntil(8.0 * sweep + 0.5);
    for (auto [col, row] : {std::pair{1, 0}, {2, 0}, {0, 1}, {4, 0}, {4, 1}, {5, 1}})
      if (Cell(col, row).tag() == "Fort") SkillBattle::Capture(col, row, "Our");
  }
  // 120 draws at 10 %: far from none and far from all.
  EXPECT_GT(reverts, 2);
  // Twelve reverts are expected from 120 draws with a standard deviation of about 3.3, so both
  // bounds leave about three deviations or more.
  EXPECT_LT(reverts, 30);
}

TEST(ScuSkill2, EveryCampWalksHalfAsFastAgainOnceAndASportsFortOnTop) {
  struct Case { int subject; int player, others; };
  // 54 is 45 raised by a further fifth, and is expected for camp 0 alone when the battle is fought
  // with subject 10.
  for (auto c : {Case{kNoSkill, 45, 45}, {10, 54, 45}}) {
    SkillBattle battle("lanes.csv", c.subject, 1);
    battle.RunFrames(1);
    battle.scene().Instantiate("Prefabs/scuskill/scuskill2", battle.scene().Find("Map/scuskill"));
    // Ten seconds give a repeated raise time to show: applied twice, the factor of one and a half
    // would lift 45 to 67.
    battle.RunSeconds(10);
    const SkillData& skills = SkillData::GetInstance();
    EXPECT_EQ(skills.GetCampAttribute(2, 0), c.player) << c.subject;
    for (int camp = 1; camp < 4; ++camp) EXPECT_EQ(skills.GetCampAttribute(2, camp), c.others) << c.subject;
  }
}

TEST(ScuSkill3, SoldiersWalkStraightThroughAWall) {
  // The enemy at the top left sends to the player's fort inside a ring of walls open at
  // the bottom; the wall cell (1, 1) lies on the straight line between them.
  struct Case { int mode; bool through; };
  // The fixture and scene are the same in both cases, so mode 1 serves as the control in which
  // soldiers go round the wall.
  for (auto c : {Case{5, true}, {1, false}}) {
    EffectBoard b("wall_ring.csv", c.mode, 3);
    EffectBoard::Order(0, 0, 2, 2, 5);
    float nearest = 100;
    for (int frame = 0; frame < 240; ++frame) {
      b.board().RunFrames(1);
      // The closest approach is gathered after each frame, because a soldier is near the wall cell
      // for a moment only. Row 1 lies at z = -1, and height is left out of the distance.
      for (engine::GameObject* soldier : Soldiers(Cell(0, 0)))
        nearest = std::min(nearest, engine::Vec3::Distance(engine::Vec3{soldier->position().x, 0, soldier->position().z}, {1, 0, -1}));
    }
    EXPECT_EQ(nearest < 0.3f, c.through) << "mode " << c.mode << ": " << nearest;
  }
}

TEST(ScuSkill4, OddCountsDoubleUpToTheCapAndEvenOnesHalve) {
  struct Case { int troops, after; };
  // 199 doubles to 398 and is cut to 200, while 201 is lowered to 200 because the cap applies to
  // odd counts already above it. Zero counts as even and stays zero.
  const Case cases[] = {{1, 2}, {7, 14}, {199, 200}, {201, 200}, {2, 1}, {150, 75}, {0, 0}};
  for (auto c : cases) EXPECT_EQ(ScuSkill4::ParityCount(c.troops, 200), c.after) << c.troops;
  for (auto c : {Case{101, 200}, {400, 200}, {3, 6}}) EXPECT_EQ(ScuSkill4::ParityCount(c.troops, 200), c.after) << c.troops;

  // Through frames, on every main fort of the board, whatever its camp.
  EffectBoard b("parity.csv");
  auto& effect = b.Add<ScuSkill4>(4);
  // Paired with cases by index, so both arrays need the same length; each fort receives one troop
  // count.
  const std::pair<int, int> forts[] = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {0, 2}, {2, 2}, {4, 2}};
  b.RunUntil(7.9);
  EXPECT_EQ(effect.skilpar, (SkillTriple{8, 200, 0}));
  // The counts are set a tenth of a second before the change at 8 seconds, which leaves other
  // changes to the troops little time to blur the result.
  for (size_t i = 0; i < std::size(cases); ++i) CellFort(forts[i].first, forts[i].second).nums = cases[i].troops;
  b.RunUntil(8.1);
  EXPECT_EQ(b.Flashes("parityeffect"), 7);
  b.RunUntil(8.5);
  EXPECT_EQ(b.Flashes("parityeffect"), 0);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(CellFort(forts[i].first, forts[i].second).nums, cases[i].after) << cases[i].troops;
}

namespace {

float LaserX(const ScuSkill5& laser) { return laser.gameObject().localPosition().x; }

}  // namespace

TEST(ScuSkill5, OnTenColumnsTheLaserSweepsTwelveCellsInThirteenSecondsEachWay) {
  EffectBoard b("laser.csv");
  auto& laser = b.Add<ScuSkill5>(5);
  // The start position holds before a frame has run: one and a half cells left of column 0. The
  // far end at 10.5 makes the sweep 12 cells long.
  EXPECT_FLOAT_EQ(LaserX(laser), -1.5f);
  b.RunUntil(0.05);
  EXPECT_FLOAT_EQ(laser.oneroundtime, 13.0f);
  EXPECT_TRUE(laser.isendpoint);
  // Half of the 13 second round is 6.5 seconds, when the beam should be at -1.5 + 6 = 4.5; the way
  // back passes the same point at 19.5.
  b.RunUntil(6.55);
  EXPECT_NEAR(LaserX(laser), 4.5f, 0.1f);
  // Each sweep ends as its tween does, a frame or two after the timer turns it.
  b.RunUntil(13.0);
  EXPECT_NEAR(LaserX(laser), 10.5f, 0.05f);
  b.RunUntil(19.55);
  EXPECT_NEAR(LaserX(laser), 4.5f, 0.1f);
  EXPECT_FALSE(laser.isendpoint);
  b.RunUntil(26.0);
  EXPECT_NEAR(LaserX(laser), -1.5f, 0.05f);
  // The beam spans the three rows: centred on the middle one, three cells long.
  EXPECT_FLOAT_EQ(laser.gameObject().localPosition().z, -1.0f);
  EXPECT_FLOAT_EQ(laser.gameObject().GetComponent<engine::Collider>()->size().z, 3.0f);
}

TEST(ScuSkill5, AfterAPauseTheLaserWaitsAtTheEndUntilItsTimerCatchesUp) {
  EffectBoard b("laser.csv");
  auto& laser = b.Add<ScuSkill5>(5);
  b.RunUntil(2);
  // The pause lasts from 2 to 7 seconds and holds back the timer but not the tween. The beam thus
  // arrives at about 13 seconds, while the timer reaches its 13 only at about 18, which is why it
  // still rests at 17.9.
  GameData::GetInstance().isstop = true;
  b.RunUntil(7);
  GameData::GetInstance().isstop = false;
  b.RunUntil(13.5);
  EXPECT_NEAR(LaserX(laser), 10.5f, 0.01f) << "the move ran on during the pause";
  b.RunUntil(17.9);
  EXPECT_NEAR(LaserX(laser), 10.5f, 0.01f) << "the timer has not yet reached a round";
  // About 1.5 seconds into the way back the beam has covered some 1.4 cells, well below 10.
  b.RunUntil(19.5);
  EXPECT_LT(LaserX(laser), 10.0f);
}

TEST(ScuSkill5, SoldiersTheLaserTouchesAreRemovedAndDeliverNothing) {
  EffectBoard b("laser.csv");
  b.Add<ScuSkill5>(5);
  b.RunUntil(5);  // the laser halfway along the row the soldiers take
  engine::GameObject& sender = Cell(0, 1);
  NumChange& target = CellFort(8, 1);
  const int before = target.nums;
  EffectBoard::Order(0, 1, 8, 1, 6);
  int seen = 0;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    b.board().RunFrames(1);
    // The peak number of soldiers is kept, since an empty fort at the end would also be seen if
    // none had ever set out.
    seen = std::max(seen, static_cast<int>(Soldiers(sender).size()));
  }
  EXPECT_GT(seen, 0);
  EXPECT_TRUE(Soldiers(sender).empty());
  EXPECT_EQ(target.nums, before) << "no soldier got through";
}

TEST(ScuSkill5, ASoldierTouchingAFortAndTheLaserInOneFrameDeliversNothing) {
  // The run without the laser is the control: the same single soldier must then change the fort's
  // count, which shows that the beam is what stops the delivery.
  for (bool withLaser : {true, false}) {
    EffectBoard b("laser.csv");
    NumChange& target = CellFort(8, 1);
    const int before = target.nums;
    if (withLaser) {
      auto& laser = b.Add<ScuSkill5>(5);
      b.RunUntil(0.05);
      // The beam has to stay where the test puts it. Killing the tween ends the sweep under way,
      // and disabling the component keeps its timer from starting another.
      b.board().scene().tweens().Kill(laser.gameObject());
      laser.set_enabled(false);
      // The beam's left edge on the fort's: a soldier walking along the row touches both at once.
      const float fortLeft = 8 - 0.45f;
      engine::Vec3 at = laser.gameObject().localPosition();
      // The position is the beam's centre, so half its width is added to bring its left edge to
      // 7.55.
      at.x = fortLeft + laser.gameObject().GetComponent<engine::Collider>()->size().x / 2;
      laser.gameObject().SetLocalPosition(at);
    }
    EffectBoard::Order(0, 1, 8, 1, 1);
    b.board().RunSeconds(6);
    EXPECT_TRUE(Soldiers(Cell(0, 1)).empty());
    EXPECT_EQ(target.nums == before, withLaser) << withLaser;
  }
}

TEST(ScuSkill, ClearingTheBoardMidwayLeavesNoFlashAndRunsNothingLater) {
  struct Case { int scene; const char* fixture; const char* flash; };
  // The laser has no flash, so its name is empty and the check for standing flashes is passed
  // over.
  for (auto c : {Case{1, "held_tiles.csv", "reverteffect"}, {4, "parity.csv", "parityeffect"}, {5, "laser.csv", ""}}) {
    EffectBoard b(c.fixture);
    if (c.scene == 1) SkillBattle::Capture(1, 0, "Our");
    ScuSkill& effect = b.Add<ScuSkill>(c.scene);
    b.RunUntil(0.05);
    // Only scene 1 needs the override: its one captured tile reverts for certain at 100, while at
    // the scene's own chance there might be no flash to clear.
    effect.skilpar[1] = c.scene == 1 ? 100 : effect.skilpar[1];
    b.RunUntil(8.1);  // a revert or a parity change under way, the laser mid-sweep
    if (*c.flash) {
      ASSERT_GT(b.Flashes(c.flash), 0) << c.scene;
    }
    SpData::GetInstance().GetGameManage()->cleanMap();
    // Running on for almost two seconds gives a delayed step of the cleared effect time to show
    // itself as a new flash, child or tween.
    b.RunUntil(10);
    EXPECT_EQ(b.holder().childCount(), 0u) << c.scene;
    EXPECT_EQ(b.Flashes("reverteffect") + b.Flashes("parityeffect"), 0) << c.scene;
    EXPECT_EQ(b.board().scene().tweens().size(), 0u) << c.scene;
  }
}

TEST(ScuffleBoard, EachSceneBoardGetsItsEffectObject) {
  for (int scene = 1; scene <= 5; ++scene) {
    // No effect is added by hand here. Mode 5 and the scene number go to the board, whose own
    // building must place exactly one effect object.
    EffectBoard b(scene == 5 ? "laser.csv" : "held_tiles.csv", 5, scene);
    ASSERT_EQ(b.holder().childCount(), 1u) << scene;
    auto* effect = b.holder().GetChild(0)->GetComponent<ScuSkill>();
    ASSERT_NE(effect, nullptr) << scene;
    EXPECT_EQ(effect->sceneNumber(), scene);
  }
}
