#include "engine/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

using engine::DataFolder;

TEST(DataFolder, RefusesPathsThatLeaveTheFolder) {
  struct Case {
    std::string path;
    bool safe;
  };
  for (const auto& c : {Case{"maps/level1.txt", true}, Case{"a.txt", true}, Case{"./a.txt", true},
                        Case{"a..b.txt", true}, Case{"..hidden", true}, Case{"", false},
                        Case{"/etc/passwd", false}, Case{"..", false}, Case{"../secret", false},
                        Case{"maps/../../secret", false}, Case{"maps/..", false},
                        Case{"maps\\level1.txt", false}, Case{std::string("a\0b", 3), false}}) {
    EXPECT_EQ(DataFolder::IsSafeRelative(c.path), c.safe) << c.path;
    const DataFolder folder("/game/data");
    EXPECT_EQ(folder.Resolve(c.path).has_value(), c.safe) << c.path;
  }
}

TEST(DataFolder, ResolveJoinsRootAndRelativePath) {
  EXPECT_EQ(DataFolder("/game/data").Resolve("maps/1.txt"), "/game/data/maps/1.txt");
  EXPECT_EQ(DataFolder("/game/data/").Resolve("maps/1.txt"), "/game/data/maps/1.txt");
  EXPECT_EQ(DataFolder("assets/data").Resolve("a.txt"), "assets/data/a.txt");
  // An empty root stands for a folder with nothing in it, not for "/" or the working folder.
  EXPECT_EQ(DataFolder().Resolve("a.txt"), std::nullopt);
}

TEST(DataFolder, ReadTextReturnsTheWholeFileUnchanged) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "maps");
  const std::string bytes("line1\r\nline2\n\0tail\n", 19);
  WriteBytes(temp / "maps/level.txt", bytes);
  WriteBytes(temp / "empty.txt", "");
  const DataFolder folder(temp.path());
  EXPECT_EQ(folder.ReadText("maps/level.txt"), bytes);
  EXPECT_EQ(folder.ReadText("empty.txt"), "");
}

TEST(DataFolder, ReadTextGivesNothingForMissingFoldersAndEscapes) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "inner/maps");
  WriteBytes(temp / "outside.txt", "secret");
  const DataFolder folder(temp / "inner");
  EXPECT_EQ(folder.ReadText("missing.txt"), std::nullopt);
  EXPECT_EQ(folder.ReadText("maps"), std::nullopt);
  EXPECT_EQ(folder.ReadText("../outside.txt"), std::nullopt);
  EXPECT_EQ(folder.ReadText(temp / "outside.txt"), std::nullopt);
}
