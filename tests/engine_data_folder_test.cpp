/*
 * Checks that a data folder hands out only what lies inside it: path rules first, then reading
 * whole files, then listing them. The path tests work on the text alone and need no folder on
 * disk, while the reading and listing tests build a temporary one with ordinary files, links,
 * pipes and folders. A read that fails gives an empty optional and can tell the caller why through
 * an out parameter.
 */
#include "engine/data_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "temp_folder.h"

using engine::DataFolder;

TEST(DataFolder, RefusesPathsThatLeaveTheFolder) {
  struct Case {
    std::string path;
    bool safe;
  };
  // Two dots are refused only as a whole path part, so "a..b.txt" and "..hidden" pass. "maps/.."
  // is refused although it would not leave the root. The last case gives its length, 3, since the
  // literal would otherwise end at its zero byte and become the accepted path "a".
  for (const auto& c : {Case{"maps/level1.txt", true}, Case{"a.txt", true}, Case{"./a.txt", true},
                        Case{"a..b.txt", true}, Case{"..hidden", true}, Case{"", false},
                        Case{"/etc/passwd", false}, Case{"..", false}, Case{"../secret", false},
                        Case{"maps/../../secret", false}, Case{"maps/..", false},
                        Case{"maps\\level1.txt", false}, Case{std::string("a\0b", 3), false}}) {
    EXPECT_EQ(DataFolder::IsSafeRelative(c.path), c.safe) << c.path;
    const DataFolder folder("/game/data");
    // Resolve must agree with IsSafeRelative on each path, so a caller who skips the check still
    // gets no path out.
    EXPECT_EQ(folder.Resolve(c.path).has_value(), c.safe) << c.path;
  }
}

TEST(DataFolder, ResolveJoinsRootAndRelativePath) {
  EXPECT_EQ(DataFolder("/game/data").Resolve("maps/1.txt"), "/game/data/maps/1.txt");
  // A slash at the end of the root is not doubled in the result.
  EXPECT_EQ(DataFolder("/game/data/").Resolve("maps/1.txt"), "/game/data/maps/1.txt");
  EXPECT_EQ(DataFolder("assets/data").Resolve("a.txt"), "assets/data/a.txt");
  // An empty root stands for a folder with nothing in it, not for "/" or the working folder.
  EXPECT_EQ(DataFolder().Resolve("a.txt"), std::nullopt);
}

TEST(DataFolder, ReadTextReturnsTheWholeFileUnchanged) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "maps");
  // The length of 19 counts the zero byte in the middle; without it the string would stop after
  // "line2\n". Carriage returns and zero bytes must come back untouched.
  const std::string bytes("line1\r\nline2\n\0tail\n", 19);
  WriteBytes(temp / "maps/level.txt", bytes);
  WriteBytes(temp / "empty.txt", "");
  const DataFolder folder(temp.path());
  EXPECT_EQ(folder.ReadText("maps/level.txt"), bytes);
  // An empty file is a successful read: the optional holds an empty string, unlike the missing
  // file's nullopt.
  EXPECT_EQ(folder.ReadText("empty.txt"), "");
}

TEST(DataFolder, ReadTextGivesNothingForMissingFoldersAndEscapes) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "inner/maps");
  // The file exists beside the root, so getting nothing for it below shows a refusal rather than
  // an absence.
  WriteBytes(temp / "outside.txt", "secret");
  const DataFolder folder(temp / "inner");
  EXPECT_EQ(folder.ReadText("missing.txt"), std::nullopt);
  EXPECT_EQ(folder.ReadText("maps"), std::nullopt);
  EXPECT_EQ(folder.ReadText("../outside.txt"), std::nullopt);
  EXPECT_EQ(folder.ReadText(temp / "outside.txt"), std::nullopt);
}

TEST(DataFolder, ReadTextTakesOnlyRegularFilesUpToTheSizeLimit) {
  using Unusable = DataFolder::Unusable;
  TempFolder temp;
  // Exactly the limit is still read; one byte more, in one_past.csv, is too large.
  const std::string limit(static_cast<size_t>(DataFolder::kMaxFileBytes), 'x');
  WriteBytes(temp / "largest.csv", limit);
  WriteBytes(temp / "one_past.csv", limit + "x");
  WriteBytes(temp / "plain.csv", "map");
  WriteBytes(temp / "huge.csv", "");
  std::filesystem::resize_file(temp / "huge.csv", 3ull << 30);  // sparse: takes no room
  // Opening a pipe for reading normally blocks until a writer comes, so a reader that didn't check
  // the kind of file first could hang here.
  ASSERT_EQ(mkfifo((temp / "pipe.csv").c_str(), 0600), 0);
  // Links are judged by what they point to: this one leads to a device that never ends, link.csv
  // to a plain file, and broken.csv to nothing, which counts as missing.
  std::filesystem::create_symlink("/dev/zero", temp / "zero.csv");
  std::filesystem::create_symlink(temp / "plain.csv", temp / "link.csv");
  std::filesystem::create_symlink(temp / "gone.csv", temp / "broken.csv");
  std::filesystem::create_directories(temp / "folder.csv");
  struct Case {
    const char* file;
    std::optional<Unusable> why;  // nothing: the file is read
  };
  const DataFolder folder(temp.path());
  for (const Case& c : {Case{"largest.csv", {}}, Case{"plain.csv", {}}, Case{"link.csv", {}},
                        Case{"one_past.csv", Unusable::TooLarge}, Case{"huge.csv", Unusable::TooLarge},
                        Case{"pipe.csv", Unusable::NotRegular}, Case{"zero.csv", Unusable::NotRegular},
                        Case{"folder.csv", Unusable::NotRegular}, Case{"broken.csv", Unusable::Missing},
                        Case{"missing.csv", Unusable::Missing}, Case{"../plain.csv", Unusable::Outside}}) {
    // Starts as a reason that no case expects, so a read that fails without setting it is noticed.
    Unusable why = Unusable::Unreadable;
    const std::optional<std::string> text = folder.ReadText(c.file, &why);
    EXPECT_EQ(text.has_value(), !c.why.has_value()) << c.file;
    if (c.why) {
      EXPECT_EQ(why, *c.why) << c.file;
    }
  }
  EXPECT_EQ(folder.ReadText("link.csv"), "map");
  EXPECT_EQ(folder.ReadText("largest.csv")->size(), limit.size());
  EXPECT_EQ(DataFolder::Reason(Unusable::TooLarge), "larger than 1 MiB");
  EXPECT_EQ(DataFolder::Reason(Unusable::NotRegular), "not a regular file");
}

TEST(DataFolder, FilesListsEveryEntryButFoldersByItsOwnName) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "maps/empty");
  WriteBytes(temp / "maps/map1.csv", "m");
  WriteBytes(temp / "name.csv", "n");
  ASSERT_EQ(mkfifo((temp / "maps/map2.csv").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", temp / "maps/map3.csv");
  // The list is sorted, with paths relative to the root. The pipe and the device link appear even
  // though ReadText would refuse them, while the empty folder leaves no trace.
  const std::vector<std::string> expected = {"maps/map1.csv", "maps/map2.csv", "maps/map3.csv", "name.csv"};
  EXPECT_EQ(DataFolder(temp.path()).Files(), expected);
  EXPECT_EQ(DataFolder(temp.path() + "/").Files(), expected);
  EXPECT_TRUE(DataFolder(temp.path()).Exists());
  EXPECT_FALSE(DataFolder(temp / "none").Exists());
  // A root that does not exist lists as empty instead of failing; Exists is what tells the two
  // apart.
  EXPECT_TRUE(DataFolder(temp / "none").Files().empty());
  EXPECT_FALSE(DataFolder().Exists());
}
