/*
 * Judges question lines twice: leniently for play and strictly for the data check.
 * AskableQuestions needs only seven fields and a usable answer number, while CheckQuestionTable
 * takes the reason LineFault gives. A line with an empty field or two equal answers can therefore
 * be asked and still be reported. Both loops start at index 1, so an empty table gives empty
 * results.
 */
#include "data/question_table.h"

#include <set>
#include <string_view>

#include "data/table_fields.h"
#include "data/utf8_text.h"

namespace {

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  for (std::string_view field : SplitFields(line)) fields.emplace_back(field);
  return fields;
}

// Gives the first fault found, or an empty string for a sound line. The field count is settled
// before fields[2] is quoted in a reason.
std::string LineFault(std::string_view line) {
  if (!IsUtf8(line)) return "not UTF-8 text";
  if (line.empty()) return "empty line";
  const std::vector<std::string> fields = Fields(line);
  if (fields.size() != kQuestionFields)
    return std::to_string(fields.size()) + " fields, " + std::to_string(kQuestionFields) + " needed";
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].empty()) return "field " + std::to_string(i + 1) + " is empty";
  if (!RightAnswer(fields)) return "answer \"" + fields[2] + "\" is not 1-4";
  // The answers are fields 3 to 6. The set drops exact repeats, so fewer than four entries means
  // two were equal.
  const std::set<std::string> answers(fields.begin() + 3, fields.end());
  if (answers.size() != 4) return "two answers are the same";
  return {};
}

}  // namespace

std::optional<int> RightAnswer(const std::vector<std::string>& fields) {
  if (fields.size() < 3) return std::nullopt;
  const std::optional<int> answer = ParseWhole(fields[2]);
  if (!answer || *answer < 1 || *answer > 4) return std::nullopt;
  return answer;
}

std::vector<QuizQuestion> AskableQuestions(const std::vector<std::string>& lines) {
  std::vector<QuizQuestion> questions;
  for (size_t i = 1; i < lines.size(); ++i) {
    QuizQuestion fields = Fields(lines[i]);
    if (fields.size() == kQuestionFields && RightAnswer(fields)) questions.push_back(std::move(fields));
  }
  return questions;
}

QuestionTableReport CheckQuestionTable(const std::vector<std::string>& lines) {
  QuestionTableReport report;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string reason = LineFault(lines[i]);
    if (reason.empty())
      ++report.questions;
    else
      report.faults.push_back({static_cast<int>(i) + 1, std::move(reason)});
  }
  return report;
}
