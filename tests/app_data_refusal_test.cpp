// Data that check-data faults is refused by every command that plays, with the same reason,
// before anything of it is read for a battle.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/program_run.h"
#include "tests/shipped_data_copy.h"

namespace {

// A command that might hang on bad data ends all the same, and the window opens offscreen.
const std::string kGuard = "SDL_VIDEODRIVER=offscreen timeout 60";

struct Spoiled {
  const char* what;
  std::function<void(ShippedDataCopy&)> spoil;
  std::string fault;  // the first line check-data prints
};

std::string MapWithHeader(const std::string& growth, const std::string& limit) {
  return "map,a,b,c\nrise," + growth + "\nlimit," + limit + "\nr,2:01,1:01,3:02,6:03";
}

const std::vector<Spoiled>& SpoiledFolders() {
  static const std::vector<Spoiled> cases = {
      {"fifteen-digit growth", [](ShippedDataCopy& d) { d.Write("maps/map3.csv", MapWithHeader("1,999999999999999,0", "30,20,30")); },
       "maps/map3.csv:2: growth row field 3 is \"999999999999999\", outside 0 to 1000"},
      {"limit past int", [](ShippedDataCopy& d) { d.Write("maps/map3.csv", MapWithHeader("1,0,0", "30,20,3000000000")); },
       "maps/map3.csv:3: limit row field 4 is \"3000000000\", outside 0 to 100000"},
      {"negative limit", [](ShippedDataCopy& d) { d.Write("maps/map3.csv", MapWithHeader("1,0,0", "30,-20,30")); },
       "maps/map3.csv:3: limit row field 3 is \"-20\", outside 0 to 100000"},
      {"a pipe for a map",
       [](ShippedDataCopy& d) {
         // mkfifo fails on a path that exists, so the shipped map is removed first. Opening a pipe
         // that has no writer blocks, which is one way a command could hang here.
         d.Remove("maps/map3.csv");
         // A failed assertion leaves only this lambda, and the test goes on with the folder as it
         // is.
         ASSERT_EQ(mkfifo((d / "maps/map3.csv").c_str(), 0600), 0);
       },
       "maps/map3.csv: not a regular file"},
      {"a map linked to a device",
       [](ShippedDataCopy& d) {
         // The link needs a free name too. Reading /dev/zero never reaches an end, so the file's
         // kind has to be checked before its content.
         d.Remove("maps/map3.csv");
         std::filesystem::create_symlink("/dev/zero", d / "maps/map3.csv");
       },
       "maps/map3.csv: not a regular file"},
      {"a 3 GB map", [](ShippedDataCopy& d) { std::filesystem::resize_file(d / "maps/map3.csv", 3ull << 30); },
       "maps/map3.csv: larger than 1 MiB"},
      {"a campaign level missing", [](ShippedDataCopy& d) { d.Remove("maps/map2.csv"); },
       "maps/map2.csv: missing: the campaign needs maps 1 to 70"},
      {"a special map missing", [](ShippedDataCopy& d) { d.Remove("maps/map1000.csv"); },
       "maps/map1000.csv: missing: the campaign also needs maps 95, 1000 and 1001"},
      {"no name table", [](ShippedDataCopy& d) { d.Remove("name.csv"); }, "name.csv: missing: the region and subject names"},
      {"names in another encoding", [](ShippedDataCopy& d) { d.Write("name.csv", ReadBytes(d / "name.csv") + "\nx,2,\xca\xfd,2"); },
       "name.csv:"},
  };
  return cases;
}

TEST(DataRefusal, CheckDataNamesTheFaultAndEveryCommandThatPlaysRefusesWithIt) {
  for (const Spoiled& c : SpoiledFolders()) {
    // A fresh copy for each case, so one fault cannot hide or add to another.
    ShippedDataCopy data;
    c.spoil(data);
    const std::string folder = " --data " + data.path();
    const ProgramRun check = RunXueba("check-data" + folder, kGuard);
    EXPECT_EQ(check.code, 1) << c.what << "\n" << check.out;
    // Only the start is compared, because some entries give just the beginning of the line. The
    // whole first line is then taken from the output and expected word for word from the other
    // commands.
    EXPECT_EQ(check.out.rfind(c.fault, 0), 0u) << c.what << "\n" << check.out;
    const std::string firstLine = check.out.substr(0, check.out.find('\n'));
    // The last entry has no subcommand, only the data option. It is the one that would open the
    // game's window, hence the offscreen driver in kGuard.
    for (const std::string& command : {"sim --level 1" + folder, "sim --campaign 1" + folder, "screenshot --out " +
                                       data.path() + "/shot.png --level 1" + folder, "balance --levels 1 --seeds 1" + folder,
                                       folder}) {
      const ProgramRun played = RunXueba(command, kGuard);
      EXPECT_EQ(played.code, 2) << c.what << ": " << command << "\n" << played.out;
      // The whole output is compared, so a command that printed anything before refusing would
      // fail too.
      EXPECT_EQ(played.out, "xueba: data refused: " + firstLine + "\n") << c.what << ": " << command;
    }
    // The screenshot command must refuse before it writes its picture.
    EXPECT_FALSE(std::filesystem::exists(data / "shot.png")) << c.what;
  }
}

TEST(DataRefusal, NamesThatAreNotUtf8AreFaulted) {
  ShippedDataCopy data;
  const std::string names = ReadBytes(data / "name.csv");
  const auto lines = std::count(names.begin(), names.end(), '\n') + 1;
  data.Write("name.csv", names + "\nx,2,\xca\xfd,2");  // "数" in GBK
  const ProgramRun check = RunXueba("check-data --data " + data.path());
  EXPECT_EQ(check.code, 1);
  EXPECT_EQ(check.out, "name.csv:" + std::to_string(lines + 1) + ": not UTF-8 text\n");
}

TEST(DataRefusal, ALinkToARegularFileIsData) {
  ShippedDataCopy data;
  // The map's content moves to another name and a link takes its old place. The link to a device
  // was refused above, so what counts is the target and not the link.
  std::filesystem::rename(data / "maps/map3.csv", data / "level3.txt");
  std::filesystem::create_symlink(data / "level3.txt", data / "maps/map3.csv");
  const ProgramRun check = RunXueba("check-data --data " + data.path());
  EXPECT_EQ(check.code, 0) << check.out;
  // 73 is the 70 campaign levels plus the special maps 95, 1000 and 1001, so the linked map is
  // counted like the others.
  EXPECT_EQ(check.out.rfind("data ok: campaign_maps=73 ", 0), 0u) << check.out;
  const ProgramRun sim = RunXueba("sim --level 3 --max-seconds 1 --data " + data.path(), kGuard);
  EXPECT_EQ(sim.code, 0) << sim.out;
  // A timeout on level 3 shows that the battle really started from the linked map, and the limit
  // of one second keeps it short.
  EXPECT_NE(sim.out.find("result=timeout level=3 "), std::string::npos) << sim.out;
}

}  // namespace
