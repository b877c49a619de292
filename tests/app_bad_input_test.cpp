// Every command against broken arguments, saves, data folders and output files: each
// ends within its time (an alarm in the child ends a hang), with its clear message and
// exit code, and nothing it was given is lost.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/program_run.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kCaseSeconds = 60;
constexpr uid_t kNobody = 65534;
const std::string kData = XUEBA_ASSETS_DATA_DIR;
const std::string kSaveBytes = "not a save, but the player's file all the same";

// What a case lays in its folder before the command runs.
enum class Lay {
  kNothing,
  kFolderAt,          // a folder where the file should be
  kFifoAt,            // a named pipe
  kDanglingLinkAt,    // a link to nothing
  kUnreadableFileAt,  // a file only its owner (not the command) may read
  kHugeSparseFileAt,  // a 5 GB file of holes
  kPlainFileAt,       // a short file that is neither a save nor a folder
  kDataCopyAt,        // a copy of the shipped data folder
  kUnreadableDataAt,  // a copy of the shipped data folder the command may not enter
  kDataHugeMapAt,     // a copy of the shipped data folder whose map 3 is 5 GB of holes
  kDataLockedMapAt,   // a copy of the shipped data folder whose map 3 only its owner may read
};

struct Case {
  const char* what;
  std::vector<std::string> args;  // "{at}" stands for the laid path, "{dir}" for the case's folder
  Lay lay = Lay::kNothing;
  const char* at = "";            // the laid path, inside the case's folder
  int code = 0;
  const char* says = "";          // a piece of what the command prints
  bool asNobody = false;          // run without the privileges that read any file
  bool recordsAnalytics = false;  // without --no-analytics
};

std::string Expand(std::string text, const std::string& dir, const std::string& at) {
  for (auto [mark, value] : {std::pair<std::string, std::string>{"{at}", at}, {"{dir}", dir}})
    for (size_t found; (found = text.find(mark)) != std::string::npos;) text.replace(found, mark.size(), value);
  return text;
}

void CopyData(const std::string& to) { fs::copy(kData, to, fs::copy_options::recursive); }

// Lays the case's input; false (with a test failure) when it could not.
void LayInput(Lay lay, const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  switch (lay) {
    case Lay::kNothing: break;
    case Lay::kFolderAt: fs::create_directories(path); break;
    case Lay::kFifoAt: ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); break;
    case Lay::kDanglingLinkAt: fs::create_symlink(path + ".gone", path); break;
    case Lay::kUnreadableFileAt:
      WriteBytes(path, kSaveBytes);
      ASSERT_EQ(chmod(path.c_str(), 0), 0);
      break;
    case Lay::kHugeSparseFileAt:
      WriteBytes(path, "");
      fs::resize_file(path, 5ull << 30);
      break;
    case Lay::kPlainFileAt: WriteBytes(path, kSaveBytes); break;
    case Lay::kDataCopyAt: CopyData(path); break;
    case Lay::kUnreadableDataAt:
      CopyData(path);
      ASSERT_EQ(chmod(path.c_str(), 0), 0);
      break;
    case Lay::kDataHugeMapAt:
      CopyData(path);
      fs::resize_file(path + "/maps/map3.csv", 5ull << 30);
      break;
    case Lay::kDataLockedMapAt:
      CopyData(path);
      ASSERT_EQ(chmod((path + "/maps/map3.csv").c_str(), 0), 0);
      break;
  }
}

// Tests may run as root, who reads everything: such a command runs as nobody instead.
void DropPrivileges() {
  if (geteuid() != 0) return;
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
}

// What the case was given is still there: a broken save is kept, as it was or aside.
void ExpectNothingLost(const Case& c, const std::string& path) {
  if (c.lay == Lay::kPlainFileAt || c.lay == Lay::kUnreadableFileAt) {
    bool kept = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(fs::path(path).filename().string(), 0) != 0 || name.find(".lock") != std::string::npos) continue;
      if (entry.is_regular_file() && fs::file_size(entry.path()) == kSaveBytes.size()) {
        chmod(entry.path().c_str(), 0600);
        kept = kept || ReadBytes(entry.path().string()) == kSaveBytes;
      }
    }
    EXPECT_TRUE(kept) << "the bytes of " << path << " are gone";
  }
  if (c.lay == Lay::kHugeSparseFileAt) {
    bool kept = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path()))
      kept = kept || (entry.is_regular_file() && entry.file_size() == (5ull << 30));
    EXPECT_TRUE(kept) << "the 5 GB file is gone";
  }
}

void RunCase(const Case& c) {
  SCOPED_TRACE(c.what);
  TempFolder folder;
  // Open to the unprivileged runs; what each case lays keeps its own modes.
  ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
  const std::string at = folder / c.at;
  LayInput(c.lay, at);
  std::vector<std::string> args;
  if (!c.recordsAnalytics) args.push_back("--no-analytics");
  for (const std::string& arg : c.args) args.push_back(Expand(arg, folder.path(), at));
  const std::string dir = folder.path();
  const bool asNobody = c.asNobody;
  const ProgramRun run = RunXuebaPrepared(
      args,
      [&] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", (dir + "/home-data").c_str(), 1);
        setenv("XDG_STATE_HOME", (dir + "/home-state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir + "/home-config").c_str(), 1);
        if (asNobody) DropPrivileges();
      },
      kCaseSeconds);
  EXPECT_EQ(run.code, c.code) << run.out;
  EXPECT_NE(run.out.find(Expand(c.says, dir, at)), std::string::npos) << "expected \"" << c.says << "\" in:\n" << run.out;
  if (c.lay == Lay::kUnreadableDataAt) chmod(at.c_str(), 0755);  // so the folder can be removed
  ExpectNothingLost(c, at);
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Arguments.
      {"a sub-command nobody knows", {"fly"}, Lay::kNothing, "", 2, "fly"},
      {"a level that is no number", {"sim", "--level", "one"}, Lay::kNothing, "", 2, "--level"},
      {"a mode nobody knows", {"sim", "--level", "1", "--mode", "arcade"}, Lay::kNothing, "", 2, "--mode"},
      {"no battle seconds", {"sim", "--level", "1", "--max-seconds", "0"}, Lay::kNothing, "", 2, "--max-seconds"},
      {"a campaign of no battles", {"sim", "--campaign", "-1"}, Lay::kNothing, "", 2, "--campaign"},
      {"an endless run of no layers", {"sim", "--mode", "endless", "--layers", "0"}, Lay::kNothing, "", 2, "--layers"},
      {"layers outside an endless run", {"sim", "--layers", "2"}, Lay::kNothing, "", 2, "--mode endless"},
      {"a level of an endless run", {"sim", "--mode", "endless", "--level", "3"}, Lay::kNothing, "", 2, "--level"},
      {"a picture of endless layers", {"screenshot", "--out", "{dir}/a.png", "--mode", "endless", "--layers", "2"},
       Lay::kNothing, "", 2, "--layers"},
      {"a picture without a file", {"screenshot", "--level", "1"}, Lay::kNothing, "", 2, "--out"},
      {"a picture a day long", {"screenshot", "--out", "{dir}/a.png", "--at", "86400"}, Lay::kNothing, "", 2, "--at"},
      {"levels backwards", {"balance", "--levels", "9-1", "--seeds", "1"}, Lay::kNothing, "", 2, "--levels"},
      {"a check of two folders", {"check-data", "--data", kData, kData}, Lay::kNothing, "", 2, "was not expected"},
      {"a save without a name", {"save-info", "--save"}, Lay::kNothing, "", 2, "--save"},
      {"a window too narrow", {"--width", "5"}, Lay::kNothing, "", 2, "--width"},
      // Saves.
      {"sim on a folder for a save", {"sim", "--level", "1", "--save", "{at}"}, Lay::kFolderAt, "save", 2,
       "xueba: cannot open save {at}"},
      {"sim on a pipe for a save", {"sim", "--level", "1", "--save", "{at}"}, Lay::kFifoAt, "save", 2,
       "xueba: cannot open save {at}"},
      {"a campaign on a pipe for a save", {"sim", "--campaign", "1", "--save", "{at}"}, Lay::kFifoAt, "save", 2,
       "xueba: cannot open save {at}"},
      {"the window on a folder for a save", {"--save", "{at}"}, Lay::kFolderAt, "save", 1, "xueba: cannot open save {at}"},
      {"the window on a pipe for a save", {"--save", "{at}"}, Lay::kFifoAt, "save", 1, "xueba: cannot open save {at}"},
      {"save-info of a folder", {"save-info", "--save", "{at}"}, Lay::kFolderAt, "save", 1, "not a regular file"},
      {"save-info of a pipe", {"save-info", "--save", "{at}"}, Lay::kFifoAt, "save", 1, "not a regular file"},
      {"save-info of a dangling link", {"save-info", "--save", "{at}"}, Lay::kDanglingLinkAt, "save", 0, ""},
      {"save-info of a 5 GB file", {"save-info", "--save", "{at}"}, Lay::kHugeSparseFileAt, "save", 1,
       "xueba: the save {at} is damaged: file is not a database"},
      {"save-info of no save", {"save-info", "--save", "{at}"}, Lay::kPlainFileAt, "save", 1,
       "xueba: the save {at} is damaged: file is not a database"},
      {"sim on a 5 GB file for a save", {"sim", "--level", "1", "--max-seconds", "5", "--save", "{at}"},
       Lay::kHugeSparseFileAt, "save", 0, "moved it aside"},
      {"sim on a file that is no save", {"sim", "--level", "1", "--max-seconds", "5", "--save", "{at}"},
       Lay::kPlainFileAt, "save", 0, "moved it aside"},
      {"a campaign on a file that is no save", {"sim", "--campaign", "1", "--save", "{at}"}, Lay::kPlainFileAt, "save", 0,
       "campaign levelInfo="},
      // A save that cannot be opened is kept aside, and the battle plays on a fresh one.
      {"sim on a save it may not read", {"sim", "--level", "1", "--max-seconds", "5", "--save", "{at}"},
       Lay::kUnreadableFileAt, "save", 0, "moved it aside", true},
      {"save-info of a save it may not read", {"save-info", "--save", "{at}"}, Lay::kUnreadableFileAt, "save", 1,
       "xueba: cannot read the save {at}", true},
      {"sim on a save behind a dangling link", {"sim", "--level", "1", "--max-seconds", "5", "--save", "{at}"},
       Lay::kDanglingLinkAt, "save", 0, "result=timeout level=1"},
      {"sim on a save inside a file", {"sim", "--level", "1", "--save", "{at}/progress.db"}, Lay::kPlainFileAt, "file",
       2, "xueba: cannot open save {at}/progress.db"},
      {"sim on a save with a name in no encoding", {"sim", "--level", "1", "--max-seconds", "5", "--save", "{at}"},
       Lay::kNothing, "save-\xff\xfe.db", 0, "result=timeout level=1"},
      // Data folders.
      {"sim on a pipe for data", {"sim", "--level", "1", "--data", "{at}"}, Lay::kFifoAt, "data", 2, "--data"},
      {"sim on a dangling link for data", {"sim", "--level", "1", "--data", "{at}"}, Lay::kDanglingLinkAt, "data", 2,
       "--data"},
      {"screenshot on a file for data", {"screenshot", "--out", "{dir}/a.png", "--data", "{at}"}, Lay::kPlainFileAt,
       "data", 2, "--data"},
      {"balance on a pipe for data", {"balance", "--levels", "1", "--seeds", "1", "--data", "{at}"}, Lay::kFifoAt,
       "data", 2, "--data"},
      {"check-data of a pipe", {"check-data", "--data", "{at}"}, Lay::kFifoAt, "data", 1, "xueba: no data folder at {at}"},
      {"check-data of a dangling link", {"check-data", "--data", "{at}"}, Lay::kDanglingLinkAt, "data", 1,
       "xueba: no data folder at {at}"},
      {"the window on a dangling link for data", {"--data", "{at}"}, Lay::kDanglingLinkAt, "data", 2, "--data"},
      {"check-data of a folder it may not enter", {"check-data", "--data", "{at}"}, Lay::kUnreadableDataAt, "data", 1,
       "maps/map1.csv: missing", true},
      {"sim on a folder it may not enter", {"sim", "--level", "1", "--data", "{at}"}, Lay::kUnreadableDataAt, "data", 2,
       "xueba: data refused: ", true},
      {"sim on data with a 5 GB map", {"sim", "--level", "1", "--data", "{at}"}, Lay::kDataHugeMapAt, "data", 2,
       "xueba: data refused: maps/map3.csv: larger than 1 MiB"},
      {"check-data of a 5 GB map", {"check-data", "--data", "{at}"}, Lay::kDataHugeMapAt, "data", 1,
       "maps/map3.csv: larger than 1 MiB"},
      {"screenshot on data with a map it may not read", {"screenshot", "--out", "{dir}/a.png", "--data", "{at}"},
       Lay::kDataLockedMapAt, "data", 2, "xueba: data refused: maps/map3.csv: cannot be read", true},
      {"check-data of a map it may not read", {"check-data", "--data", "{at}"}, Lay::kDataLockedMapAt, "data", 1,
       "maps/map3.csv: cannot be read", true},
      {"check-data of a folder named in no encoding", {"check-data", "--data", "{at}"}, Lay::kDataCopyAt,
       "data-\xff\xfe", 0, "data ok: campaign_maps=73"},
      {"sim on a folder named in no encoding", {"sim", "--level", "2", "--max-seconds", "5", "--data", "{at}"},
       Lay::kDataCopyAt, "data-\xff\xfe", 0, "result=timeout level=2"},
      // Files the commands write or read beside the save.
      {"a picture into a pipe", {"screenshot", "--out", "{at}"}, Lay::kFifoAt, "a.png", 1,
       "xueba: cannot write {at}: not a regular file"},
      {"a picture into a folder", {"screenshot", "--out", "{at}"}, Lay::kFolderAt, "a.png", 1, "xueba: cannot write {at}"},
      {"a trace into a pipe", {"sim", "--level", "1", "--max-seconds", "5", "--trace", "{at}"}, Lay::kFifoAt, "t.jsonl",
       2, "cannot write trace {at}: not a regular file"},
      {"a settings file that is a pipe", {"sim", "--level", "1", "--max-seconds", "5", "--save", "{dir}/p.db"},
       Lay::kFifoAt, "home-config/xueba/settings.ini", 0, "result=timeout level=1"},
      {"a settings file of 5 GB", {"sim", "--level", "1", "--max-seconds", "5", "--save", "{dir}/p.db"},
       Lay::kHugeSparseFileAt, "home-config/xueba/settings.ini", 0, "result=timeout level=1"},
      {"an analytics file that is a pipe", {"sim", "--level", "1", "--max-seconds", "5", "--save", "{dir}/p.db"},
       Lay::kFifoAt, "home-state/xueba/analytics.jsonl", 0, "result=timeout level=1", false, true},
  };
  return cases;
}

// A failing case names itself.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class BadInput : public testing::TestWithParam<Case> {};

TEST_P(BadInput, EndsInTimeWithItsMessageAndCode) { RunCase(GetParam()); }

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Commands, BadInput, testing::ValuesIn(Cases()), CaseName);

}  // namespace
