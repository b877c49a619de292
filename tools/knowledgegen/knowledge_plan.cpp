#include "tools/knowledgegen/knowledge_plan.h"

#include <array>

namespace {

// The subjects with a skill, in the start screen's order (random, 物理 and 天文 have none).
constexpr std::array<int, 15> kSubjects = {8, 9, 17, 1, 5, 14, 2, 10, 13, 6, 16, 4, 11, 7, 12};

struct Condition {
  int type, amount, param;
};

// Point k (1 to 15) of the subject at place j (0 to 14): the amounts shift a little from
// subject to subject so no two subjects open on the same battles.
Condition PointCondition(int j, int k) {
  if (k <= 5) return {3, 2 + (k - 1) * 5 + j % 3, 0};  // campaign levels 2 to 24
  switch (k) {
    case 6: return {5, 2 + j % 4, 0};                    // subjects unlocked
    case 7: return {7, 5 + 5 * (j % 3), 0};              // quiz answers right
    case 8: return {1, 3 + j % 5, 0};                    // exam levels of the subject
    case 9: return {6, 1 + j % 3, 0};                    // skins unlocked
    case 10: return {3, 35 + j, 0};                      // campaign chapter 2
    case 11: return {2, 10 + 5 * (j % 4), 0};            // endless layers
    case 12: return {4, 2000 + 500 * (j % 4), 1 + j % 2};  // damage dealt to a boss
    case 13: return {8, 3 + j % 4, 1 + j % 5};           // levels of a scuffle scene
    case 14: return {3, 55 + j, 0};                      // campaign chapter 3
    default: return j % 2 == 0 ? Condition{0, 0, 0} : Condition{1, 10, 0};  // the reward gate, or all exams
  }
}

}  // namespace

std::string KnowledgeTableText() {
  std::string text = "subject,point,type,amount,param\n";
  for (int j = 0; j < static_cast<int>(kSubjects.size()); ++j)
    for (int k = 1; k <= 15; ++k) {
      const Condition c = PointCondition(j, k);
      text += std::to_string(kSubjects[static_cast<size_t>(j)]) + "," + std::to_string(k) + "," + std::to_string(c.type) +
              "," + std::to_string(c.amount) + "," + std::to_string(c.param) + "\n";
    }
  return text;
}
