// xueba sim --mode endless: layers played through the endless screen, the same for the
// same seed, continued from a save, settled, and the arguments it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "data/endless_data.h"
#include "data/equip_data.h"
#include "tests/command_parse.h"
#include "tests/fresh_state.h"
#include "tests/save_values.h"
#include "tests/temp_folder.h"

namespace {

const std::string kData = XUEBA_ASSETS_DATA_DIR;

// Puts the extra arguments after a fixed endless command line, so a test names just what it
// varies. The result carries the exit code, the printed text and the message of a refusal.
ParsedCommand Endless(std::vector<std::string> more) {
  std::vector<std::string> args = {"sim", "--mode", "endless", "--data", kData};
  args.insert(args.end(), more.begin(), more.end());
  return ParseCommand(AddSimCommand, args);
}

// A closing newline adds no empty line at the end: "a\nb\n" gives two lines, so the tests can
// check the exact number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The number after "name=" in the line.
int Field(const std::string& line, const std::string& name) {
  // The leading space makes the whole name match, so asking for "points" does not find
  // "study_points=". The 2 added to the name's length steps over that space and the "=": for "
  // map=12" the number starts 5 characters on. A missing name gives -1, and stoi stops at the
  // first character after the digits.
  const size_t at = line.find(" " + name + "=");
  return at == std::string::npos ? -1 : std::stoi(line.substr(at + name.size() + 2));
}

}  // namespace

TEST(EndlessRun, OneLinePerLayerTheSameForTheSameSeed) {
  const ParsedCommand first = Endless({"--layers", "3", "--seed", "1"});
  ASSERT_EQ(first.code, 0) << first.message;
  const std::vector<std::string> lines = Lines(first.out);
  // One line for each of the three layers, then the closing summary. It is asserted because the
  // lines are indexed below.
  ASSERT_EQ(lines.size(), 4u) << first.out;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].rfind("layer ", 0), 0u) << lines[i];
    const int map = Field(lines[i], "map");
    EXPECT_GE(map, 5) << lines[i];
    EXPECT_LE(map, 69) << lines[i];
  }
  EXPECT_EQ(lines[0].rfind("layer 1 map=", 0), 0u);
  EXPECT_EQ(lines[3].rfind("endless layer=", 0), 0u);
  // The second run happens in the same process, so anything the first one left behind that changes
  // play would show here as well.
  EXPECT_EQ(Endless({"--layers", "3", "--seed", "1"}).out, first.out);
}

TEST(EndlessRun, ASaveContinuesItsStoredRun) {
  TempFolder folder;
  const std::string save = folder / "s.db";
  // levelInfo 10 is enough for the mode to be open; the next test is refused with 9. Layer 6 and
  // map 12 are what the first printed line must show.
  Seed(save, {{"levelInfo", 10}, {"endlesslevel", 6}, {"endlessenergy", 50}, {"nowendlessmapnum", 12},
              {"basetroops", 80}});
  const ParsedCommand run = Endless({"--layers", "1", "--save", save});
  ASSERT_EQ(run.code, 0) << run.message;
  EXPECT_EQ(Lines(run.out)[0].rfind("layer 6 map=12 ", 0), 0u) << run.out;
  // The layer may be won or lost, so the stored number may stay at 6 or rise. What the second run
  // should print is therefore built from the values the first one stored.
  const int layer = Stored(save, "endlesslevel");
  const int map = Stored(save, "nowendlessmapnum");
  EXPECT_GE(layer, 6);
  const ParsedCommand again = Endless({"--layers", "1", "--save", save});
  ASSERT_EQ(again.code, 0) << again.message;
  EXPECT_EQ(Lines(again.out)[0].rfind("layer " + std::to_string(layer) + " map=" + std::to_string(map) + " ", 0), 0u)
      << again.out;
}

TEST(EndlessRun, ASaveThatHasNotOpenedTheModeIsRefused) {
  TempFolder folder;
  const std::string save = folder / "s.db";
  Seed(save, {{"levelInfo", 9}});
  const ParsedCommand run = Endless({"--save", save});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.message.find("endless mode is not open in this save"), std::string::npos) << run.message;
  // The save was seeded without this value, so 0 shows that the refused run did not store a layer.
  EXPECT_EQ(Stored(save, "endlesslevel"), 0);
}

TEST(EndlessRun, SettlingPaysTheStudyPointsOfTheLayerReached) {
  TempFolder folder;
  const std::string save = folder / "s.db";
  // Layer 14 lies past the start layer 1 + 9 = 10, so a piece is due. The 3 study points already
  // held show that the payment is added to them and does not replace them.
  Seed(save, {{"levelInfo", 10}, {"endlesslevel", 14}, {"StartLayer", 1}, {"nowendlessmapnum", 12},
              {"StudyPoint", 3}});
  const ParsedCommand run = Endless({"--layers", "1", "--settle", "--save", save});
  ASSERT_EQ(run.code, 0) << run.message;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  ASSERT_EQ(lines[1].rfind("settlement layer=", 0), 0u) << run.out;
  // Read from the line and not assumed to be 14, because it depends on how the played layer ended.
  const int reached = Field(lines[1], "layer");
  int expected = 0;
  {
    // The expected pay is worked out from the game's own table, with the same start layer as the
    // save. The block ends this state before the save is read again.
    FreshState s;
    EndlessData::GetInstance().SetStartLayer(1);
    expected = EndlessData::GetInstance().GetLevelStudyPoint(reached);
  }
  EXPECT_GT(expected, 0);
  EXPECT_EQ(Field(lines[1], "study_points"), expected) << lines[1];
  // Past the run's start + 9 the settlement pays a piece, named on the line and kept in the bag.
  EXPECT_EQ(Field(lines[1], "pieces"), 1);
  // The bag stores a piece as its number times 1000 plus its level: 12001 would be piece 12 at
  // level 1. The remainder checks the level and the quotient gives the name.
  const int piece = Stored(save, "BagEquip0");
  EXPECT_EQ(piece % 1000, 1);
  EXPECT_NE(lines[1].find(" piece=" + EquipData::GetEquipName(piece / 1000) + "LV.1"), std::string::npos) << lines[1];
  const int best = std::max(Stored(save, "endlessmaxlevel"), 1);  // an absent record reads 1
  EXPECT_EQ(lines[2], "endless layer=1 best=" + std::to_string(best) +
                          " energy=230 study_points=" + std::to_string(3 + expected));
  EXPECT_EQ(Stored(save, "StudyPoint"), 3 + expected);
}

TEST(EndlessRun, ArgumentsThatDoNotFitTheModeAreRefused) {
  // `says` is a part of the message that must appear, so that each refusal names the argument at
  // fault.
  struct Case { std::vector<std::string> args; const char* says; };
  for (const auto& c : std::vector<Case>{{{"sim", "--mode", "endless", "--layers", "0"}, "--layers"},
                                         {{"sim", "--layers", "3"}, "--mode endless"},
                                         {{"sim", "--settle"}, "--mode endless"},
                                         {{"sim", "--mode", "campaign", "--layers", "2"}, "--mode endless"},
                                         {{"sim", "--mode", "endless", "--level", "5"}, "--level"},
                                         {{"sim", "--mode", "endless", "--record", "r.jsonl"}, "--record"},
                                         {{"sim", "--mode", "endless", "--scripted"}, "--scripted"}}) {
    const ParsedCommand parsed = ParseCommand(AddSimCommand, c.args);
    EXPECT_EQ(parsed.error, "ValidationError") << c.args.back();  // the program ends with 2
    EXPECT_NE(parsed.message.find(c.says), std::string::npos) << parsed.message;
    EXPECT_EQ(parsed.out, "");
  }
}
