// The long-running half of tools/soak.sh, in one process:
//   xueba_soak write SAVE        writes to the save until killed; after each write the store
//                                reports done it prints "done KEY VALUE" (values rise per key)
//   xueba_soak battles N DATA    plays N battles in this process and prints its resident
//                                memory: "rss_kb battle=I kb=K" every 50 battles, last
//                                "rss_kb warm=K last=K" (warm: after the first tenth)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/battle_runner.h"
#include "engine/kv_store.h"
#include "engine/log.h"

namespace {

constexpr int kKeys = 16;
constexpr int kLevels = 20;
constexpr double kBattleSeconds = 120;

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int WriteUntilKilled(const std::string& path) {
  engine::StreamLog log;
  auto store = engine::SqliteKvStore::Open(path, log);
  if (!store) return 2;
  for (int64_t round = 0;; ++round) {
    const std::string key = "soak" + std::to_string(round % kKeys);
    const int32_t value = store->Get(key) + 1;
    if (!store->Set(key, value)) {
      std::fprintf(stderr, "write failed: %s\n", store->lastFailure().c_str());
      return 1;
    }
    std::printf("done %s %d\n", key.c_str(), value);
    std::fflush(stdout);
  }
}

int PlayBattles(int count, const std::string& data) {
  long warm = 0;
  for (int i = 1; i <= count; ++i) {
    BattleOptions options;
    options.level = 1 + (i - 1) % kLevels;
    options.mode = i % 7 == 0 ? 2 : 1;  // now and then an endless run
    options.seed = static_cast<uint64_t>(i);
    options.maxSeconds = kBattleSeconds;
    options.dataDir = data;
    BattleRunner runner(options);
    if (runner.Begin() == BattleRunner::Result::Refused) {
      std::fprintf(stderr, "battle %d refused: %s\n", i, runner.refusal().c_str());
      return 1;
    }
    runner.Run();
    if (i == count / 10 || (warm == 0 && i == count)) warm = ResidentKb();
    if (i % 50 == 0) std::printf("rss_kb battle=%d kb=%ld\n", i, ResidentKb());
  }
  std::printf("rss_kb warm=%ld last=%ld\n", warm, ResidentKb());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "write" && argc == 3) return WriteUntilKilled(argv[2]);
  if (what == "battles" && argc == 4) return PlayBattles(std::atoi(argv[2]), argv[3]);
  std::fprintf(stderr, "usage: xueba_soak write SAVE | battles N DATA\n");
  return 2;
}
