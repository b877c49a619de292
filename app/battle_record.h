#pragma once
// The record of one battle: its start (format and program version, a hash of the map and
// tables, mode, level, subject, difficulty, seed, the stored progress), the player's orders
// and button clicks with their frames, a check of the battle state every 60 frames, and the
// result. Written as JSON lines; read back with every value checked.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "units/orders.h"

struct BattleRecord {
  static constexpr int kFormat = 1;
  static constexpr int kCheckEvery = 60;  // frames

  struct Header {
    int format = kFormat;
    std::string program;
    std::string data;  // hash of the map and tables, 16 hex digits
    int mode = 1;
    int level = 1;
    int subject = 0;
    int scene = 0;  // a scuffle's scene, 0 elsewhere
    int boss = 0;   // a boss fight begun on the boss screen: its boss, 0 elsewhere
    std::vector<int> lineup;  // and the subjects of its line-up, in place order
    int difficulty = 0;
    uint64_t seed = 1;
    double maxSeconds = 1200;
    std::vector<std::pair<std::string, int32_t>> progress;  // the store as the battle starts
    // A battle recorded from its first running frame (in the window, where the menus and the
    // start screen come first): where the random source stood as its board's build began.
    // Its frames count from that first running frame on.
    std::optional<engine::Random::State> random;
    // With `random`: the opponents' decision clock at that first running frame, which runs
    // on from one battle to the next.
    float aiClock = 0;
  };
  struct Step {  // what the player did in a frame: an order, or a click on a button
    uint64_t frame = 0;
    std::optional<Order> order;
    std::string click;  // the button's place in the scene tree: child indices from the root
  };
  struct Check {
    uint64_t frame = 0;
    std::string hash;   // camps and troops of every fort and tile, in board order
    std::string camps;  // per camp "forts/troops/soldiers", camps "Fort" to "Enemy3", ';' between
  };

  Header header;
  std::vector<Step> steps;
  std::vector<Check> checks;
  std::string result;      // "victory", "defeat" or "timeout"
  std::string resultLine;  // the line `sim` printed

  void Write(std::ostream& out) const;
};

// The program version that writes records.
const char* ProgramVersion();

// A record read from a file, or why it cannot be one (a line number and a reason).
struct ReadRecord {
  std::optional<BattleRecord> record;
  std::string error;
};
ReadRecord ReadBattleRecord(std::istream& in);
// Writes the record to a file: empty when it was written, else why not.
std::string WriteRecordFile(const BattleRecord& record, const std::string& path);
