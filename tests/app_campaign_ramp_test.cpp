// The campaign's ramp, read off the committed balance tables (docs/balance.md, made by
// `balance` with the greedy, expert and idle bots): every level can be won, the greedy
// bot's share of wins does not rise from chapter to chapter, the expert's battles grow
// longer chapter by chapter, and a player who sends nothing wins nowhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kLevels = 70;
// The least number of wins out of five that the expert needs on each level: 3/5 passes and 2/5 is
// a fault.
constexpr int kExpertWinsOfFive = 3;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Cuts from the heading up to the next one of the same depth. The title is matched as a prefix, so
// a shortened one finds its section too. For the last section find returns npos, and the huge
// count that follows is clamped by substr to the end of the text.
std::string Section(const std::string& doc, const std::string& title) {
  const size_t start = doc.find("## " + title);
  if (start == std::string::npos) return {};
  return doc.substr(start, doc.find("\n## ", start + 1) - start);
}

struct Row {
  int level, wins, battles;
};
std::vector<Row> Rows(const std::string& section) {
  // A match takes the newline before its row but not the one after it, so neighbouring rows are
  // all found. "\n| 59 | 2/5 |" gives level 59, 2 wins, 5 battles.
  static const std::regex row(R"(\n\| (\d+) \| (\d+)/(\d+) \|)");
  std::vector<Row> rows;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), row); it != std::sregex_iterator(); ++it)
    rows.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
  return rows;
}

struct Chapter {
  int won, battles;
  double medianSeconds;
};
std::vector<Chapter> Chapters(const std::string& section) {
  // The chapter's number is matched but not captured, so a chapter is known only by its place in
  // the text: index 0 is the first line found.
  static const std::regex line(R"(- chapter \d \(\d+ levels\): battles won (\d+)/(\d+), median battle s ([0-9.]+))");
  std::vector<Chapter> chapters;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), line); it != std::sregex_iterator(); ++it)
    chapters.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stod((*it)[3])});
  return chapters;
}

// What breaks the ramp in a balance document, one line per fault; empty when it holds.
std::vector<std::string> RampFaults(const std::string& doc) {
  std::vector<std::string> faults;
  const std::string greedy = Section(doc, "Greedy bot, levels 1-70"), expert = Section(doc, "Expert bot, levels 1-70"),
                    idle = Section(doc, "Idle bot, levels 1-70");
  // The counts are checked before anything else because the comparisons below index three chapters
  // in each list. With a short table the function returns here instead of reading past the end.
  for (const std::string* s : {&greedy, &expert, &idle})
    if (Rows(*s).size() != size_t(kLevels) || Chapters(*s).size() != 3u) faults.push_back("a table is missing or short");
  if (!faults.empty()) return faults;
  for (const Row& r : Rows(expert))
    if (r.wins < kExpertWinsOfFive || r.battles != 5) faults.push_back("expert wins level " + std::to_string(r.level) + " too rarely");
  const std::vector<Chapter> g = Chapters(greedy), e = Chapters(expert);
  // Index c stands for chapter c + 1. The greedy bot's share may stay equal but not rise, while
  // the expert's median must strictly grow. The cast to double matters: as integers, 80/100 and
  // 94/100 would both be 0.
  for (size_t c = 1; c < 3; ++c) {
    if (double(g[c].won) / g[c].battles > double(g[c - 1].won) / g[c - 1].battles)
      faults.push_back("greedy wins more in chapter " + std::to_string(c + 1));
    if (e[c].medianSeconds <= e[c - 1].medianSeconds)
      faults.push_back("expert battles are no longer in chapter " + std::to_string(c + 1));
  }
  for (const Row& r : Rows(idle))
    if (r.wins > 0) faults.push_back("idle wins level " + std::to_string(r.level));
  return faults;
}

std::string Committed() { return ReadFile(XUEBA_SOURCE_DIR "/docs/balance.md"); }

// The committed document with the first match of `pattern` in a section replaced.
std::string Changed(const std::string& title, const std::string& pattern, const std::string& to) {
  std::string doc = Committed();
  const size_t start = doc.find("## " + title);
  std::smatch found;
  // The search starts at the section's heading, since the bots' tables share one row format and an
  // earlier one could match first. The heading must exist, as substr throws when start is npos.
  const std::string rest = doc.substr(start);
  EXPECT_TRUE(std::regex_search(rest, found, std::regex(pattern))) << pattern;
  // The match position counts from the heading, so start is added to get the place in the whole
  // document. Without a match the document stays unchanged and the expectation above has already
  // failed.
  if (!found.empty()) doc.replace(start + size_t(found.position(0)), size_t(found.length(0)), to);
  return doc;
}
}  // namespace

TEST(CampaignRamp, TheCommittedTablesKeepTheRamp) { EXPECT_EQ(RampFaults(Committed()), std::vector<std::string>{}); }

TEST(CampaignRamp, EachBrokenRuleIsNamed) {
  struct Case {
    std::string title, from, to, fault;
  };
  // Each case breaks one rule by a small edit. A median of 999 s in chapter 2, for example, is
  // reported against chapter 3, because each chapter is compared with the one before it.
  const Case cases[] = {
      {"Expert bot", R"(\n\| 59 \| \d/5)", "\n| 59 | 2/5", "expert wins level 59 too rarely"},
      {"Greedy bot", R"(chapter 3 \(20 levels\): battles won \d+/100)", "chapter 3 (20 levels): battles won 99/100",
       "greedy wins more in chapter 3"},
      {"Expert bot", R"(chapter 2 \(20 levels\): battles won \d+/100, median battle s [0-9.]+)",
       "chapter 2 (20 levels): battles won 94/100, median battle s 999", "expert battles are no longer in chapter 3"},
      {"Idle bot", R"(\n\| 30 \| 0/5)", "\n| 30 | 1/5", "idle wins level 30"},
      {"Idle bot", R"(\n\| 70 \| [^\n]*)", "", "a table is missing or short"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> faults = RampFaults(Changed(c.title, c.from, c.to));
    // Only the presence of the named fault is asked for, so an edit may cause others beside it.
    EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.fault;
  }
}
