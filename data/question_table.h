#pragma once
// The quiz table "question.csv": a header, then one question a line,
// id,question,answer,a1,a2,a3,a4 with the number (1 to 4) of the right answer.
#include <optional>
#include <string>
#include <vector>

// The fields of one question line, as the quiz keeps them.
using QuizQuestion = std::vector<std::string>;

constexpr int kQuestionFields = 7;

// The lines a quiz can ask (header skipped): seven fields and a right answer 1 to 4.
// A short line or an empty last line would show missing answers, so it is left out.
std::vector<QuizQuestion> AskableQuestions(const std::vector<std::string>& lines);
// The number of the right answer of a line's fields, or nothing when it is not 1 to 4.
std::optional<int> RightAnswer(const std::vector<std::string>& fields);

struct QuestionTableFault {
  int line = 0;  // line number in the file, from 1
  std::string reason;
};

struct QuestionTableReport {
  std::vector<QuestionTableFault> faults;  // in line order
  int questions = 0;                       // sound question lines
};

// The table as the data check holds it: every line after the header a whole question
// (seven fields, none empty, four different answers, the right one numbered 1 to 4).
QuestionTableReport CheckQuestionTable(const std::vector<std::string>& lines);
