// Subject skills that change soldiers, dispatch and fights, each against the same battle
// without a skill, at two skill levels.
#include <gtest/gtest.h>

#include "board/fort_hooks.h"
#include "skills/sports_skill.h"
#include "skills_fixture.h"
#include "units/our_squar.h"
#include "units/soldier.h"

namespace {
// lanes.csv: the player's fort A top left and B bottom right, a neutral fort N of 100 top
// right behind a wall (the route goes round it, the straight line crosses it), an enemy
// fort E bottom left below A and a second enemy fort in the middle.
constexpr int kACol = 0, kARow = 0;
constexpr int kBCol = 5, kBRow = 4;
constexpr int kNCol = 5, kNRow = 0;
constexpr int kECol = 0, kERow = 4;

struct Level {
  int subject, level;
};
constexpr Level kLevels[] = {{kNoSkill, 1}, {0, 1}, {0, 2}};  // subject 0 stands for the one under test

Level For(int subject, Level l) { return {l.subject == 0 ? subject : l.subject, l.level}; }

// Seconds until the first soldier of a drag from A reaches the neutral fort.
double FirstArrivalSeconds(SkillBattle& battle) {
  battle.Drag(kACol, kARow, kNCol, kNRow);
  for (int frame = 1; frame < 60 * 20; ++frame) {
    battle.RunFrames(1);
    if (battle.Arrivals(kNCol, kNRow) > 0) return frame / 60.0;
  }
  return -1;
}
// A chance-driven effect measured by `measure` in the same battle without the skill and at
// levels 1 and 2: none without, about `level1` and `level2`, and more at the higher level.
template <class Measure>
void ExpectShareByLevel(int subject, double level1, double level2, Measure measure) {
  double share[3];
  for (int i = 0; i < 3; ++i) {
    const Level l = For(subject, kLevels[i]);
    SkillBattle battle("lanes.csv", l.subject, l.level);
    measure(battle, share[i]);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(share[0], 0);
  EXPECT_NEAR(share[1], level1, 0.1);
  EXPECT_NEAR(share[2], level2, 0.1);
  EXPECT_GT(share[2], share[1]);
}
}  // namespace

TEST(BiologySkill, SomeSoldiersHitHarder) {
  // 20 % of +1 at level 1, 33 % at level 2
  ExpectShareByLevel(5, 0.20, 0.33, [](SkillBattle& battle, double& share) {
    SkillBattle::Fort(kACol, kARow).setSquarText(99);  // soldiers of 1
    NumChange& target = SkillBattle::Fort(kNCol, kNRow);
    target.setSquarText(500);
    battle.Drag(kACol, kARow, kNCol, kNRow);
    battle.RunSeconds(15);
    const int arrived = battle.Arrivals(kNCol, kNRow);
    ASSERT_GT(arrived, 90);
    share = static_cast<double>(500 - target.GetNum() - arrived) / arrived;
  });
}

TEST(PsychologySkill, AttackersOftenFailToSetOff) {
  ExpectShareByLevel(14, 0.45, 0.55, [](SkillBattle& battle, double& stopped) {
    SkillBattle::Fort(kECol, kERow).setSquarText(99);
    SkillBattle::Order(kECol, kERow, kACol, kARow, 900);
    battle.RunSeconds(12);
    const int sent = battle.Sent(kECol, kERow);
    ASSERT_GT(sent, 90);
    stopped = 1.0 - static_cast<double>(battle.Arrivals(kACol, kARow)) / sent;
  });
}

TEST(LogicSkill, ReinforcementsSometimesBringMore) {
  ExpectShareByLevel(16, 0.20, 0.33, [](SkillBattle& battle, double& extra) {
    SkillBattle::Fort(kBCol, kBRow).setSquarText(99);
    NumChange& logic = SkillBattle::Fort(kACol, kARow);
    const int before = logic.GetNum();
    battle.Drag(kBCol, kBRow, kACol, kARow);
    battle.RunSeconds(15);
    const int arrived = battle.Arrivals(kACol, kARow);
    ASSERT_GT(arrived, 90);
    extra = static_cast<double>(logic.GetNum() - before - arrived) / arrived;
  });
}

TEST(GeographySkill, SupportArrivesAtOnceAndLeavesFaster) {
  int waves[3];
  for (int i = 0; i < 3; ++i) {
    const Level l = For(7, kLevels[i]);
    SkillBattle battle("lanes.csv", l.subject, l.level);
    SkillBattle::Fort(kACol, kARow).setSquarText(99);
    battle.Drag(kACol, kARow, kBCol, kBRow);
    battle.RunFrames(2);
    EXPECT_EQ(battle.Arrivals(kBCol, kBRow) > 0, i > 0) << "the route round the wall takes seconds";
    battle.RunSeconds(2.5);
    waves[i] = battle.Waves(kACol, kARow);
  }
  // One row every 0.2 s without the skill, every 2/11 s (+15 %) and 2/12 s (+25 %) with it.
  EXPECT_LT(waves[0], waves[1]);
  EXPECT_LT(waves[1], waves[2]);
  EXPECT_NEAR(waves[2] - waves[0], 2.5 / (2.0 / 12) - 2.5 / 0.2, 1.0);
}

TEST(GeographySkill, SoldiersWalkTheRealRouteOnceTheTargetIsNoLongerOwn) {
  SkillBattle battle("lanes.csv", 7);
  SkillBattle::Fort(kACol, kARow).setSquarText(99);
  battle.Drag(kACol, kARow, kBCol, kBRow);
  battle.RunSeconds(0.5);
  SkillBattle::Capture(kBCol, kBRow, "Enemy1");
  battle.RunSeconds(0.5);
  engine::GameObject& source = SkillBattle::Object(kACol, kARow);
  const size_t route = source.GetComponent<OurSquar>()->path.size();
  EXPECT_GT(route, 2u);
  int walking = 0;
  for (engine::GameObject* child : source.children())
    if (const auto* soldier = child->GetComponent<Soldier>()) {
      EXPECT_EQ(soldier->Road.size(), route);
      EXPECT_GT(engine::Vec3::Distance(child->position(), SkillBattle::Object(kBCol, kBRow).position()), 1.0f);
      ++walking;
    }
  EXPECT_GT(walking, 0);
}

TEST(SportsSkill, TheCampsSoldiersWalkAndLeaveFaster) {
  struct Case { Level level; int speed, rate; };
  double seconds[3];
  const Case cases[] = {{kLevels[0], 30, 10}, {For(10, kLevels[1]), 36, 12}, {For(10, kLevels[2]), 39, 13}};
  for (int i = 0; i < 3; ++i) {
    SkillBattle battle("lanes.csv", cases[i].level.subject, cases[i].level.level);
    battle.RunFrames(1);
    const SkillData& skills = SkillData::GetInstance();
    EXPECT_EQ(skills.GetCampAttribute(2, 0), cases[i].speed);
    EXPECT_EQ(skills.GetCampAttribute(1, 0), cases[i].rate);
    EXPECT_EQ(skills.GetCampAttribute(2, 1), 30) << "other camps keep theirs";
    seconds[i] = FirstArrivalSeconds(battle);
  }
  EXPECT_GT(seconds[0], seconds[1]);
  EXPECT_GT(seconds[1], seconds[2]);
  EXPECT_NEAR(seconds[0] / seconds[1], 1.2, 0.1);
}

TEST(SportsSkill, CapturesMoveTheBoostAndNeverStallDispatch) {
  SkillBattle battle("lanes.csv", kNoSkill);
  SkillData& skills = SkillData::GetInstance();
  skills.SetSkillLevel(10, 3);
  AttachSubjectSkill(SkillBattle::Object(kNCol, kNRow), 10, kNRow, kNCol);
  AttachSubjectSkill(SkillBattle::Object(kECol, kERow), 10, kERow, kECol);
  battle.RunFrames(1);
  EXPECT_EQ(skills.GetCampAttribute(2, 1), 43) << "an enemy camp's level 3: x 1.46";
  EXPECT_EQ(skills.GetCampAttribute(1, 1), 14);
  EXPECT_EQ(skills.GetCampAttribute(2, 0), 30) << "a neutral fort changes nothing";
  SkillBattle::Capture(kNCol, kNRow, "Our");
  battle.RunFrames(1);
  EXPECT_EQ(skills.GetCampAttribute(2, 0), 43);
  EXPECT_EQ(skills.GetCampAttribute(1, 0), 14);
  SkillBattle::Capture(kECol, kERow, "Our");
  battle.RunFrames(1);
  EXPECT_EQ(skills.GetCampAttribute(2, 1), 29) << "withdrawn, truncated";
  EXPECT_EQ(skills.GetCampAttribute(1, 1), 9);
  skills.SetCampAttribute(1, 0, 1);
  SkillBattle::Capture(kECol, kERow, "Enemy1");
  battle.RunFrames(1);
  EXPECT_EQ(skills.GetCampAttribute(1, 0), 1) << "1 / 1.46 would truncate to 0";
}

TEST(DanceSkill, SoldiersFlyStraightOverWalls) {
  double seconds[4];
  const Level levels[] = {kLevels[0], For(11, kLevels[1]), For(11, kLevels[2]), {11, 3}};
  for (int i = 0; i < 4; ++i) {
    SkillBattle battle("lanes.csv", levels[i].subject, levels[i].level);
    seconds[i] = FirstArrivalSeconds(battle);
  }
  // Round the wall the route has 13 steps; the straight line is 5 cells long.
  EXPECT_NEAR(seconds[0], 13 / 3.0, 0.3);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(seconds[i], 5 / 3.0, 0.3) << i;
}

// The fort is asked every frame: soldiers already on their way round the wall take the
// straight line as soon as their fort starts flying them.
TEST(DanceSkill, SoldiersOnTheWayFlyOnceTheirFortDoes) {
  SkillBattle battle("lanes.csv", kNoSkill, 1);
  battle.Drag(kACol, kARow, kNCol, kNRow);
  battle.RunFrames(30);
  ASSERT_EQ(battle.Arrivals(kNCol, kNRow), 0);
  engine::Subscription flying =
      SkillBattle::Fort(kACol, kARow).hooks.Subscribe<SoldierFlight>([](SoldierFlight& e) { e.straight = true; });
  int frame = 30;
  while (frame < 60 * 20 && battle.Arrivals(kNCol, kNRow) == 0) {
    battle.RunFrames(1);
    ++frame;
  }
  EXPECT_NEAR(frame / 60.0, 5 / 3.0, 0.3) << "round the wall it takes 13 / 3 s";
}

TEST(MedicalSkill, CapturingSoldiersHealTheCapturedFort) {
  int troops[3];
  for (int i = 0; i < 3; ++i) {
    const Level l = For(13, kLevels[i]);
    SkillBattle battle("lanes.csv", l.subject, l.level);
    NumChange& target = SkillBattle::Fort(kNCol, kNRow);
    target.setSquarText(5);
    battle.Drag(kACol, kARow, kNCol, kNRow);
    for (int frame = 0; frame < 60 * 10 && target.gameObject().tag() != "Our"; ++frame) battle.RunFrames(1);
    ASSERT_EQ(target.gameObject().tag(), "Our");
    troops[i] = target.GetNum();
  }
  EXPECT_EQ(troops[1] - troops[0], 10) << "10 % of a limit of 100";
  EXPECT_EQ(troops[2] - troops[0], 15) << "15 %, below the cap of 20";
}

TEST(MusicSkill, PulsesTroopsOffForeignObjectsAround) {
  // region.csv: the player's fort at (0, 1) with its four neutral tiles, an enemy fort two
  // cells away, the player's second fort (2, 3) and a far enemy fort (4, 3).
  struct Case { Level level; int hit; };
  const Case cases[] = {{kLevels[0], 0}, {For(8, kLevels[1]), 3}, {For(8, kLevels[2]), 5}};
  for (const Case& c : cases) {
    SkillBattle battle("region.csv", c.level.subject, c.level.level);
    NumChange& tile = SkillBattle::Fort(1, 1);
    const int tileBefore = tile.GetNum();
    battle.RunSeconds(1.05);
    EXPECT_EQ(SkillBattle::Fort(2, 2).GetNum(), 30 - c.hit);
    EXPECT_EQ(tile.GetNum(), tileBefore - c.hit) << "neutral tiles too";
    EXPECT_EQ(SkillBattle::Fort(2, 3).GetNum(), 30) << "own forts are spared";
    EXPECT_EQ(SkillBattle::Fort(4, 3).GetNum(), 30) << "out of reach";
  }
}

TEST(MusicSkill, InACornerHitsOnlyCellsThatExistAndNeverBelowZero) {
  SkillBattle battle("region.csv", kNoSkill);
  AttachSubjectSkill(SkillBattle::Object(4, 0), 8, 0, 4);  // neutral: level 1
  NumChange& enemy = SkillBattle::Fort(2, 2);
  const int ownTile = SkillBattle::Fort(3, 0).GetNum();
  battle.RunSeconds(1);
  enemy.setSquarText(2);
  battle.RunSeconds(0.05);
  EXPECT_EQ(enemy.GetNum(), 0);
  EXPECT_EQ(SkillBattle::Fort(3, 0).GetNum(), ownTile) << "its own neutral tiles";
}
