#pragma once
// The exams: one chapter of ten levels per subject of the display order after the random
// choice, so fifteen chapters (chapter 1 is 音乐); 物理 and 天文 have no skill and no exam.
#include <array>

#include "data/skill_data.h"

inline constexpr int kExamChapters = 15;
inline constexpr int kExamLevels = 10;

// The subject of chapter 1 to 15 in a display order; 0 for another chapter number.
constexpr int ExamSubjectOfChapter(const std::array<int, 16>& order, int chapter) {
  return chapter >= 1 && chapter <= kExamChapters ? order[static_cast<size_t>(chapter)] : 0;
}

// The exam subjects in chapter order.
constexpr std::array<int, kExamChapters> ExamSubjects() {
  std::array<int, kExamChapters> subjects{};
  for (int chapter = 1; chapter <= kExamChapters; ++chapter)
    subjects[static_cast<size_t>(chapter - 1)] = ExamSubjectOfChapter(SkillData::kSubjectOrder, chapter);
  return subjects;
}

constexpr bool HasExam(int subject) {
  for (int s : ExamSubjects())
    if (s == subject) return true;
  return false;
}
