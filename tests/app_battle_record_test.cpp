// Battle records: a battle recorded through the bot replays to the same trace and result,
// an altered order is caught at the first check after it, bad files are refused with the reason.
#include <gtest/gtest.h>

#include <sstream>
#include <fstream>
#include <string>
#include <vector>

#include "app/battle_record.h"
#include "app/battle_recorder.h"
#include "app/battle_replay.h"
#include "app/battle_runner.h"
#include "app/replay_window.h"
#include "app/commands.h"
#include "tests/command_parse.h"
#include "tests/temp_folder.h"

namespace {

const std::string kData = XUEBA_ASSETS_DATA_DIR;

// Holds what a replay is measured against: the record itself and the trace lines of the battle it
// was taken from.
struct Recorded {
  BattleRecord record;
  std::vector<std::string> trace;
};

// Plays one battle to its end with the options' default bot and returns its record and trace.
// Nearly every test here starts from such a battle, so a level and seed must give the same course
// each time.
Recorded RecordBattle(int level, uint64_t seed) {
  Recorded out;
  BattleOptions options;
  options.level = level;
  options.seed = seed;
  options.dataDir = kData;
  // The callback keeps a reference to the local result, so the runner must not outlive this
  // function.
  options.trace = [&out](const std::string& line) { out.trace.push_back(line); };
  BattleRunner runner(options);
  // An ASSERT can't be used here, since it returns without a value and this function has one to
  // return.
  EXPECT_EQ(runner.Begin(), BattleRunner::Result::Running);
  // The recorder is attached once Begin has set the battle up and before Run plays it.
  BattleRecorder recorder(runner, options);
  const BattleRunner::Result result = runner.Run();
  // Finish hands over the result and its line, so it has to come before the record is copied out.
  recorder.Finish(result, runner.ResultLine(result));
  out.record = recorder.record();
  return out;
}

std::string Text(const BattleRecord& record) {
  std::ostringstream out;
  record.Write(out);
  return out.str();
}

ReadRecord Read(const std::string& text) {
  std::istringstream in(text);
  return ReadBattleRecord(in);
}

// The record's text with line `index` (0 the header) replaced; a negative index drops the last line.
std::string WithLine(const std::string& text, int index, const std::string& line) {
  // The text is split, changed and joined again with a line break after each line. The index isn't
  // checked, so it must name an existing line; when it is negative, the replacement text is
  // ignored.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (index < 0)
    lines.pop_back();
  else
    lines[static_cast<size_t>(index)] = line;
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

}  // namespace

TEST(BattleRecord, ABotBattleReplaysToTheSameTraceAndResult) {
  const Recorded recorded = RecordBattle(3, 2);
  ASSERT_EQ(recorded.record.result, "victory");
  ASSERT_FALSE(recorded.record.steps.empty()) << "the bot gave orders";
  // Enough checks are required for the replay to be compared at many points along the battle and
  // not just at its end.
  ASSERT_GT(recorded.record.checks.size(), 10u);
  // The record goes through its text form first, so the writer and the reader are tested along
  // with the replay.
  const ReadRecord read = Read(Text(recorded.record));
  ASSERT_TRUE(read.record) << read.error;
  std::vector<std::string> trace;
  const ReplayOutcome outcome = ReplayBattle(*read.record, kData, [&trace](const std::string& l) { trace.push_back(l); });
  EXPECT_EQ(outcome.verdict, ReplayOutcome::Verdict::Same) << outcome.message;
  EXPECT_EQ(outcome.resultLine, recorded.record.resultLine);
  EXPECT_EQ(trace, recorded.trace);
}

TEST(BattleRecord, AnOrderAlteredFailsAtTheFirstCheckAfterIt) {
  BattleRecord record = RecordBattle(3, 2).record;
  // This points into record.steps, so no step may be added or removed while it is in use.
  BattleRecord::Step* altered = nullptr;
  // A step need not carry an order, which is why that is tested before its kind is read.
  for (auto& step : record.steps)
    if (step.order && step.order->kind == Order::Kind::Send) {
      altered = &step;
      break;
    }
  ASSERT_NE(altered, nullptr);
  altered->order->to = altered->order->from;  // aimed at itself: it comes to nothing
  uint64_t firstCheckAfter = 0;
  // Checks stand in frame order, so the first one with a later frame is the earliest that can show
  // the change. A check on the order's own frame is passed over.
  for (const auto& check : record.checks)
    if (check.frame > altered->frame) {
      firstCheckAfter = check.frame;
      break;
    }
  const ReplayOutcome outcome = ReplayBattle(record, kData);
  EXPECT_EQ(outcome.verdict, ReplayOutcome::Verdict::Differs);
  EXPECT_EQ(outcome.exitCode(), 1);
  // Searching backwards from position 0 matches only at the start, so the message must open with
  // that frame. Exit code 1 marks a battle that differs, while a record that is refused gives 2.
  EXPECT_EQ(outcome.message.rfind("frame " + std::to_string(firstCheckAfter) + ": ", 0), 0u) << outcome.message;
  EXPECT_NE(outcome.message.find("recorded"), std::string::npos) << "says what differs: " << outcome.message;
}

TEST(BattleRecord, BadFilesAreRefusedWithTheReason) {
  const std::string good = Text(RecordBattle(1, 1).record);
  ASSERT_TRUE(Read(good).record) << Read(good).error;
  const std::string header = good.substr(0, good.find('\n'));
  // Replaces one piece of the header and leaves the other lines alone. If the piece isn't there,
  // replace throws, so a case can't run on an unaltered record by mistake.
  auto headerWith = [&](const std::string& from, const std::string& to) {
    std::string h = header;
    h.replace(h.find(from), from.size(), to);
    return WithLine(good, 0, h);
  };
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Each reason is only a fragment of the expected message. The seed 18446744073709551616 is one
  // past the largest 64-bit value. The garbage string is split after \x7f because the E that
  // follows would otherwise be read as another hex digit.
  const std::vector<Case> cases = {
      {"empty", "", "empty file"},
      {"garbage", "\x7f" "ELF\x01\x02 binary\n", "line 1: not a JSON object"},
      {"a trace, not a record", "{\"frame\":1,\"kind\":\"sent\"}\n", "line 1: not a battle record header"},
      {"truncated", WithLine(good, -1, ""), "truncated"},
      {"cut inside a line", good.substr(0, good.size() - 10), "line"},
      {"level out of range", headerWith("\"level\":1", "\"level\":0"), "\"level\" 0 is outside 1 to 100000"},
      {"mode out of range", headerWith("\"mode\":1", "\"mode\":9"), "\"mode\" 9 is outside 1 to 5"},
      {"subject out of range", headerWith("\"subject\":0", "\"subject\":40"), "\"subject\" 40"},
      {"seed missing", headerWith("\"seed\":\"1\"", "\"sead\":\"1\""), "\"seed\" is missing"},
      {"seed past 64 bits", headerWith("\"seed\":\"1\"", "\"seed\":\"18446744073709551616\""), "\"seed\" must be"},
      {"seconds not a number", headerWith("\"max_seconds\":\"1200\"", "\"max_seconds\":\"lots\""), "max_seconds"},
      {"huge number", headerWith("\"level\":1", "\"level\":99999999999999999999999"), "whole number"},
      {"unknown order", WithLine(good, 2, "{\"frame\":100,\"order\":\"jump\",\"from\":1}"), "\"send\" or \"stop\""},
      {"node out of range", WithLine(good, 2, "{\"frame\":100,\"order\":\"stop\",\"from\":123456}"), "\"from\" 123456"},
      {"stored value too big", WithLine(good, 1, "{\"store\":\"levelInfo\",\"value\":9999999999}"), "out of range"},
      {"a share of a third",
       WithLine(good, 2, "{\"frame\":100,\"order\":\"send\",\"from\":1,\"to\":2,\"share\":33}"),
       "\"share\" 33 is not 25, 50 or 100"},
      {"a line of nothing known", WithLine(good, 2, "{\"frame\":100}"), "neither an order"},
  };
  for (const Case& c : cases) {
    const ReadRecord read = Read(c.text);
    EXPECT_FALSE(read.record) << c.what;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.what << ": " << read.error;
  }
}

TEST(BattleRecord, EverySeedComesBackAsWritten) {
  BattleRecord record;
  record.result = "timeout";
  record.resultLine = "result=timeout";
  // The last two seeds are 2^63 and 2^64 - 1, beyond a signed 64-bit number, and the last one has
  // no exact double. The header holds the seed as quoted text, and each must come back digit for
  // digit.
  for (uint64_t seed : {0ull, 3ull, 9223372036854775808ull, 18446744073709551615ull}) {
    record.header.seed = seed;
    const ReadRecord read = Read(Text(record));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->header.seed, seed);
  }
}

TEST(BattleRecord, EverySendShareComesBackAsWritten) {
  for (const int share : {100, 50, 25}) {
    BattleRecord record;
    record.result = "timeout";
    record.resultLine = "result=timeout";
    record.steps.push_back({10, Order::Send(0, 400, share), {}});
    const std::string text = Text(record);
    // A sending of all writes no share, so records of all-sendings read as before.
    EXPECT_EQ(text.find("\"share\"") == std::string::npos, share == 100) << text;
    const ReadRecord read = Read(text);
    ASSERT_TRUE(read.record) << read.error;
    ASSERT_EQ(read.record->steps.size(), 1u);
    // For 100 the text says nothing of a share, so the reader has to fill it in for the orders to
    // be equal.
    EXPECT_EQ(read.record->steps[0].order, Order::Send(0, 400, share));
  }
}

TEST(BattleRecord, FramesMustNotGoBackwards) {
  BattleRecord record = RecordBattle(1, 1).record;
  ASSERT_GE(record.checks.size(), 2u);
  std::string text = Text(record);
  // The comma closes the number, so frame 100 can't match the start of frame 1000.
  const std::string second = "{\"frame\":" + std::to_string(record.checks[1].frame) + ",";
  text.replace(text.find(second), second.size(), "{\"frame\":-5,");
  EXPECT_NE(Read(text).error.find("negative"), std::string::npos) << Read(text).error;
  // The text is written afresh, because the first alteration removed the piece that the next
  // replacement looks for.
  text = Text(record);
  // Frame 1 is a valid number in itself; it is refused only because an earlier line already has a
  // later frame.
  text.replace(text.find(second), second.size(), "{\"frame\":1,");
  EXPECT_NE(Read(text).error.find("frames go backwards"), std::string::npos) << Read(text).error;
}

TEST(BattleRecord, ARecordOfAnotherProgramOrMapIsRefused) {
  const BattleRecord good = RecordBattle(1, 1).record;
  struct Case {
    const char* what;
    void (*alter)(BattleRecord&);
    const char* reason;
  };
  // Level 99999 is within the range the reader accepts, so the lack of a map comes out only when
  // the battle is set up.
  const Case cases[] = {
      {"newer format", [](BattleRecord& r) { r.header.format = 2; }, "record format 2"},
      {"another program version", [](BattleRecord& r) { r.header.program = "0.0.1"; }, "program version 0.0.1"},
      {"another map", [](BattleRecord& r) { r.header.data = "0123456789abcdef"; }, "another map"},
      {"a level without a map", [](BattleRecord& r) { r.header.level = 99999; }, "cannot be set up"},
  };
  for (const Case& c : cases) {
    // Each case alters its own copy, so a refusal can come only from that case's change.
    BattleRecord record = good;
    c.alter(record);
    const ReplayOutcome outcome = ReplayBattle(record, kData);
    EXPECT_EQ(outcome.exitCode(), 2) << c.what;
    EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << c.what << ": " << outcome.message;
    // Shown in the window it is refused alike, before any window opens.
    int windowCode = 0;
    const ReplayOutcome shown = ShowReplayInWindow(record, kData, windowCode);
    EXPECT_EQ(shown.exitCode(), 2) << c.what;
    EXPECT_EQ(shown.message, outcome.message) << c.what;
  }
}

TEST(BattleRecord, SimRecordsAndReplayPrintsTheSameResultLine) {
  TempFolder folder;
  const std::string file = folder.path() + "/r.xrp";
  const ParsedCommand sim =
      ParseCommand(AddSimCommand, {"sim", "--level", "2", "--seed", "3", "--record", file, "--data", kData});
  ASSERT_EQ(sim.code, 0) << sim.message;
  const ParsedCommand replay = ParseCommand(AddReplayCommand, {"replay", file, "--data", kData});
  EXPECT_EQ(replay.code, 0) << replay.message;
  // The result line ends the sim's output. Taken from the last "result=" onwards, it must equal
  // everything the replay prints.
  const std::string simLast = sim.out.substr(sim.out.rfind("result="));
  EXPECT_EQ(replay.out, simLast);
  const ParsedCommand missing = ParseCommand(AddReplayCommand, {"replay", folder.path() + "/none.xrp"});
  EXPECT_EQ(missing.code, 2);
}

namespace {

TEST(BattleRecord, ABossFightReplaysWithItsBossAndLineUp) {
  TempFolder folder;
  const std::string file = folder.path() + "/boss.xrp";
  // The 35 seconds keep the fight short; the replay has to reach the same ending under the same
  // limit.
  const ParsedCommand sim = ParseCommand(AddSimCommand, {"sim", "--mode", "boss", "--boss", "2", "--lineup", "2,4,5",
                                                         "--max-seconds", "35", "--record", file, "--data", kData});
  ASSERT_EQ(sim.code, 0) << sim.message;
  std::ifstream in(file);
  const ReadRecord read = ReadBattleRecord(in);
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(read.record->header.boss, 2);
  EXPECT_EQ(read.record->header.lineup, (std::vector<int>{2, 4, 5}));
  const ReplayOutcome outcome = ReplayBattle(*read.record, kData);
  EXPECT_EQ(outcome.verdict, ReplayOutcome::Verdict::Same) << outcome.message;
  EXPECT_EQ(outcome.resultLine, read.record->resultLine);
  // The day's last attempt replays too.
  BattleRecord lastAttempt = *read.record;
  // The entries are bound by reference, so the zero is written into this copy's header and the
  // record that was read stays as it was.
  for (auto& [key, value] : lastAttempt.header.progress)
    if (key == "ReshBossNum2") value = 0;
  const ReplayOutcome last = ReplayBattle(lastAttempt, kData);
  EXPECT_EQ(last.verdict, ReplayOutcome::Verdict::Same) << last.message;
  // The same fight with another line-up is another battle.
  BattleRecord otherLineUp = *read.record;
  otherLineUp.header.lineup = {2, 4};
  // A line-up of two is accepted and played, so the verdict is a difference found in the battle
  // and not a refusal.
  EXPECT_EQ(ReplayBattle(otherLineUp, kData).verdict, ReplayOutcome::Verdict::Differs);

  const std::string text = Text(*read.record);
  const std::string header = text.substr(0, text.find('\n'));
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"\"lineup\":\"2,4,5\"", "\"lineup\":\"2,3\""},
           {"\"lineup\":\"2,4,5\"", "\"lineup\":\"2,4,5,6\""},
           {"\"lineup\":\"2,4,5\"", "\"lineup\":\"x\""},
           {"\"boss\":2", "\"boss\":3"}}) {
    std::string bad = header;
    bad.replace(bad.find(from), from.size(), to);
    // These headers must already be turned down on reading, before any battle is set up. Only the
    // refusal is checked, not its wording.
    EXPECT_FALSE(Read(WithLine(text, 0, bad)).record) << to;
  }
}

}  // namespace
