/*
 * Feeds small hand-written tables to ReadKnowledgeTable to fix which rows it accepts and how it
 * words each fault, then turns the same reader on the generator's own text. The reader returns
 * good rows and faults side by side, so one bad row does not discard the rest. A last test
 * compares the shipped file with the generator's text, which extends the checks on the plan to the
 * file the game loads.
 */
#include "data/knowledge_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "data/local_data.h"
#include "tools/knowledgegen/knowledge_plan.h"

namespace {

std::vector<std::string> Lines(const std::string& text) { return LocalData::CutLines(text); }

TEST(KnowledgeTable, ReadsWholeRowsAndNamesEveryFaultWithItsLine) {
  struct Case {
    const char* row;
    const char* reason;  // empty: the row stands
  };
  // The param is bounded only for the types that use it: 1-2 for type 4 and 1-5 for type 8, while
  // type 7 accepts 99. Numbers must fill their field, so a trailing space is a fault.
  for (const Case c : {Case{"2,10,3,12,0", ""},
                       {"2,16,3,5,0", "point 16 outside 1-15"},
                       {"2,0,3,5,0", "point 0 outside 1-15"},
                       {"18,1,3,5,0", "subject 18 outside 1-17"},
                       {"0,1,3,5,0", "subject 0 outside 1-17"},
                       {"2,1,9,5,0", "type 9 outside 0-8"},
                       {"2,1,-1,5,0", "type -1 outside 0-8"},
                       {"2,1,4,500,3", "boss 3 outside 1-2"},
                       {"2,1,4,500,1", ""},
                       {"2,1,8,3,6", "scuffle scene 6 outside 1-5"},
                       {"2,1,8,3,5", ""},
                       {"2,1,7,3,99", ""},
                       {"2,1,x,5,0", "field 3 'x' is not a whole number"},
                       {"2,1,3,5 ,0", "field 4 '5 ' is not a whole number"},
                       {"2,1,3,5", "expected 5 fields, found 4"},
                       {"2,1,3,5,0,1", "expected 5 fields, found 6"}}) {
    const KnowledgeTable table = ReadKnowledgeTable(Lines(std::string("subject,point,type,amount,param\n") + c.row));
    if (*c.reason == '\0') {
      ASSERT_EQ(table.rows.size(), 1u) << c.row;
      EXPECT_TRUE(table.faults.empty()) << c.row;
      EXPECT_EQ(table.rows[0].line, 2);
    } else {
      EXPECT_TRUE(table.rows.empty()) << c.row;
      ASSERT_EQ(table.faults.size(), 1u) << c.row;
      EXPECT_EQ(table.faults[0].line, 2) << c.row;
      EXPECT_EQ(table.faults[0].reason, c.reason) << c.row;
    }
  }
}

TEST(KnowledgeTable, APointListedTwiceIsAFaultAndAnEmptyLastLineNone) {
  const KnowledgeTable table = ReadKnowledgeTable(Lines("h\n1,1,3,2,0\n\n1,1,3,9,0\n1,2,0,0,0\n"));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].amount, 2);
  EXPECT_EQ(table.rows[1].point, 2);
  ASSERT_EQ(table.faults.size(), 1u);
  EXPECT_EQ(table.faults[0].line, 4);
  EXPECT_EQ(table.faults[0].reason, "subject 1 point 1 already listed on line 2");
}

// The shipped table is what the generator writes, and every condition in it can be met in
// the game as shipped.
TEST(KnowledgeTable, TheShippedPlanListsEveryPointOfTheFifteenSubjectsWithReachableAmounts) {
  const KnowledgeTable table = ReadKnowledgeTable(Lines(KnowledgeTableText()));
  EXPECT_TRUE(table.faults.empty());
  // 15 subjects with 15 points each; subjects 3 and 15 have no rows.
  ASSERT_EQ(table.rows.size(), 225u);
  std::map<int, int> earlyPoints;  // subject -> points open within campaign chapter 1 (levels 1-30)
  for (const KnowledgeRow& row : table.rows) {
    EXPECT_NE(row.subject, 3);
    EXPECT_NE(row.subject, 15);
    switch (row.type) {
      case 1: EXPECT_LE(row.amount, 10); break;
      case 3: EXPECT_LE(row.amount, 70); break;
      case 5: EXPECT_LE(row.amount, 15); break;
      case 6: EXPECT_LE(row.amount, 6); break;
      case 8: EXPECT_LE(row.amount, 10); break;
      default: break;
    }
    if (row.type == 3 && row.amount <= 30) ++earlyPoints[row.subject];
  }
  // Checked before the loop, because a subject without an early point never enters the map and the
  // loop would pass over it.
  EXPECT_EQ(earlyPoints.size(), 15u);
  for (const auto& [subject, points] : earlyPoints) EXPECT_GE(points, 5) << subject;
}

}  // namespace

namespace {

TEST(KnowledgeTable, TheShippedFileIsTheGeneratorsOutput) {
  // Binary mode keeps the line ends as stored, so the comparison is byte for byte. A file that
  // cannot be opened leaves the stream empty and fails the comparison.
  std::ifstream in(std::string(XUEBA_ASSETS_DATA_DIR) + "/" + kKnowledgeFile, std::ios::binary);
  std::stringstream shipped;
  shipped << in.rdbuf();
  EXPECT_EQ(shipped.str(), KnowledgeTableText()) << "run: knowledgegen --out assets/data/knowledgeunlock.csv";
}

}  // namespace
