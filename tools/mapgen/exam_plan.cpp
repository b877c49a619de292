#include "tools/mapgen/exam_plan.h"

#include <cmath>

#include "data/exam_chapters.h"
#include "tools/mapgen/map_generator.h"
#include "tools/mapgen/ramp.h"

namespace {

// Every exam level draws layouts of its own, apart from the campaign's.
constexpr int kExamStreams = 10000;

// The chapter's ramp, before its subject shapes it: the first levels against one
// opponent holding one fort, from level 4 holding two, from level 8 a second opponent.
LevelPlan ExamRamp(int subject, int level) {
  static constexpr ChapterRamp kRamp{{6, 9}, {9, 13}, {1, 3}, 2, {3, 6}, {0.04, 0.08},
                                     {{1, 1}, {0.1, 0.4}, {0.3, 0.8}}, {{70, 50}, {20, 35}, {30, 60}}};
  LevelPlan plan;
  plan.level = kExamStreams + subject * 100 + level;
  ApplyRamp(kRamp, (level - 1) / double(kExamLevels - 1), plan);
  plan.enemyForts = level <= 3 ? std::vector<int>{1} : level <= 7 ? std::vector<int>{2} : std::vector<int>{2, 1};
  return plan;
}

}  // namespace

LevelPlan PlanExamLevel(int subject, int level) {
  LevelPlan plan = ExamRamp(subject, level);
  const double t = (level - 1) / double(kExamLevels - 1);
  switch (subject) {
    case 1:  // 语文 starts with tiles of its region won over: the region holds all fifteen
      plan.homeTiles = 15;
      plan.width += 1;
      break;
    case 2:  // 数学 grows with the square of its main forts: many neutral forts to take
    case 4:  // 化学 speeds every own main fort: the same
      plan.neutralForts += 2;
      plan.width += 1;
      break;
    case 5:  // 生物 hits forts harder: the enemy forts hold more
      plan.limit.enemy += 15;
      break;
    case 6:  // 历史 grows stronger with time: long battles on large boards
      plan.height += 2;
      plan.limit.player += 10;
      plan.limit.enemy += 10;
      break;
    case 7:  // 地理 supports its other main forts at once: several forts across a wide board
      plan.width += 2;
      plan.neutralForts += 1;
      break;
    case 8:  // 音乐 wears down enemies near it: a short board brings them close
      plan.height -= 2;
      break;
    case 9:  // 美术 grows while the player waits: a limit to wait for that rises with the chapter
             // (from the first level a player who only waits still falls)
      plan.limit.player += std::round(Lerp(0, 20, t));
      break;
    case 10:  // 体育 runs faster: long, narrow boards with long routes
      plan.height += 3;
      break;
    case 11:  // 舞蹈 flies over walls at the cost of growth: boards full of them, faster growth
      plan.wallShare = Lerp(0.04, 0.24, t);
      plan.growth.player = 1.6;
      plan.limit.player += 20;
      break;
    case 12:  // 计算机 copies the fastest growth on the board: fast-growing enemies
      plan.growth.enemy = Tenths(plan.growth.enemy + Lerp(0, 0.2, t));
      break;
    case 13:  // 医学 heals on capture: many neutral forts, well stocked
      plan.neutralForts += 2;
      plan.limit.neutral += 10;
      break;
    case 14:  // 心理 makes attackers of its main fort falter: a second opponent from level 2, strong ones
      if (plan.enemyForts.size() == 1 && level >= 2) plan.enemyForts.push_back(1);
      plan.limit.enemy += 30;
      plan.growth.enemy = Tenths(plan.growth.enemy + 0.3);
      break;
    case 16:  // 逻辑 strengthens reinforcements: neutral forts to gather and send from
      plan.neutralForts += 2;
      break;
    case 17:  // 地质 raises the limits: tight limits where the raise counts
      plan.limit.player -= 10;
      plan.limit.enemy -= 10;
      break;
    default:
      break;
  }
  return plan;
}

bool WriteExamMaps(const std::string& dataFolder, uint32_t seed) {
  for (int subject : ExamSubjects())
    if (!WriteLevelMaps(dataFolder + "/sub" + std::to_string(subject), kExamLevels,
                        [subject](int level) { return PlanExamLevel(subject, level); }, seed))
      return false;
  return true;
}
