// A bag change rewrites many places: a writer killed in the middle of one must leave the
// bag as it was before that change or after it, never with a piece lost or doubled.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/equip_data.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/services.h"
#include "fresh_state.h"
#include "temp_folder.h"

namespace {

constexpr int kFirstPiece = 10999;  // sorts before every other piece: adding it moves them all

std::vector<int> StartingBag() {
  std::vector<int> codes;
  for (int level = 49; level >= 1; --level) codes.push_back(1000 + level);
  return codes;
}

// The stored bag, place by place, read past any progress.
std::vector<int> StoredBag(engine::KvStore& store) {
  std::vector<int> codes;
  for (int place = 0; place < EquipData::kBagPlaces; ++place)
    if (const int code = store.Get("BagEquip" + std::to_string(place)); code > 0) codes.push_back(code);
  return codes;
}

// The writer: a sorted bag of 49, then the first piece added and removed again and again,
// each change reported to the parent only once it has returned.
[[noreturn]] void WriteBagChanges(const std::string& path, int report) {
  engine::StreamLog log;
  auto store = engine::SqliteKvStore::Open(path, log);
  if (!store) _exit(2);
  engine::Services services = engine::Services::Get();
  services.store = store.get();
  engine::Services::Install(services);
  FreshProgress progress;
  for (int code : StartingBag()) EquipData::GetInstance().AddBagList(code);
  for (int32_t change = 1;; ++change) {
    if (change % 2 == 1)
      EquipData::GetInstance().AddBagList(kFirstPiece);
    else
      EquipData::GetInstance().DelBagList(0);
    if (write(report, &change, sizeof change) != sizeof change) _exit(4);
  }
}

}  // namespace

TEST(EquipBag, AWriterKilledMidChangeLeavesEveryPieceExactlyOnce) {
  const TempFolder folder;
  const std::string path = folder / "save.db";
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(reports[0]);
    WriteBagChanges(path, reports[1]);
  }
  close(reports[1]);
  int32_t last = 0;
  bool killed = false;
  int32_t change;
  while (read(reports[0], &change, sizeof change) == sizeof change) {
    last = change;
    if (!killed && last >= 60) {
      kill(child, SIGKILL);
      killed = true;  // reports already in the pipe still count
    }
  }
  close(reports[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended with status " << status;

  engine::StreamLog log;
  auto store = engine::SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  std::vector<int> without = StartingBag();
  std::vector<int> with = without;
  with.insert(with.begin(), kFirstPiece);
  const std::vector<int> bag = StoredBag(*store);
  // After the last reported change, or after the one under way when the kill came.
  const std::vector<int>& reported = last % 2 == 1 ? with : without;
  const std::vector<int>& next = last % 2 == 1 ? without : with;
  EXPECT_TRUE(bag == reported || bag == next) << "after " << last << " changes the bag holds " << bag.size() << " pieces";
}
