/*
 * Turns the level rows of an exam run into a Markdown table and a text summary. Both name subjects
 * through SubjectName, and the table takes the tail of its lines from RowFigures. The summary
 * recognises a subject by neighbouring rows, so the rows of one subject must arrive together.
 */
#include "app/balance_exam_table.h"

#include "app/short_decimal.h"
#include "data/skill_data.h"

namespace {

std::string SubjectName(int subject) { return SkillData::GetSubName(subject) + " (" + std::to_string(subject) + ")"; }

}  // namespace

std::string FormatExamTable(const std::vector<LevelRow>& rows) {
  std::string text =
      "| subject | level | wins | median battle s | median frames | other ends |\n|---|---:|---:|---:|---:|---|\n";
  for (const LevelRow& row : rows)
    text += "| " + SubjectName(row.subject) + " | " + std::to_string(row.level) + " | " + RowFigures(row);
  return text;
}

std::string FormatExamSummary(const std::vector<LevelRow>& rows) {
  int wins = 0, battles = 0;
  for (const LevelRow& row : rows) wins += row.wins, battles += row.battles;
  std::string text = "battles won: " + std::to_string(wins) + "/" + std::to_string(battles) + "\n";
  for (size_t first = 0; first < rows.size();) {
    // Rows first to last - 1 share a subject. The first row matches itself, so last moves on by at
    // least one, rows[last - 1] is valid and the outer loop ends. Subjects 8, 8, 9 give the runs 0
    // to 1 and 2 to 2.
    size_t last = first;
    int subjectWins = 0, subjectBattles = 0;
    for (; last < rows.size() && rows[last].subject == rows[first].subject; ++last)
      subjectWins += rows[last].wins, subjectBattles += rows[last].battles;
    const LevelRow& low = rows[first];
    const LevelRow& high = rows[last - 1];
    text += SubjectName(low.subject) + ": battles won " + std::to_string(subjectWins) + "/" +
            std::to_string(subjectBattles) + ", median battle s " + ShortDecimal(low.medianSeconds) + " (level " +
            std::to_string(low.level) + ") to " + ShortDecimal(high.medianSeconds) + " (level " +
            std::to_string(high.level) + ")\n";
    first = last;
  }
  return text;
}
