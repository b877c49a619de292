/*
 * Writes a battle as lines of JSON and reads such a file back, with a reason when it is refused.
 * BattleRecord::Write puts out the header, the stored progress, then orders, clicks and checks by
 * frame, and the result last. ReadBattleRecord hands the stream to a RecordReader, whose Read
 * expects that same order and stops at the first line it cannot accept. Writer and reader share
 * key names and text forms, so a change on one side needs the other changed too.
 */
#include "app/battle_record.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/boss_fight.h"
#include "app/record_line.h"
#include "engine/json_text.h"

#ifndef XUEBA_VERSION
#define XUEBA_VERSION "unknown"
#endif

const char* ProgramVersion() { return XUEBA_VERSION; }

namespace {

constexpr int kMaxNode = 99 * 100 + 99;
constexpr int64_t kMaxLevel = 100000;
// 86400 seconds; the refusal texts in ReadHeader spell the number out and must follow a change
// here.
constexpr double kMaxSeconds = 24 * 60 * 60;

// Seventeen significant digits bring a double back exactly through strtod; 0.1 is written as
// 0.10000000000000001.
std::string ExactDecimal(double value) {
  std::ostringstream out;
  out.precision(17);
  out << value;
  return out.str();
}

// The random source's state as four 16-digit hexadecimal words, '-' between.
std::string RandomText(const engine::Random::State& state) {
  std::string text;
  for (uint64_t word : state) {
    // Room for sixteen digits and the closing zero byte. Padding with zeros gives words of equal
    // length, which the offsets in ReadRandomText rely on.
    char part[17];
    std::snprintf(part, sizeof part, "%016llx", static_cast<unsigned long long>(word));
    text += (text.empty() ? "" : "-") + std::string(part);
  }
  return text;
}

std::optional<engine::Random::State> ReadRandomText(const std::string& text) {
  engine::Random::State state{};
  // Four words and three dashes make 67 characters. Knowing the length first keeps the fixed
  // offsets below in range.
  if (text.size() != 4 * 16 + 3) return std::nullopt;
  for (size_t i = 0; i < state.size(); ++i) {
    // Word i starts at i * 17: word 1 covers characters 17 to 32 and is followed by the dash at
    // 33. Capital letters are refused, as the writer uses small ones.
    const std::string word = text.substr(i * 17, 16);
    if (word.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    if (i + 1 < state.size() && text[i * 17 + 16] != '-') return std::nullopt;
    state[i] = std::strtoull(word.c_str(), nullptr, 16);
  }
  if (state == engine::Random::State{}) return std::nullopt;
  return state;
}

// A stop carries neither target nor share. ReadOrder puts 100 back when a sending leaves its share
// out.
void WriteOrder(std::ostream& out, uint64_t frame, const Order& order) {
  out << "{\"frame\":" << frame << ",\"order\":" << (order.kind == Order::Kind::Stop ? "\"stop\"" : "\"send\"")
      << ",\"from\":" << order.from;
  if (order.kind == Order::Kind::Send) out << ",\"to\":" << order.to;
  // A sending of all the fort's troops writes no share, as records did before shares.
  if (order.kind == Order::Kind::Send && order.share != 100) out << ",\"share\":" << order.share;
  out << "}\n";
}

// Reads the lines one by one, keeping the line number for the reasons it gives.
class RecordReader {
 public:
  explicit RecordReader(std::istream& in) : in_(in) {}

  // Reads the header, then sorts the lines by the key they carry. On a refusal the record read so
  // far is dropped and just the reason goes back; on success the reason is empty.
  ReadRecord Read() {
    BattleRecord record;
    std::string text;
    if (!NextLine(text)) return Fail("empty file: not a battle record");
    auto header = Parse(text);
    if (!header) return Fail(why_);
    if (header->Text("record") != std::string("xueba battle")) return Fail(At("not a battle record header"));
    if (!ReadHeader(*header, record.header)) return Fail(why_);
    bool ended = false;
    uint64_t lastFrame = 0;
    while (NextLine(text)) {
      if (text.empty()) continue;
      if (ended) return Fail(At("lines after the result"));
      auto line = Parse(text);
      if (!line) return Fail(why_);
      if (line->Has("store")) {
        // Progress has to stand ahead of the first order, click or check, which is where Write
        // puts it.
        if (!record.steps.empty() || !record.checks.empty()) return Fail(At("stored progress after the battle began"));
        auto key = line->Text("store");
        auto value = line->Number("value");
        if (!key || key->empty() || !value) return Fail(At("a stored value needs a key text and a whole number"));
        if (*value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
          return Fail(At("stored value out of range"));
        record.header.progress.emplace_back(*key, static_cast<int32_t>(*value));
        continue;
      }
      if (line->Has("result")) {
        auto result = line->Text("result");
        auto said = line->Text("line");
        if (!result || (*result != "victory" && *result != "defeat" && *result != "timeout") || !said)
          return Fail(At("a result must be victory, defeat or timeout, with its line"));
        record.result = *result;
        record.resultLine = *said;
        ended = true;
        continue;
      }
      auto frame = line->Number("frame");
      if (!frame || *frame < 0) return Fail(At("a frame number is missing or negative"));
      // Equal frames are allowed, because several steps can fall in one frame: 60, 60, 75 passes
      // and 60, 59 does not.
      if (static_cast<uint64_t>(*frame) < lastFrame) return Fail(At("frames go backwards"));
      lastFrame = static_cast<uint64_t>(*frame);
      if (line->Has("check")) {
        auto hash = line->Text("check");
        auto camps = line->Text("camps");
        if (!hash || hash->size() != 16 || !camps) return Fail(At("a check needs a 16-digit hash and its camps"));
        record.checks.push_back({lastFrame, *hash, *camps});
      } else if (line->Has("order")) {
        auto step = ReadOrder(*line, lastFrame);
        if (!step) return Fail(why_);
        record.steps.push_back(*step);
      } else if (line->Has("click")) {
        auto place = line->Text("click");
        if (!place || place->empty() || place->find_first_not_of("0123456789/") != std::string::npos)
          return Fail(At("a click names its button by child numbers"));
        // A step holds either an order or a click; the empty order marks the click, and Write
        // chooses by it.
        record.steps.push_back({lastFrame, std::nullopt, *place});
      } else {
        return Fail(At("neither an order, a click nor a check"));
      }
    }
    // A file cut off after a complete line shows no other damage, so the missing result is what
    // reveals it.
    if (!ended) return Fail("truncated: the record ends before its result (line " + std::to_string(number_) + ")");
    return {std::move(record), {}};
  }

 private:
  // Blank lines are counted too, so the reported numbers match those in an editor. The carriage
  // return is removed for files with Windows line ends.
  bool NextLine(std::string& text) {
    if (!std::getline(in_, text)) return false;
    ++number_;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return true;
  }
  std::string At(const std::string& reason) const { return "line " + std::to_string(number_) + ": " + reason; }
  ReadRecord Fail(const std::string& reason) const { return {std::nullopt, reason}; }
  std::optional<RecordLine> Parse(const std::string& text) {
    std::string why;
    auto line = ReadRecordLine(text, why);
    if (!line) why_ = At(why);
    return line;
  }
  // Returns false so that a check can report and leave in one statement; ReadOrder, with its
  // optional result, returns std::nullopt itself.
  bool Bad(const std::string& reason) {
    why_ = At(reason);
    return false;
  }
  // Both bounds are allowed values. On failure out keeps its old value and the reason is in why_.
  bool Whole(const RecordLine& line, const char* key, int64_t low, int64_t high, int64_t& out) {
    auto value = line.Number(key);
    if (!value) return Bad(std::string("\"") + key + "\" is missing");
    if (*value < low || *value > high)
      return Bad(std::string("\"") + key + "\" " + std::to_string(*value) + " is outside " + std::to_string(low) +
                 " to " + std::to_string(high));
    out = *value;
    return true;
  }
  // Fills h as it goes, so h counts just when this returns true. The format is read first, and
  // another format ends the reading early with the remaining fields at their defaults; look at
  // h.format before using them.
  bool ReadHeader(const RecordLine& line, BattleRecord::Header& h) {
    int64_t format = 0, mode = 0, level = 0, subject = 0, difficulty = 0;
    if (!Whole(line, "format", 1, std::numeric_limits<int32_t>::max(), format)) return false;
    h.format = static_cast<int>(format);
    if (h.format != BattleRecord::kFormat) return true;  // the caller refuses it with the reason
    auto program = line.Text("program");
    auto data = line.Text("data");
    auto maxSeconds = line.Text("max_seconds");
    if (!program || !data) return Bad("the header needs the program version and the data hash");
    h.program = *program;
    h.data = *data;
    if (!Whole(line, "mode", 1, 5, mode) || !Whole(line, "level", 1, kMaxLevel, level) ||
        !Whole(line, "subject", 0, 17, subject) || !Whole(line, "difficulty", 0, 3, difficulty))
      return false;
    // Written as a text: a seed takes all 64 bits.
    auto seed = line.Text("seed");
    if (!seed) return Bad("\"seed\" is missing");
    // The digit test is needed because strtoull would accept a sign or leading spaces. Twenty
    // digits is the length of the largest 64-bit number.
    if (seed->empty() || seed->size() > 20 || seed->find_first_not_of("0123456789") != std::string::npos)
      return Bad("\"seed\" must be a whole number from 0 to 18446744073709551615");
    // A successful strtoull leaves errno alone, so an old ERANGE has to be cleared. The test
    // catches values such as 99999999999999999999, which pass the length limit.
    errno = 0;
    h.seed = std::strtoull(seed->c_str(), nullptr, 10);
    if (errno == ERANGE) return Bad("\"seed\" must be a whole number from 0 to 18446744073709551615");
    if (!maxSeconds) return Bad("\"max_seconds\" is missing");
    char* end = nullptr;
    h.maxSeconds = std::strtod(maxSeconds->c_str(), &end);
    // The range is a negated test so that NaN, which strtod can read and which fails both
    // comparisons, is refused too. The end pointer catches empty text and trailing characters.
    if (end == maxSeconds->c_str() || *end != '\0' || !(h.maxSeconds >= 0 && h.maxSeconds <= kMaxSeconds))
      return Bad("\"max_seconds\" must be a number of seconds from 0 to 86400");
    int64_t scene = 0;
    if (line.Has("scene") && !Whole(line, "scene", 1, 5, scene)) return false;
    h.scene = static_cast<int>(scene);
    int64_t boss = 0;
    if (line.Has("boss") && !Whole(line, "boss", 1, 2, boss)) return false;
    h.boss = static_cast<int>(boss);
    if (h.boss > 0) {
      auto lineup = line.Text("lineup");
      // An empty text is taken as an empty line-up without asking ParseLineUp; WhyLineUpRefused
      // then decides whether it suits the boss.
      const auto ids = lineup ? (lineup->empty() ? std::vector<int>{} : ParseLineUp(*lineup)) : std::nullopt;
      if (!ids || !WhyLineUpRefused(h.boss, *ids).empty())
        return Bad("\"lineup\" must name the subjects of boss " + std::to_string(h.boss) + "'s line-up, ',' between");
      h.lineup = *ids;
    }
    // The random state and the AI clock travel together: with a state a missing clock is refused,
    // and without one a clock is not looked at.
    if (line.Has("random")) {
      auto random = line.Text("random");
      h.random = random ? ReadRandomText(*random) : std::nullopt;
      if (!h.random) return Bad("\"random\" must be four 16-digit hexadecimal words, not all zero, '-' between");
      auto clock = line.Text("ai_clock");
      char* clockEnd = nullptr;
      const double aiClock = clock ? std::strtod(clock->c_str(), &clockEnd) : -1;
      if (!clock || clockEnd == clock->c_str() || *clockEnd != '\0' || !(aiClock >= 0 && aiClock <= kMaxSeconds))
        return Bad("\"ai_clock\" must be a number of seconds from 0 to 86400");
      h.aiClock = static_cast<float>(aiClock);
    }
    h.mode = static_cast<int>(mode);
    h.level = static_cast<int>(level);
    h.subject = static_cast<int>(subject);
    h.difficulty = static_cast<int>(difficulty);
    return true;
  }
  std::optional<BattleRecord::Step> ReadOrder(const RecordLine& line, uint64_t frame) {
    auto kind = line.Text("order");
    int64_t from = 0, to = 0;
    // A missing text differs from both words, so past this test kind holds a value and may be
    // dereferenced.
    if (kind != std::string("send") && kind != std::string("stop")) {
      Bad("an order is \"send\" or \"stop\"");
      return std::nullopt;
    }
    if (!Whole(line, "from", 0, kMaxNode, from)) return std::nullopt;
    if (*kind == "stop") return BattleRecord::Step{frame, Order::Stop(static_cast<int>(from)), {}};
    if (!Whole(line, "to", 0, kMaxNode, to)) return std::nullopt;
    int64_t share = 100;
    if (line.Number("share") && !Whole(line, "share", 25, 100, share)) return std::nullopt;
    // The range test above lets numbers like 30 through, so the three accepted shares are tested
    // by value.
    if (share != 25 && share != 50 && share != 100) {
      Bad("\"share\" " + std::to_string(share) + " is not 25, 50 or 100");
      return std::nullopt;
    }
    return BattleRecord::Step{frame, Order::Send(static_cast<int>(from), static_cast<int>(to), static_cast<int>(share)), {}};
  }

  std::istream& in_;
  int number_ = 0;
  // Keeps the reason of the last failed Parse or Bad until Read passes it to Fail.
  std::string why_;
};

}  // namespace

void BattleRecord::Write(std::ostream& out) const {
  const Header& h = header;
  out << "{\"record\":\"xueba battle\",\"format\":" << h.format << ",\"program\":" << engine::JsonString(h.program)
      << ",\"data\":" << engine::JsonString(h.data) << ",\"mode\":" << h.mode << ",\"level\":" << h.level
      << ",\"subject\":" << h.subject << ",\"difficulty\":" << h.difficulty << ",\"seed\":\"" << h.seed << "\""
      << ",\"max_seconds\":\"" << ExactDecimal(h.maxSeconds) << "\"";
  // Scene and boss are written when set; the reader takes a missing key as 0.
  if (h.scene > 0) out << ",\"scene\":" << h.scene;
  if (h.boss > 0) out << ",\"boss\":" << h.boss << ",\"lineup\":" << engine::JsonString(LineUpText(h.lineup));
  if (h.random)
    out << ",\"random\":\"" << RandomText(*h.random) << "\",\"ai_clock\":\"" << ExactDecimal(h.aiClock) << "\"";
  out << "}\n";
  for (const auto& [key, value] : h.progress)
    out << "{\"store\":" << engine::JsonString(key) << ",\"value\":" << value << "}\n";

  // Steps and checks in frame order; the check of frame N (after N frames) goes before the steps given in frame N.
  size_t s = 0, c = 0;
  while (s < steps.size() || c < checks.size()) {
    // Merges two lists that must already be in frame order. The strict comparison settles ties:
    // with a step and a check both at frame 60 the check goes first, while a step at 59 precedes
    // it.
    if (s < steps.size() && (c == checks.size() || steps[s].frame < checks[c].frame)) {
      const Step& step = steps[s++];
      if (step.order)
        WriteOrder(out, step.frame, *step.order);
      else
        out << "{\"frame\":" << step.frame << ",\"click\":" << engine::JsonString(step.click) << "}\n";
    } else {
      const Check& check = checks[c++];
      out << "{\"frame\":" << check.frame << ",\"check\":\"" << check.hash << "\",\"camps\":"
          << engine::JsonString(check.camps) << "}\n";
    }
  }
  // A record with an empty result gets no closing line, and Read refuses such a file as truncated.
  if (!result.empty())
    out << "{\"result\":" << engine::JsonString(result) << ",\"line\":" << engine::JsonString(resultLine) << "}\n";
}

ReadRecord ReadBattleRecord(std::istream& in) { return RecordReader(in).Read(); }

std::string WriteRecordFile(const BattleRecord& record, const std::string& path) {
  // Truncation empties an existing file at once, so a failed write does not keep the older record.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot open the file";
  record.Write(out);
  // Closing flushes what is still buffered, and a full disk may show up just then, so the state is
  // tested afterwards.
  out.close();
  return out.fail() ? "write failed" : "";
}
