// The game's folders depend downward only: a folder includes headers of its own and of the
// folders below it in the build's order, the SDL front end sees the engine alone, and
// nothing below the program includes the program itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// An empty list gives no parts and a trailing comma adds none. Spaces are kept, so the list must
// be written without them.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

// For every folder of the build, the folders its headers and sources may include.
std::map<std::string, std::set<std::string>> Allowed(const std::vector<std::string>& order) {
  std::map<std::string, std::set<std::string>> allowed;
  std::set<std::string> below;
  // The order runs from the lowest folder up, and each folder receives a copy of the set as it
  // stands, itself included. With engine, data the result is engine: {engine} and data: {engine,
  // data}.
  for (const std::string& folder : order) {
    below.insert(folder);
    allowed[folder] = below;
  }
  // The last two folders stand outside the order and are added after the loop, so no ordered
  // folder may include them. The front end gets the engine alone, the program everything.
  allowed["render"] = {"engine", "render"};
  below.insert("render");
  below.insert("app");
  allowed["app"] = below;
  return allowed;
}

// "board/num_change.cpp:12: includes flow/game_manage.h" for every include of a folder of
// the build that the including folder may not see.
std::vector<std::string> UpwardIncludes(const fs::path& root, const std::vector<std::string>& order) {
  const auto allowed = Allowed(order);
  // Captures the first folder and the rest of a quoted include, with blanks allowed around the
  // hash. Lines that start with // and includes in angle brackets do not match. The delimiter re
  // is needed because the pattern itself contains a bracket followed by a quote.
  const std::regex include(R"re(^\s*#\s*include\s*"([a-z_]+)/([^"]+)")re");
  std::vector<std::string> faults;
  for (const auto& [folder, may] : allowed) {
    // A folder that does not exist is skipped, which lets the small trees of the last test hold a
    // single file.
    if (!fs::is_directory(root / folder)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
        files.push_back(entry.path());
    // Directory iteration has no set order, so sorting keeps the list of faults the same on every
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        // Targets that are not folders of the build, such as gtest, are left alone; only a known
        // folder missing from the permitted set is a fault.
        if (allowed.count(target) && !may.count(target))
          faults.push_back(fs::relative(file, root).string() + ":" + std::to_string(number) + ": includes " +
                           target + "/" + m[2].str());
      }
    }
  }
  return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

const std::vector<std::string> kOrder = Split(XUEBA_FOLDER_ORDER);

}  // namespace

TEST(IncludeDirection, TheBuildOrderStartsWithTheEngineAndEndsWithTheScene) {
  // An assertion, because front and back on an empty list are undefined.
  ASSERT_GE(kOrder.size(), 3u);
  EXPECT_EQ(kOrder.front(), "engine");
  EXPECT_EQ(kOrder.back(), "scene");
}

TEST(IncludeDirection, EveryFolderOfTheTreeIncludesOnlyDownward) {
  const std::vector<std::string> faults = UpwardIncludes(XUEBA_SOURCE_DIR, kOrder);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(IncludeDirection, AnIncludeOfAFolderAboveIsNamedWithItsLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* fault;  // empty when the include is allowed
  };
  // A fixed order of its own keeps these cases independent of the real build.
  const std::vector<std::string> order = {"engine", "data", "board", "units", "flow", "scene"};
  // The cases cover both file types, odd spacing with a trailing comment, and a nested file,
  // data/deep/table.cpp, which is judged by its first folder.
  for (const Case& c : {
           Case{"board/fort.cpp", "#include \"board/fort.h\"\n#include \"flow/game.h\"\n",
                "board/fort.cpp:2: includes flow/game.h"},
           Case{"board/fort.h", "  #  include \"units/soldier.h\"  // a wave\n", "board/fort.h:1: includes units/soldier.h"},
           Case{"engine/scene.cpp", "#include \"data/table.h\"\n", "engine/scene.cpp:1: includes data/table.h"},
           Case{"data/deep/table.cpp", "#include \"scene/menus.h\"\n", "data/deep/table.cpp:1: includes scene/menus.h"},
           Case{"board/fort.cpp", "#include \"render/draw.h\"\n", "board/fort.cpp:1: includes render/draw.h"},
           Case{"render/draw.cpp", "#include \"board/fort.h\"\n", "render/draw.cpp:1: includes board/fort.h"},
           Case{"scene/menus.cpp", "#include \"app/bot.h\"\n", "scene/menus.cpp:1: includes app/bot.h"},
           Case{"units/soldier.cpp", "#include \"units/soldier.h\"\n#include \"board/fort.h\"\n#include \"engine/scene.h\"\n", ""},
           Case{"render/draw.cpp", "#include \"engine/scene.h\"\n#include <SDL.h>\n", ""},
           Case{"app/main.cpp", "#include \"scene/menus.h\"\n#include \"render/draw.h\"\n", ""},
           Case{"flow/game.cpp", "#include \"gtest/gtest.h\"\n// #include flow\n", ""},
       }) {
    // A new folder for each case, so files of earlier cases cannot add their faults.
    TempFolder tree;
    const fs::path file = fs::path(tree.path()) / c.file;
    fs::create_directories(file.parent_path());
    WriteBytes(file.string(), c.text);
    const std::vector<std::string> faults = UpwardIncludes(tree.path(), order);
    if (*c.fault == '\0')
      EXPECT_TRUE(faults.empty()) << c.file << "\n" << Lines(faults);
    else
      EXPECT_EQ(faults, std::vector<std::string>{c.fault}) << c.file;
  }
}
