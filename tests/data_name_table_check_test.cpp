/*
 * Builds a table that CheckNameTable accepts, damages it in one way per case and looks for the
 * expected fault and line. The report carries the faults in line order and the number of valid
 * subjects. CheckNameTableFile does the same for a data folder, and returns no value when the
 * folder has no table. The last test applies it to the shipped table and adds demands on the
 * names' length and number that the checker does not make.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "data/local_data.h"
#include "data/name_table_check.h"
#include "data/skill_data.h"
#include "data/table_fields.h"

namespace {

using Lines = std::vector<std::string>;

// A usable table: header, subjects 1-17 (lines 2-18), bosses 101 and 102 (lines 19-20),
// then 15 knowledge names for each of them, subject 1's on lines 21-35.
Lines GoodTable() {
  Lines lines{"序号,类型,名称,编号"};
  std::vector<int> ids;
  for (int id = 1; id <= 17; ++id) {
    lines.push_back(std::to_string(lines.size()) + ",1," + SkillData::GetSubName(id) + "," + std::to_string(id));
    ids.push_back(id);
  }
  lines.push_back("18,1,电子游戏,101");
  lines.push_back("19,1,恋爱,102");
  ids.push_back(101);
  ids.push_back(102);
  for (int id : ids)
    for (int k = 0; k < kMinKnowledgeNames; ++k)
      lines.push_back(std::to_string(lines.size()) + ",2,知识" + std::to_string(k) + "," + std::to_string(id));
  return lines;
}

TEST(NameTableCheck, AUsableTableHasNoFaultsAndSeventeenSubjects) {
  const NameTableReport report = CheckNameTable(GoodTable());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(report.faults.empty()) << report.faults.front().line << ": " << report.faults.front().reason;
  EXPECT_EQ(report.subjects, 17);
}

TEST(NameTableCheck, EachFaultIsReportedWithItsLine) {
  struct Case {
    const char* what;
    std::function<void(Lines&)> spoil;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"final empty line", [](Lines& l) { l.push_back(""); }, 306, "empty line"},
      {"short line", [](Lines& l) { l[25] = "25,2,知识"; }, 26, "short line: 3 fields"},
      {"no header", [](Lines& l) { l[0] = "0,1,语文,1"; }, 1, "header"},
      {"header too short", [](Lines& l) { l[0] = "编号"; }, 1, "header"},
      {"subject id out of range", [](Lines& l) { l[17] = "17,1,地质,18"; }, 18, "subject id 18 is outside 1-17"},
      {"missing subject", [](Lines& l) { l[17] = "17,1,地质,18"; }, 305, "subject 17 地质 is missing"},
      {"wrong subject name", [](Lines& l) { l[2] = "2,1,算术,2"; }, 3, "subject 2 must be named 数学"},
      {"subject twice", [](Lines& l) { l[3] = "3,1,数学,2"; }, 4, "subject id 2 is listed twice"},
      {"subjects out of order", [](Lines& l) { std::swap(l[2], l[3]); }, 4, "subject 2 comes after a higher id"},
      {"id not a number", [](Lines& l) { l[30] = "30,2,知识9,一"; }, 31, "is not a whole number"},
      {"knowledge id without list", [](Lines& l) { l[30] = "30,2,知识99,50"; }, 31, "knowledge id 50 names no"},
      {"knowledge id 100", [](Lines& l) { l[30] = "30,2,知识99,100"; }, 31, "knowledge id 100 names no"},
      {"knowledge of an unlisted boss", [](Lines& l) { l.push_back("x,2,怪,105"); }, 306, "knowledge id 105"},
      {"subject short of names", [](Lines& l) { l[30] = "30,2,知识99,50"; }, 2,
       "语文 has 14 knowledge names, 15 needed"},
      {"boss short of names", [](Lines& l) { l.pop_back(); }, 20, "恋爱 has 14 knowledge names"},
      {"repeated knowledge name", [](Lines& l) { l[22] = "22,2,知识0,1"; }, 23, "knowledge name 知识0 repeated"},
      {"empty name", [](Lines& l) { l[22] = "22,2,,1"; }, 23, "empty name"},
      {"boss id too high", [](Lines& l) { l.push_back("x,1,大怪,121"); }, 306, "boss id 121 is beyond 120"},
      {"knowledge name not UTF-8", [](Lines& l) { l[22] = "22,2,\xe7\x9f\xa5\xff,1"; }, 23, "not UTF-8 text"},
      {"subject name not UTF-8", [](Lines& l) { l[2] = "2,1,\xca\xfd\xd1\xa7,2"; }, 3, "not UTF-8 text"},
      {"header not UTF-8", [](Lines& l) { l[0] = "\xd0\xf2\xba\xc5,a,b,c"; }, 1, "not UTF-8 text"},
  };
  for (const Case& c : cases) {
    Lines lines = GoodTable();
    c.spoil(lines);
    const NameTableReport report = CheckNameTable(lines);
    bool found = false;
    // Line and reason must match in the same fault, the reason as a part of the text. Further
    // faults are accepted, as one change often has side effects.
    for (const NameTableFault& f : report.faults)
      found = found || (f.line == c.line && f.reason.find(c.reason) != std::string::npos);
    EXPECT_TRUE(found) << c.what << ": got "
                       << (report.faults.empty()
                               ? std::string("no fault")
                               : std::to_string(report.faults[0].line) + ": " + report.faults[0].reason);
  }
}

TEST(NameTableCheck, OtherRowKindsAreNoFault) {
  Lines lines = GoodTable();
  lines.push_back("x,3,备注,1");
  // Four empty fields make a row of an unknown kind, which is ignored, whereas a line without
  // fields is a fault.
  lines.push_back(",,,");
  EXPECT_TRUE(CheckNameTable(lines).faults.empty());
}

TEST(NameTableCheck, FaultsComeInLineOrder) {
  Lines lines = GoodTable();
  lines[40] = "40,2";
  lines[5] = "5,1,化学,40";
  const NameTableReport report = CheckNameTable(lines);
  ASSERT_GE(report.faults.size(), 2u);
  for (size_t i = 1; i < report.faults.size(); ++i) EXPECT_LE(report.faults[i - 1].line, report.faults[i].line);
  EXPECT_EQ(report.subjects, 16);
}

TEST(NameTableCheck, ReadsTheFolderTableAsTheLoaderDoes) {
  const std::optional<NameTableReport> fixture =
      CheckNameTableFile(engine::DataFolder(std::string(XUEBA_FIXTURES_DIR) + "/tables"));
  ASSERT_TRUE(fixture.has_value());
  EXPECT_EQ(fixture->subjects, 2);
  // A set, because one line may have several faults; lines not named below may have some too.
  std::set<int> lines;
  for (const NameTableFault& f : fixture->faults) lines.insert(f.line);
  for (int line : {9, 10, 12, 13, 14, 16}) EXPECT_TRUE(lines.count(line)) << line;
  EXPECT_FALSE(CheckNameTableFile(engine::DataFolder(XUEBA_FIXTURES_DIR)).has_value());
}

TEST(NameTableCheck, TheShippedTableIsComplete) {
  const engine::DataFolder shipped(XUEBA_ASSETS_DATA_DIR);
  const std::optional<NameTableReport> report = CheckNameTableFile(shipped);
  ASSERT_TRUE(report.has_value());
  for (const NameTableFault& f : report->faults) ADD_FAILURE() << "name.csv:" << f.line << ": " << f.reason;
  EXPECT_EQ(report->subjects, 17);

  const std::string text = shipped.ReadText("name.csv").value_or("");
  // Stops the test here if the table could not be read, since back() on an empty string is
  // undefined.
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), '\n');
  std::map<std::string, int> names;
  for (const std::string& line : LocalData::CutLines(text)) {
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() < 4 || fields[1] != "2") continue;
    // Tile labels are short words: two to six characters.
    size_t characters = 0;
    // Counts the bytes that do not continue a UTF-8 character, those without the top bits 10. 知识
    // takes six bytes, two of which start a character, so it counts as 2.
    for (unsigned char ch : fields[2]) characters += (ch & 0xC0) != 0x80;
    EXPECT_GE(characters, 2u) << fields[2];
    EXPECT_LE(characters, 6u) << fields[2];
    // The key is copied into a string because the field is only a view into the line, which is
    // gone after the loop.
    ++names[std::string(fields[3])];
  }
  // Indexing adds an absent id with count 0, so a missing list fails here and also raises the size
  // checked next.
  for (const char* id : {"1", "2", "9", "17", "101", "102"}) EXPECT_GE(names[id], 20) << id;
  EXPECT_EQ(names.size(), 20u);  // 17 subjects and 3 bosses
}

}  // namespace
