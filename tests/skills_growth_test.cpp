// Subject skills that change how forts grow and how much they hold, each against the
// same battle without a skill, at two skill levels.
#include <gtest/gtest.h>

#include "skills/art_skil.h"
#include "skills/chinese_skill.h"
#include "skills/computer_skill.h"
#include "skills/geology_skill.h"
#include "skills/history_skill.h"
#include "skills/math_skill.h"
#include "skills_fixture.h"

namespace {
// region.csv: the player's fort of region 1 and its four tiles, an enemy fort nearby, a
// neutral fort with two tiles in the corner; player growth 2, neutral 1.5, enemy 2.
constexpr int kOurCol = 0, kOurRow = 1;
constexpr int kEnemyCol = 2, kEnemyRow = 2;
constexpr int kNeutralCol = 4, kNeutralRow = 0;

// Counts the tiles whose tag is the given camp. Empty slots in the list are skipped, and the true
// or false of each check is added as 1 or 0.
int TilesOf(const CityList& tiles, const std::string& tag) {
  int n = 0;
  for (const auto& tile : tiles) n += tile && tile->tag() == tag;
  return n;
}

// The growth a fort has in total, its base plus whatever sits in roadaddSpeed: a base of 2.0 with
// a Math bonus of 3.6 reads 5.6.
float Rise(int col, int row) { return SkillBattle::Fort(col, row).riseSpeed; }
}  // namespace

TEST(ChineseSkill, GivesUpToItsNumberOfTilesOnceAndLeaves) {
  struct Case { int subject, level, tiles; float rise; };
  // The gift is 3 tiles at level 1 and 5 at level 2, but this fort has only four, so the second
  // case stops at 4. Each tile gained adds 0.2 to the growth: 2.0 + 3 x 0.2 = 2.6, and 2.0 + 4 x
  // 0.2 = 2.8.
  for (auto c : {Case{kNoSkill, 1, 0, 2.0f}, {1, 1, 3, 2.6f}, {1, 2, 4, 2.8f}}) {
    SkillBattle battle("region.csv", c.subject, c.level);
    battle.RunFrames(2);
    NumChange& fort = SkillBattle::Fort(kOurCol, kOurRow);
    EXPECT_EQ(TilesOf(fort.citylist, "Our"), c.tiles) << c.subject << "/" << c.level;
    EXPECT_FLOAT_EQ(fort.riseSpeed, c.rise) << c.subject << "/" << c.level;
    EXPECT_EQ(SkillBattle::Skill<ChineseSkill>(kOurCol, kOurRow), nullptr);
  }
}

// With nothing to hand out the skill must still remove itself, and the growth stays at the plain
// 2.0 because no tile came over.
TEST(ChineseSkill, AFortWithoutTilesGivesNoneAndStillLeaves) {
  SkillBattle battle("lanes.csv", 1);
  battle.RunFrames(1);
  EXPECT_EQ(SkillBattle::Skill<ChineseSkill>(0, 0), nullptr);
  EXPECT_EQ(SkillBattle::Fort(0, 0).riseSpeed, 2.0f);
}

TEST(ChineseSkill, ANeutralFortKeepsTheGiftForItsFirstCaptor) {
  SkillBattle battle("region.csv", kNoSkill);
  // Attached by hand, since the fixture puts its subject on the player's fort. The row goes before
  // the column here, the reverse of Object and Fort.
  AttachSubjectSkill(SkillBattle::Object(kNeutralCol, kNeutralRow), 1, kNeutralRow, kNeutralCol);
  battle.RunSeconds(1);
  NumChange& fort = SkillBattle::Fort(kNeutralCol, kNeutralRow);
  EXPECT_EQ(TilesOf(fort.citylist, "Fort"), 2);
  // A whole second has passed and the skill is still there: while the fort is neutral it neither
  // gives its tiles nor uses itself up.
  ASSERT_NE(SkillBattle::Skill<ChineseSkill>(kNeutralCol, kNeutralRow), nullptr);
  SkillBattle::Capture(kNeutralCol, kNeutralRow, "Enemy1");
  battle.RunFrames(1);
  EXPECT_EQ(TilesOf(fort.citylist, "Enemy1"), 2);  // an enemy camp gives 7, more than there are
  EXPECT_EQ(SkillBattle::Skill<ChineseSkill>(kNeutralCol, kNeutralRow), nullptr);
}

TEST(MathSkill, GrowthRisesWithTheSquareOfMainFortsHeldUpToItsCap) {
  // six_forts.csv: six player forts, so 0.1 x 36 = 3.6 before the cap (3 at level 1, 5 at level 2).
  struct Case { int subject, level; float bonus; };
  for (auto c : {Case{kNoSkill, 1, 0}, {2, 1, 3.0f}, {2, 2, 3.6f}}) {
    SkillBattle battle("six_forts.csv", c.subject, c.level);
    battle.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Rise(0, 0), 2.0f + c.bonus) << c.subject << "/" << c.level;
  }
  // A second battle at level 2, where the cap of 5 leaves the bonus uncapped, so that losing forts
  // shows in the number.
  SkillBattle battle("six_forts.csv", 2, 2);
  battle.RunSeconds(0.5);
  SkillBattle::Capture(1, 0, "Enemy1");
  SkillBattle::Capture(2, 0, "Enemy1");
  battle.RunSeconds(0.35);
  EXPECT_FLOAT_EQ(SkillBattle::Skill<MathSkill>(0, 0)->lastchangnum, 1.6f);  // 4 forts: 0.1 x 16
  // The fort's added growth must equal what the skill remembers having added. The earlier 3.6 has
  // to come off before 1.6 goes on; otherwise the two would drift apart with each change in the
  // number of forts.
  EXPECT_FLOAT_EQ(SkillBattle::Fort(0, 0).roadaddSpeed, 1.6f);
}

TEST(MathSkill, ANeutralFortCountsOnlyItself) {
  SkillBattle battle("six_forts.csv", kNoSkill);
  AttachSubjectSkill(SkillBattle::Object(2, 1), 2, 1, 2);
  battle.RunSeconds(0.5);
  // One fort gives 0.1 x 1. Had the player's forts been counted, the square would be far larger.
  EXPECT_FLOAT_EQ(SkillBattle::Fort(2, 1).roadaddSpeed, 0.1f);
}

TEST(ChemistrySkill, RaisesTheBaseGrowthOfEveryMainFortOfTheCamp) {
  struct Case { int subject, level; float rise; };
  // The skill parameter is in tenths, 4 at level 1 and 3 more per level, so level 2 adds 0.7 to
  // the base of 2.0.
  for (auto c : {Case{kNoSkill, 1, 2.0f}, {4, 1, 2.4f}, {4, 2, 2.7f}}) {
    SkillBattle battle("region.csv", c.subject, c.level);
    battle.RunFrames(1);
    // Camp 1 is the player. The bonus sits in the camp's base growth, which is why a main fort
    // without the skill rises as well.
    EXPECT_FLOAT_EQ(GameData::GetInstance().GetRiseSpeed(1), c.rise);
    EXPECT_FLOAT_EQ(Rise(kOurCol, kOurRow), c.rise) << c.subject << "/" << c.level;
    EXPECT_FLOAT_EQ(Rise(2, 3), c.rise) << "the camp's other main fort";
  }
}

TEST(ChemistrySkill, ACaptureMovesTheBonusToTheWinnerInThatFrame) {
  SkillBattle battle("region.csv", 4, 2);
  battle.RunFrames(1);
  SkillBattle::Capture(kOurCol, kOurRow, "Enemy1");
  // A single frame has to do both halves, taking the bonus from the old camp and giving it to the
  // new one. A bonus left behind would keep the player's base at 2.7.
  battle.RunFrames(1);
  EXPECT_FLOAT_EQ(GameData::GetInstance().GetRiseSpeed(1), 2.0f);
  EXPECT_FLOAT_EQ(Rise(2, 3), 2.0f);
  EXPECT_FLOAT_EQ(GameData::GetInstance().GetRiseSpeed(2), 3.0f);  // an enemy camp adds 1.0
  EXPECT_FLOAT_EQ(Rise(kEnemyCol, kEnemyRow), 3.0f);
  // The captured fort follows its new camp's base, 2.0 + 1.0, and keeps nothing of the player's
  // 0.7.
  EXPECT_FLOAT_EQ(Rise(kOurCol, kOurRow), 3.0f);
}

TEST(HistorySkill, GrowthBuildsUpEveryTenSecondsToTheLevelsMaximum) {
  struct Case { int subject, level; double seconds; float bonus; };
  // Each full ten seconds adds 0.3. After 45 s that is 4 steps, 1.2. After 150 s it is 15 steps,
  // 4.5, which level 1 cuts to its maximum of 3 and level 2 (maximum 5) lets through. After 200 s,
  // 20 steps would make 6.0, so level 2 stops at 5.
  for (auto c : {Case{kNoSkill, 1, 45, 0}, {6, 1, 45, 1.2f}, {6, 1, 150, 3.0f}, {6, 2, 150, 4.5f},
                 {6, 2, 200, 5.0f}}) {
    SkillBattle battle("region.csv", c.subject, c.level);
    battle.RunSeconds(c.seconds);
    // Compared with a tolerance because the bonus is a sum of many 0.3 steps, whose rounding
    // errors add up.
    EXPECT_NEAR(SkillBattle::Fort(kOurCol, kOurRow).roadaddSpeed, c.bonus, 1e-4) << c.subject << "/" << c.level << " " << c.seconds;
  }
}

TEST(HistorySkill, ACaptorWithALowerMaximumCutsTheBonus) {
  SkillBattle battle("region.csv", 6, 4);  // at most 9; an enemy camp at most 7
  // Reaching 9 takes 30 steps of 0.3, that is 300 s; the extra five seconds keep the check clear
  // of the last step.
  battle.RunSeconds(305);
  NumChange& fort = SkillBattle::Fort(kOurCol, kOurRow);
  ASSERT_NEAR(fort.roadaddSpeed, 9.0f, 1e-4);
  SkillBattle::Capture(kOurCol, kOurRow, "Enemy1");
  battle.RunFrames(1);
  EXPECT_NEAR(fort.roadaddSpeed, 7.0f, 1e-4);
  // The skill's own running total is cut along with the fort's growth, so later steps go on from 7
  // and not from 9.
  EXPECT_FLOAT_EQ(SkillBattle::Skill<HistorySkill>(kOurCol, kOurRow)->nowaddnum, 7.0f);
}

TEST(ArtSkil, AnIdleFortGrowsFasterUntilItSendsOrIsLost) {
  struct Case { int subject, level; float bonus; };
  // The bonus is in tenths, 20 at level 1 and 13 more per level: 2.0, then 3.3. The idle time is 3
  // s at both levels, so the checks at 2.9 s and 3.1 s lie on either side of it.
  for (auto c : {Case{kNoSkill, 1, 0}, {9, 1, 2.0f}, {9, 2, 3.3f}}) {
    SkillBattle battle("region.csv", c.subject, c.level);
    battle.RunSeconds(2.9);
    EXPECT_FLOAT_EQ(Rise(kOurCol, kOurRow), 2.0f) << "not yet idle long enough";
    battle.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Rise(kOurCol, kOurRow), 2.0f + c.bonus) << c.subject << "/" << c.level;
  }
  SkillBattle battle("region.csv", 9, 2);
  battle.RunSeconds(3.2);
  // The drag itself runs five frames, enough for the order to take the bonus away before the next
  // check.
  battle.Drag(kOurCol, kOurRow, kEnemyCol, kEnemyRow);
  EXPECT_FLOAT_EQ(Rise(kOurCol, kOurRow), 2.0f) << "sending takes the bonus off";
  battle.RunSeconds(12);  // the sending runs dry, the fort idles again
  NumChange& fort = SkillBattle::Fort(kOurCol, kOurRow);
  ASSERT_FLOAT_EQ(fort.roadaddSpeed, 3.3f);
  SkillBattle::Capture(kOurCol, kOurRow, "Enemy1");
  battle.RunFrames(1);
  EXPECT_FLOAT_EQ(fort.roadaddSpeed, 0.0f);
  // Longer than the 3 s of idling a player's fort needs, so a bonus still missing here is refused
  // and not merely late.
  battle.RunSeconds(5);
  EXPECT_FLOAT_EQ(fort.roadaddSpeed, 0.0f) << "an enemy camp never gets the bonus";
}

TEST(DanceSkill, FlyingCostsGrowthByLevel) {
  struct Case { int subject, level; float rise; };
  // The change is in tenths, -10 at level 1 and 5 more per level: -1.0, -0.5, 0 and +0.5 on a base
  // of 2.0. Level 3 therefore equals the battle without a skill, and level 4 gains.
  for (auto c : {Case{kNoSkill, 1, 2.0f}, {11, 1, 1.0f}, {11, 2, 1.5f}, {11, 3, 2.0f}, {11, 4, 2.5f}}) {
    SkillBattle battle("region.csv", c.subject, c.level);
    battle.RunFrames(1);
    EXPECT_FLOAT_EQ(Rise(kOurCol, kOurRow), c.rise) << c.subject << "/" << c.level;
  }
}

TEST(ComputerSkill, TakesOnTheFastestGrowthEveryInterval) {
  // Shares at once, 0.3 s later (that one uses the looked-up skill), then every 5 s at
  // level 1 and every 4 s at level 2. The enemy fort speeds up to 5 after the second.
  struct Case { int subject, level; float at4_5, at5_5; };
  // Counted from the second share at 0.3 s, level 1 shares next at 5.3 s and level 2 at 4.3 s. At
  // 4.5 s only level 2 has taken on the 5; at 5.5 s both have.
  for (auto c : {Case{kNoSkill, 1, 2, 2}, {12, 1, 2, 5}, {12, 2, 5, 5}}) {
    SkillBattle battle("region.csv", c.subject, c.level);
    battle.RunSeconds(1);
    // Raises the enemy fort from 2 to 5 after both early shares, so the player's fort keeps the
    // old 2 until its next interval comes round.
    SkillBattle::Fort(kEnemyCol, kEnemyRow).ChangeRoadAddSpeed(3);
    battle.RunSeconds(3.5);
    EXPECT_FLOAT_EQ(Rise(kOurCol, kOurRow), c.at4_5) << c.subject << "/" << c.level;
    battle.RunSeconds(1);
    EXPECT_FLOAT_EQ(Rise(kOurCol, kOurRow), c.at5_5) << c.subject << "/" << c.level;
  }
}

TEST(ComputerSkill, ShowsItsEffectForAShortWhileAndNotWhileNeutral) {
  SkillBattle battle("region.csv", kNoSkill);
  engine::GameObject& neutral = SkillBattle::Object(kNeutralCol, kNeutralRow);
  AttachSubjectSkill(neutral, 12, kNeutralRow, kNeutralCol);
  // Six seconds cover the early shares and a whole 5 s interval, so a neutral fort has had every
  // occasion to share.
  battle.RunSeconds(6);
  EXPECT_EQ(neutral.Find("cheateffect1"), nullptr);
  EXPECT_FLOAT_EQ(neutral.GetComponent<ComputerSkill>()->GetSpeed(), 0);
  SkillBattle::Capture(kNeutralCol, kNeutralRow, "Our");
  battle.RunFrames(1);
  EXPECT_NE(neutral.Find("cheateffect1"), nullptr) << "captured, it shares at once";
  EXPECT_FLOAT_EQ(neutral.GetComponent<ComputerSkill>()->GetSpeed(), 2);
  battle.RunSeconds(0.35);
  EXPECT_EQ(neutral.Find("cheateffect1"), nullptr);
}

TEST(ComputerSkill, ALateRemovalIgnoresAnEffectOrFortAlreadyGone) {
  SkillBattle battle("region.csv", 12);
  engine::GameObject& fort = SkillBattle::Object(kOurCol, kOurRow);
  engine::GameObject* effect = fort.Find("cheateffect1");
  ASSERT_NE(effect, nullptr);
  // The effect goes before its timed removal is due. That removal must then find nothing to do and
  // not touch the destroyed object.
  battle.scene().Destroy(*effect);
  battle.RunSeconds(0.3);  // the second share
  ASSERT_NE(fort.Find("cheateffect1"), nullptr);
  battle.scene().Destroy(fort);  // the board is cleared under a running removal
  battle.RunSeconds(0.5);
  // Looked up through the node map because the object behind `fort` is gone by now. Getting this
  // far is the main check: the pending removal ran out without its fort.
  EXPECT_EQ(NodeManager::GetInstance().GetCube(kOurCol, kOurRow), nullptr);
}

TEST(GeologySkill, RaisesTheLimitsOfTheFortAndItsTiles) {
  struct Case { int subject, level; float fort, tile; };
  // The fort's limit of 30 gains 80 at level 1 and 60 more per level: 110, then 170. The tiles
  // gain 20 at either level.
  for (auto c : {Case{kNoSkill, 1, 30, 0}, {17, 1, 110, 20}, {17, 2, 170, 20}}) {
    SkillBattle battle("region.csv", c.subject, c.level);
    battle.RunFrames(2);
    NumChange& fort = SkillBattle::Fort(kOurCol, kOurRow);
    EXPECT_FLOAT_EQ(fort.numLimit, c.fort) << c.subject << "/" << c.level;
    for (const auto& tile : fort.citylist) {
      NumChange& troops = *tile->GetComponent<NumChange>();
      EXPECT_FLOAT_EQ(troops.roadaddLimit, c.tile) << c.subject << "/" << c.level;
      // The skill spreads to the tiles, so each one carries its own component, and none does in
      // the battle without the skill.
      EXPECT_EQ(tile->GetComponent<GeologySkill>() != nullptr, c.subject == 17);
    }
  }
}
