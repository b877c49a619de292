/*
 * Checks which scuffle maps count as playable, judged by the scene and level in their path and by
 * their cells. The first test passes map text straight to the checker; the second runs the
 * check-data command on a copy of the shipped data, before and after spoiling it.
 */
#include "board/scuffle_map_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "board_fixture.h"
#include "command_parse.h"
#include "data/local_data.h"
#include "shipped_data_copy.h"

namespace {

// A map with one tile and one wall, and the same map without either.
constexpr const char* kFull = "map,a,b,c\nrise,1,0,1\nlimit,30,20,30\nr0,2:01,1:01,0\nr1,0,0:00,3:02";
// The tile 1:01 and the wall 0:00 of the full map are plain 0 here.
constexpr const char* kBare = "map,a,b,c\nrise,1,0,1\nlimit,30,20,30\nr0,2:01,0,0\nr1,0,0,3:02";

std::string Faults(const std::string& path, const char* text) {
  std::string out;
  for (const MapFault& fault : CheckScuffleMap(path, LocalData::CutLines(text)))
    out += std::to_string(fault.line) + ": " + fault.reason + ";";
  return out;
}

}  // namespace

TEST(ScuffleMapCheck, ScenesOneToFiveLevelsOneToTenTilesForSceneOneWallsForSceneThree) {
  struct Case { std::string path; const char* text; std::string faults; };
  const Case cases[] = {
      {"Scuffle/scuffle1/map1.csv", kFull, ""},
      {"Scuffle/scuffle5/map10.csv", kBare, ""},
      {"Scuffle/scuffle2/map4.csv", kBare, ""},
      {"Scuffle/scuffle1/map2.csv", kBare, "1: scene 1 needs ground tiles;"},
      {"Scuffle/scuffle3/map2.csv", kBare, "1: scene 3 needs walls;"},
      {"Scuffle/scuffle3/map2.csv", kFull, ""},
      {"Scuffle/scuffle6/map1.csv", kFull, "0: scuffle scenes are 1 to 5;"},
      {"Scuffle/scuffle0/map1.csv", kFull, "0: scuffle scenes are 1 to 5;"},
      {"Scuffle/scuffle4/map11.csv", kFull, "0: scuffle levels are 1 to 10;"},
  };
  for (const Case& c : cases) EXPECT_EQ(Faults(c.path, c.text), c.faults) << c.path;
}

TEST(ScuffleMapCheck, CheckDataCountsOnlyTheScuffleMapsThatCanBePlayed) {
  ShippedDataCopy data;
  const ParsedCommand shipped = ParseCommand(AddCheckDataCommand, {"check-data", "--data", data.path()});
  EXPECT_EQ(shipped.code, 0);
  // Five scenes of ten levels make 50. The spaces around it keep 500 from matching.
  EXPECT_NE(shipped.out.find(" scuffle_maps=50 "), std::string::npos) << shipped.out;
  data.Write("Scuffle/scuffle3/map2.csv", kBare);
  data.Write("Scuffle/scuffle7/map1.csv", kFull);
  const ParsedCommand refused = ParseCommand(AddCheckDataCommand, {"check-data", "--data", data.path()});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.out.find("Scuffle/scuffle3/map2.csv:1: scene 3 needs walls\n"), std::string::npos) << refused.out;
  // A path fault has no line, so none is printed after the file name.
  EXPECT_NE(refused.out.find("Scuffle/scuffle7/map1.csv: scuffle scenes are 1 to 5\n"), std::string::npos) << refused.out;
}
