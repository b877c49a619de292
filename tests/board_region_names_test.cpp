/*
 * Checks how a battle's names are dealt into a grid with one row per region: column 0 names the
 * main fort's subject and columns 1 to 15 its tiles. Most tests create a FreshState, which also
 * takes the random seed, install a made-up catalogue in SkillData and BossData, then let Deal set
 * the battle's fields and return the grid. Others read a table from disk through SetRandName
 * first. Random choices are judged by distinctness or by their spread over several seeds.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/region_names.h"
#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/skill_data.h"
#include "fresh_state.h"

namespace {

constexpr int kSubjects = 17;

std::string SubjectName(int position) { return "s" + std::to_string(position); }

// A full catalogue in file order: subject at position p has id p + 1, name "s<p>" and
// 18 knowledge names "s<p>-k<j>"; bosses 101 and 102 with names "b101-k<j>".
void InstallCatalogue(int subjects = kSubjects, int namesEach = 18) {
  NameList list;
  KnowledgeLists knowledge;
  for (int p = 0; p < subjects; ++p) {
    list.emplace_back(std::to_string(p + 1), SubjectName(p));
    // Lists are filed by subject id, so position p goes into slot p + 1 and slot 0 stays unset.
    // The slot is optional and must be given a list before names can be pushed into it.
    knowledge[p + 1].emplace();
    for (int j = 0; j < namesEach; ++j) knowledge[p + 1]->push_back(SubjectName(p) + "-k" + std::to_string(j));
  }
  SkillData::GetInstance().SetSubMessage(list, knowledge);
  NameList bosses{{"101", "电子游戏"}, {"102", "恋爱"}};
  KnowledgeLists bossKnowledge;
  for (int b = 0; b < 2; ++b) {
    // Boss lists are filed from 0, so id 101 goes into slot 0 and 102 into slot 1.
    bossKnowledge[b].emplace();
    for (int j = 0; j < namesEach; ++j)
      bossKnowledge[b]->push_back("b" + std::to_string(101 + b) + "-k" + std::to_string(j));
  }
  BossData::GetInstance().SetBossMessage(bosses, bossKnowledge);
}

std::vector<std::string> MainForts(const RegionNameGrid& grid) {
  std::vector<std::string> names;
  for (int row = 0; row < kSubjects; ++row) names.push_back(grid[row][0]);
  return names;
}

// The cases fill this by position, so the field order matters. The last three hold subject ids
// counted from 1, with 0 for no choice.
struct Battle {
  int gamemode = 1, nowlevel = 1, subselect = 0, retry = 0, mainsubnum = 0;
};

// Writes every field of the battle, zeros included, so an earlier deal cannot leak into this one.
// The boss and its line-up are not part of it and have to be set beforehand.
RegionNameGrid Deal(const Battle& s) {
  GameData& game = GameData::GetInstance();
  game.gamemode = s.gamemode;
  game.nowlevel = s.nowlevel;
  game.mainsubnum = s.mainsubnum;
  PlayerData::GetInstance().SetSubSelect(s.subselect);
  SkillData::GetInstance().SetSubRetry(s.retry);
  return RegionNames().GetRandName();
}

TEST(RegionNames, ReadsTheTableSkippingLinesItCannotFile) {
  FreshState fresh(std::string(XUEBA_FIXTURES_DIR) + "/tables");
  // The table's contents end up in the shared SkillData and BossData, so the reader itself can be
  // a temporary.
  RegionNames().SetRandName();
  const SkillData& skills = SkillData::GetInstance();
  const BossData& boss = BossData::GetInstance();
  EXPECT_EQ(skills.GetSubNameList(), (NameList{{"1", "语文"}, {"2", "数学"}}));
  EXPECT_EQ(boss.GetBossNameList(), (NameList{{"101", "电子游戏"}}));
  EXPECT_EQ(skills.GetOneKnowledgeList(1), (KnowledgeList{"古诗词", "文言文"}));
  EXPECT_EQ(skills.GetOneKnowledgeList(2), (KnowledgeList{"函数", "方程"}));  // quotes dropped
  // A knowledge list is kept for id 0 although no subject of that id is in the name list.
  EXPECT_EQ(skills.GetOneKnowledgeList(0), (KnowledgeList{"零号"}));
  EXPECT_EQ(boss.GetKnowledgeNameList()[0], (KnowledgeList{"存档"}));
  // Ids 50 and 100 name no list; the kind-3 row, the short row, the row with a
  // non-numeric id and the final empty line are left out.
  const KnowledgeLists all = skills.GetKnowledgeNameList();
  for (int id = 3; id < 20; ++id) EXPECT_FALSE(all[id].has_value()) << id;
  for (int b = 1; b < 20; ++b) EXPECT_FALSE(boss.GetKnowledgeNameList()[b].has_value()) << b;
}

TEST(RegionNames, EveryRegionGetsADifferentSubjectAndDistinctTilesOfItsOwnList) {
  FreshState fresh;
  InstallCatalogue();
  const RegionNameGrid grid = Deal({});
  std::vector<std::string> forts = MainForts(grid);
  EXPECT_EQ(std::set<std::string>(forts.begin(), forts.end()).size(), 17u);
  for (int row = 0; row < kSubjects; ++row) {
    std::set<std::string> tiles;
    for (int col = 1; col <= 15; ++col) {
      // rfind with position 0 tests for a prefix. The "-k" is part of it so that s1 does not also
      // accept the names of s10.
      EXPECT_EQ(grid[row][col].rfind(grid[row][0] + "-k", 0), 0u) << grid[row][col];
      tiles.insert(grid[row][col]);
    }
    EXPECT_EQ(tiles.size(), 15u) << row;
  }
  // The grid has more rows than there are subjects, and the spare ones stay empty.
  for (int row = 17; row < 20; ++row)
    for (const std::string& name : grid[row]) EXPECT_EQ(name, "");
}

TEST(RegionNames, PlayersRegionTakesTheRetryTheSelectedOrTheExamSubject) {
  struct Case {
    Battle battle;
    int expectedPosition;
  };
  // The expected position is the id less one. In modes 1 and 2 a retry subject goes before the
  // selected one, so 5 beats 2 and gives s4. Mode 3 looks at the exam subject alone: 7 gives s6
  // although 4 is selected. Level 1000 ignores the selection and starts with s9.
  for (auto c : {Case{{1, 5, 2, 0, 0}, 1},
                 {{1, 5, 2, 5, 0}, 4},
                 {{2, 40, 17, 0, 0}, 16},
                 {{2, 3, 0, 9, 0}, 8},
                 {{3, 2, 4, 0, 7}, 6},
                 {{3, 1, 0, 0, 1}, 0},
                 {{1, 1000, 2, 0, 0}, 9}}) {
    FreshState fresh;
    InstallCatalogue();
    const RegionNameGrid grid = Deal(c.battle);
    EXPECT_EQ(grid[0][0], SubjectName(c.expectedPosition)) << c.battle.gamemode << " level " << c.battle.nowlevel;
    // The chosen subject has to leave the pool, or another region could draw it again.
    for (int row = 1; row < kSubjects; ++row) EXPECT_NE(grid[row][0], grid[0][0]);
  }
}

TEST(RegionNames, TheRowZeroSubjectIsRandomWithoutAChoiceOrOutsideTheList) {
  struct Case {
    Battle battle;
  };
  // Ids outside 1 to 17 count as no choice. Level 1002 and mode 5 draw at random despite a valid
  // selection, and mode 3 does so despite a selected and a retry subject.
  for (auto c : {Case{{1, 5, 0, 0, 0}},
                 {{3, 1, 0, 0, 0}},
                 {{3, 1, 0, 0, 18}},
                 {{3, 1, 0, 0, -4}},
                 {{1, 5, 30, 0, 0}},
                 {{1, 1002, 3, 0, 0}},
                 {{5, 2, 3, 0, 0}},
                 {{3, 1, 3, 4, 0}}}) {
    std::set<std::string> seen;
    // One grid cannot show randomness, so twelve fixed seeds are dealt and row 0 must differ at
    // least once. Fixed seeds keep the result repeatable.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      FreshState fresh({}, seed);
      InstallCatalogue();
      const RegionNameGrid grid = Deal(c.battle);
      std::vector<std::string> forts = MainForts(grid);
      EXPECT_EQ(std::set<std::string>(forts.begin(), forts.end()).size(), 17u);
      seen.insert(grid[0][0]);
    }
    EXPECT_GT(seen.size(), 1u) << "mode " << c.battle.gamemode << " exam subject " << c.battle.mainsubnum;
  }
}

TEST(RegionNames, ShowcaseLevelsDealAFixedOrder) {
  struct Case {
    int nowlevel, gamemode;
    std::vector<int> expected;
  };
  for (auto c : {Case{1000, 1, {9, 1, 2, 0, 3, 8, 7, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16}},
                 {1000, 3, {9, 1, 2, 0, 3, 8, 7, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16}},
                 {1001, 1, {2, 1, 3, 5, 6, 14, 0, 4, 7, 8, 9, 10, 11, 12, 13, 15, 16}}}) {
    FreshState fresh;
    InstallCatalogue();
    std::vector<std::string> expected;
    for (int p : c.expected) expected.push_back(SubjectName(p));
    // The selected, retry and exam subjects 5, 3 and 2 are passed on purpose: none of them may
    // disturb the fixed order.
    EXPECT_EQ(MainForts(Deal({c.gamemode, c.nowlevel, 5, 3, 2})), expected) << c.nowlevel;
  }
}

TEST(RegionNames, BossFightsGiveTheLineUpItsSubjectsAndRegionTwelveTheBoss) {
  FreshState fresh;
  InstallCatalogue();
  BossData& boss = BossData::GetInstance();
  // Counted from 1, so 2 is the second boss of the list, id 102.
  boss.nowchosseboss = 2;
  // Entries go to rows 0, 1 and 2 as subject ids: 4 gives s3, 9 gives s8, and the 0 leaves row 1
  // to the draw.
  boss.nowchoosenum = {4, 0, 9};
  const RegionNameGrid grid = Deal({4, 2, 6, 0, 0});
  EXPECT_EQ(grid[0][0], SubjectName(3));
  EXPECT_EQ(grid[2][0], SubjectName(8));
  EXPECT_EQ(grid[11][0], "恋爱");
  std::set<std::string> tiles;
  for (int col = 1; col <= 15; ++col) {
    EXPECT_EQ(grid[11][col].rfind("b102-k", 0), 0u) << grid[11][col];
    tiles.insert(grid[11][col]);
  }
  EXPECT_EQ(tiles.size(), 15u);
  std::vector<std::string> forts = MainForts(grid);
  EXPECT_EQ(std::set<std::string>(forts.begin(), forts.end()).size(), 17u);
}

TEST(RegionNames, BossLineUpEntriesThatNameNoRemainingSubjectAreDrawnAtRandom) {
  std::set<std::string> seconds;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    FreshState fresh({}, seed);
    InstallCatalogue();
    BossData& boss = BossData::GetInstance();
    boss.nowchosseboss = 7;          // no such boss: one of the list instead
    boss.nowchoosenum = {4, 4, 25};  // the second 4 is taken already, 25 is no subject
    const RegionNameGrid grid = Deal({4, 7, 0, 0, 0});
    EXPECT_EQ(grid[0][0], SubjectName(3));
    EXPECT_NE(grid[1][0], SubjectName(3));
    EXPECT_TRUE(grid[11][0] == "电子游戏" || grid[11][0] == "恋爱") << grid[11][0];
    // Collected over the seeds to show that row 1 gets a real draw and not one fixed substitute.
    seconds.insert(grid[1][0]);
  }
  EXPECT_GT(seconds.size(), 1u);
}

TEST(RegionNames, EachBattleDrawsNewTilesFromUntouchedLists) {
  FreshState fresh;
  InstallCatalogue();
  // Dealing without repeats must work on copies. If names were taken out of the shared lists,
  // later battles would run short.
  const NameList subjectsBefore = SkillData::GetInstance().GetSubNameList();
  const KnowledgeLists knowledgeBefore = SkillData::GetInstance().GetKnowledgeNameList();
  RegionNames names;
  const RegionNameGrid first = Deal({1, 5, 6, 0, 0});
  const RegionNameGrid second = Deal({1, 5, 6, 0, 0});
  EXPECT_EQ(first[0][0], SubjectName(5));
  EXPECT_EQ(second[0][0], SubjectName(5));
  EXPECT_NE(first, second);
  EXPECT_EQ(SkillData::GetInstance().GetSubNameList(), subjectsBefore);
  EXPECT_EQ(SkillData::GetInstance().GetKnowledgeNameList(), knowledgeBefore);
  // The deal is also kept in the object's own regionrandname, not just returned.
  names.GetRandName();
  EXPECT_EQ(names.regionrandname[0][0], SubjectName(5));
}

TEST(RegionNames, AShortTableLeavesNamesEmptyInsteadOfFailing) {
  FreshState fresh;
  InstallCatalogue(5, 4);
  const RegionNameGrid grid = Deal({1, 5, 2, 0, 0});
  EXPECT_EQ(grid[0][0], SubjectName(1));
  // Four names fill columns 1 to 4 and column 5 stays empty. Nothing is repeated to fill the gap,
  // and regions past the fifth get no subject.
  for (int row = 0; row < 5; ++row) {
    EXPECT_NE(grid[row][0], "");
    EXPECT_NE(grid[row][4], "");
    EXPECT_EQ(grid[row][5], "");
  }
  for (int row = 5; row < kSubjects; ++row) EXPECT_EQ(grid[row][0], "");
}

TEST(RegionNames, TheShippedTableNamesEveryRegionAndTile) {
  FreshState fresh(XUEBA_ASSETS_DATA_DIR);
  RegionNames names;
  names.SetRandName();
  EXPECT_EQ(SkillData::GetInstance().GetSubNameList().size(), 17u);
  for (int mode : {1, 4}) {
    BossData::GetInstance().nowchoosenum = {1, 2, 0};
    // Mode 4 is the boss fight and is dealt at level 1, the ordinary mode at level 3, below the
    // showcase levels with their fixed order.
    const RegionNameGrid grid = Deal({mode, mode == 4 ? 1 : 3, 0, 0, 0});
    for (int row = 0; row < kSubjects; ++row)
      for (int col = 0; col <= 15; ++col) EXPECT_NE(grid[row][col], "") << row << "," << col;
    if (mode == 4) {
      EXPECT_EQ(grid[11][0], "电子游戏");
    }
  }
}

}  // namespace
