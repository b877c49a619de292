// xueba sim and screenshot in scuffle mode: the scene is named, levels 1 to 10 are the
// scene's, and a save opens a level once the scene's progress reaches it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/kv_store.h"
#include "engine/log.h"
#include "tests/program_run.h"
#include "tests/temp_folder.h"

// A missing scene gets the same message as one just outside the range, 0 or 6. The output is
// compared whole, so a refusal must print its one line and nothing else, and the refused
// screenshot must not leave a picture behind.
TEST(ScuffleSim, AScuffleNeedsASceneOfOneToFiveAndALevelOfOneToTen) {
  TempFolder folder;
  struct Case { std::string args, message; };
  for (const Case& c : {Case{"sim --mode scuffle --level 1", "xueba: a scuffle needs --scene 1 to 5\n"},
                        Case{"sim --mode scuffle --scene 6 --level 1", "xueba: a scuffle needs --scene 1 to 5\n"},
                        Case{"sim --mode scuffle --scene 0 --level 1", "xueba: a scuffle needs --scene 1 to 5\n"},
                        Case{"sim --mode scuffle --scene 2 --level 11", "xueba: scuffle level 11 does not exist (levels 1 to 10)\n"},
                        Case{"sim --level 3 --scene 2", "xueba: --scene names a scuffle scene: use it with --mode scuffle\n"},
                        Case{"screenshot --out " + (folder / "x.png") + " --mode scuffle --level 2",
                             "xueba: a scuffle needs --scene 1 to 5\n"}}) {
    const ProgramRun run = RunXueba("--no-analytics " + c.args);
    EXPECT_EQ(run.code, 2) << c.args;
    EXPECT_EQ(run.out, c.message) << c.args;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
}

TEST(ScuffleSim, OnASaveALevelIsOpenOnceTheScenesProgressReachesIt) {
  TempFolder folder;
  const std::string save = folder / "s.db";
  {
    // The store lives only in this block. Were it still open when the program starts, the save
    // would count as in use and be refused for that reason, also with exit code 2.
    engine::RecordingLog log;
    auto store = engine::SqliteKvStore::Open(save, log);
    store->Set("levelInfo", 30);
    // Scene 4 has its own progress, 2, so level 3 is closed and level 2 open. The campaign's
    // levelInfo of 30 does not open it.
    store->Set("ScuffleLevel4", 2);
  }
  const ProgramRun closed = RunXueba("--no-analytics sim --mode scuffle --scene 4 --level 3 --save " + save);
  EXPECT_EQ(closed.code, 2);
  EXPECT_EQ(closed.out, "xueba: scuffle level 3 of scene 4 is not open in this save (open up to 2)\n");
  // One second is too short to finish the battle, so it ends as a timeout, which still exits with
  // 0; the test needs only to see that the level starts.
  const ProgramRun open = RunXueba("--no-analytics sim --mode scuffle --scene 4 --level 2 --max-seconds 1 --save " + save);
  EXPECT_EQ(open.code, 0) << open.out;
  EXPECT_NE(open.out.find("result=timeout level=2 "), std::string::npos) << open.out;
}
