// The window tells the player when progress stops reaching the save: at once, again
// while it goes on failing, but not on every frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/player_data.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "flow_fixture.h"
#include "save_fixture.h"
#include "temp_folder.h"

namespace {

// The game on a real save file, which the test can make refuse every write.
class SaveGame {
 public:
  SaveGame() { engine::Services::Get().store = store_.get(); }  // over the game's fake services
  void RefuseWrites() {
    RunSql(path_,
           "CREATE TRIGGER refuse_insert BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'refused'); END;"
           "CREATE TRIGGER refuse_update BEFORE UPDATE ON kv BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  }
  void AllowWrites() { RunSql(path_, "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;"); }

 private:
  TempFolder temp_;
  const std::string path_ = temp_ / "progress.db";
  engine::RecordingLog log_;
  std::unique_ptr<engine::SqliteKvStore> store_ = engine::SqliteKvStore::Open(path_, log_);

 public:
  FlowGame game;  // last: it goes before the store it writes to
};

// Battle seconds stepped until the notice shows, `limit` when it does not.
double SecondsUntilShown(FlowGame& g, double limit) {
  double seconds = 0;
  for (; seconds < limit && !g.Shown("notice"); seconds += engine::kFrameStep) g.loop().Step();
  return seconds;
}

std::string NoticeText(FlowGame& g) { return g.Find("notice")->Find("Text")->GetComponent<engine::Text>()->text; }

}  // namespace

TEST(UnsavedProgressNotice, TellsThePlayerAndRepeatsWhileWritesFailButNotEveryFrame) {
  SaveGame save;
  FlowGame& g = save.game;
  save.RefuseWrites();
  g.StartUp();  // writes the playable range, among others
  g.loop().Step();
  ASSERT_TRUE(g.Shown("notice"));
  EXPECT_EQ(NoticeText(g).rfind("进度无法保存：", 0), 0u) << NoticeText(g);
  g.loop().RunSeconds(5);
  ASSERT_FALSE(g.Shown("notice"));

  // Failing again soon after: the player has just been told, and is told again later,
  // half a minute after the first time.
  PlayerData::GetInstance().AddCoinGold(10);
  const double quiet = SecondsUntilShown(g, 60);
  EXPECT_GT(quiet, 20);
  EXPECT_LT(quiet, 26);
  EXPECT_EQ(NoticeText(g).rfind("进度无法保存：", 0), 0u) << NoticeText(g);
  g.loop().RunSeconds(5);

  // Writes that land again give no more notices, not even for a failure just before.
  PlayerData::GetInstance().AddCoinGold(10);
  save.AllowWrites();
  PlayerData::GetInstance().AddCoinGold(10);
  EXPECT_EQ(PlayerData::GetInstance().GetCoinGold(), 10);
  EXPECT_GE(SecondsUntilShown(g, 120), 120);
}

TEST(UnsavedProgressNotice, ASaveThatTakesEveryWriteShowsNothing) {
  SaveGame save;
  FlowGame& g = save.game;
  g.StartUp();
  EXPECT_GE(SecondsUntilShown(g, 60), 60);
}

namespace {

// A store that refuses every write for one cause.
class RefusingStore : public engine::MemoryKvStore {
 public:
  explicit RefusingStore(engine::WriteFault fault) : fault_(fault) {}
  bool Set(std::string_view, int32_t) override {
    NoteFailedWrite(fault_, "refused");
    return false;
  }

 private:
  engine::WriteFault fault_;
};

}  // namespace

TEST(UnsavedProgressNotice, SaysWhyInThePlayersWords) {
  struct Case {
    engine::WriteFault fault;
    const char* text;
  };
  for (const Case& c : {Case{engine::WriteFault::kDiskFull, "进度无法保存：磁盘空间已满"},
                        Case{engine::WriteFault::kNotWritable, "进度无法保存：存档文件不可写入"},
                        Case{engine::WriteFault::kOther, "进度无法保存：写入存档时出错"}}) {
    FlowGame g;
    RefusingStore store(c.fault);
    engine::Services::Get().store = &store;
    g.StartUp();
    g.loop().Step();
    ASSERT_TRUE(g.Shown("notice")) << c.text;
    EXPECT_EQ(NoticeText(g), c.text);
    g.loop().Step();
    engine::Services::Get().store = &g.store();  // before the store goes
  }
}
