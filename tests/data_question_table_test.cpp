/*
 * Checks which lines of a question table become questions. AskableQuestions silently leaves out
 * the header and unusable lines, while CheckQuestionTable reports faults by line. The shipped
 * table must have no faults and enough questions for each subject, whose name stands in brackets
 * at the start of the question.
 */
#include "data/question_table.h"

#include <gtest/gtest.h>

#include <map>

#include "data/local_data.h"
#include "engine/data_folder.h"

TEST(QuestionTable, OnlyWholeQuestionsCanBeAsked) {
  struct Case { const char* what; const char* text; size_t askable; };
  // A question needs seven fields and an answer from 1 to 4, so 0, 5 and a letter are all left
  // out.
  for (const Case& c : {Case{"header only", "id,question,answer,a1,a2,a3,a4", 0},
                        Case{"empty last line", "h\n1,一加一？,2,1,2,3,4\n", 1},
                        Case{"short line", "h\n1,一加一？,2,1,2\n2,二加二？,4,1,2,3,4", 1},
                        Case{"answer out of range", "h\n1,一加一？,0,1,2,3,4\n2,二加二？,5,1,2,3,4\n3,x,a,1,2,3,4", 0},
                        Case{"sound lines", "h\n1,一加一？,2,1,2,3,4\n2,二加二？,4,1,2,3,4", 2}}) {
    const std::vector<QuizQuestion> questions = AskableQuestions(LocalData::CutLines(c.text));
    EXPECT_EQ(questions.size(), c.askable) << c.what;
    for (const QuizQuestion& q : questions) EXPECT_EQ(q.size(), 7u) << c.what;
  }
}

TEST(QuestionTable, ShippedTableAsksEverySubjectAtLeastEightTimes) {
  const engine::DataFolder shipped(XUEBA_ASSETS_DATA_DIR);
  const std::vector<std::string> lines = LocalData::CutLines(shipped.ReadText("question.csv").value_or(""));
  const QuestionTableReport report = CheckQuestionTable(lines);
  EXPECT_TRUE(report.faults.empty()) << report.faults.front().line << ": " << report.faults.front().reason;
  EXPECT_GE(report.questions, 200);
  std::map<std::string, int> perSubject;
  for (const QuizQuestion& q : AskableQuestions(lines)) {
    const size_t close = q[1].find("】");
    ASSERT_EQ(q[1].rfind("【", 0), 0u) << q[1];
    ASSERT_NE(close, std::string::npos) << q[1];
    // The opening bracket takes three bytes in UTF-8. For 【物理】 the closing one is found at byte 9,
    // so six bytes from byte 3 give 物理.
    ++perSubject[q[1].substr(3, close - 3)];
  }
  EXPECT_EQ(perSubject.size(), 17u);
  for (const auto& [subject, count] : perSubject) EXPECT_GE(count, 8) << subject;
  // Each count is 0 or 1 in a map, so 2 means that both names occur.
  EXPECT_EQ(perSubject.count("物理") + perSubject.count("天文"), 2u);
}
