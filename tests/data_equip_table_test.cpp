/*
 * Checks the rules of the equipment table and the shipped file that must follow them. The shipped
 * file is compared byte for byte with the generator's text and then passed through
 * CheckEquipTable. The other tests feed the checker small tables, each with a single fault, or ask
 * for strike intervals directly.
 */
#include "data/equip_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/local_data.h"
#include "tools/equipgen/equip_plan.h"

namespace {

const char* kHeader = "level,threshold,k1,k2,k3,k4,k5,k6,k7,k8,k9,k10";

EquipCheck Check(std::vector<std::string> lines) {
  lines.insert(lines.begin(), kHeader);
  return CheckEquipTable(lines);
}

TEST(EquipTable, TheShippedFileIsTheGeneratorsOutputAndSound) {
  std::ifstream in(std::string(XUEBA_ASSETS_DATA_DIR) + "/" + kEquipFile, std::ios::binary);
  std::stringstream shipped;
  shipped << in.rdbuf();
  EXPECT_EQ(shipped.str(), EquipTableText()) << "run: equipgen --out assets/data/equipattr.csv";
  const EquipCheck check = CheckEquipTable(LocalData::CutLines(shipped.str()));
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(check.faults.empty()) << check.faults.front().line << ": " << check.faults.front().reason;
  EXPECT_GE(check.levels, 30);
  EXPECT_LE(check.levels, 50);
}

TEST(EquipTable, PencilIntervalsInSinglePrecision) {
  EXPECT_EQ(PencilInterval(0), 0);
  EXPECT_EQ(PencilInterval(1), 1000);
  // 1000 / (1 + 0.2 * (level - 1)), cut to a whole number: 1000 / 1.2 gives 833, and level 46
  // gives 1000 / 10 = 100.
  EXPECT_EQ(PencilInterval(2), 833);
  EXPECT_EQ(PencilInterval(3), 714);
  EXPECT_EQ(PencilInterval(46), 100);
}

TEST(EquipTable, EachRuleNamesItsLine) {
  const std::string good1 = "1,15,1000,1,2,1,100,2,2,2,2,300";
  struct Case {
    std::vector<std::string> lines;
    int line;
    std::string reason;
  };
  for (const Case& c : std::vector<Case>{
           {{good1, "2,15,833,2,4,2,100,4,4,3,3,300"}, 3, "threshold 15 not above the previous 15"},
           {{"1,10,1000,1,2,1,100,2,2,2,2,300"}, 2, "first threshold 10 not above 10"},
           {{"1,15,1000,1,2,1,100,2,2,2,2"}, 2, "expected 12 fields, found 11"},
           {{"1,15,1000,1,2,1,1x0,2,2,2,2,300"}, 2, "field 7 '1x0' is not a whole number"},
           {{"2,15,1000,1,2,1,100,2,2,2,2,300"}, 2, "level 2 where 1 belongs"},
           {{"1,15,999,1,2,1,100,2,2,2,2,300"}, 2, "kind 1 value 999 where the strike interval is 1000"},
           {{"1,15,1000,0,2,1,100,2,2,2,2,300"}, 2, "kind 2 value 0 below 1"},
           {{"1,15,1000,1,2,1,150,2,2,2,2,300"}, 2, "kind 5 value 150 is no multiple of 100"},
           {{"1,15,1000,1,2,1,100,101,2,2,2,300"}, 2, "kind 6 value 101 outside 0-100"},
           {{"1,15,1000,1,2,1,100,2,2,26,2,300"}, 2, "kind 8 value 26 outside 0-25"},
           {{"1,15,1000,1,2,1,100,2,2,2,26,300"}, 2, "kind 9 value 26 outside 0-25"},
           {{"1,15,1000,1,2,1,100,2,2,2,2,255", ""}, 2, "last favour value 255: four pieces cannot reach 1024"},
           {{""}, 1, "no levels"},
       }) {
    const EquipCheck check = Check(c.lines);
    // One mistake must yield one fault, with no further ones following from it. The assertion also
    // guards the faults[0] below.
    ASSERT_EQ(check.faults.size(), 1u) << c.reason;
    EXPECT_EQ(check.faults[0].line, c.line) << c.reason;
    EXPECT_EQ(check.faults[0].reason, c.reason);
  }
  // Each value sits on the permitted edge: 16 is just above 15, 0 is a multiple of 100, 25 is the
  // top for kinds 8 and 9, and four times 256 is exactly 1024. The empty last line counts as no
  // level.
  const EquipCheck sound = Check({good1, "2,16,833,2,4,2,0,4,4,25,25,256", ""});
  EXPECT_TRUE(sound.faults.empty());
  EXPECT_EQ(sound.levels, 2);
}

}  // namespace
