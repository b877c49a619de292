#include "tools/mapgen/scuffle_plan.h"

#include <cmath>

#include "tools/mapgen/map_generator.h"
#include "tools/mapgen/ramp.h"

namespace {

// Level streams of their own, apart from every campaign level's.
constexpr int kStreamBase = 5000;

// What every scene shares: one enemy at first, a second from level 4, a third from level 8;
// the enemies grow faster and hold more as the levels rise.
LevelPlan CommonPlan(int scene, int level) {
  static constexpr ChapterRamp kRamp{{7, 9}, {10, 13}, {2, 4}, 2, {3, 6}, {0.04, 0.08},
                                     {{2.0, 1.4}, {0.2, 0.5}, {0.2, 1.0}}, {{70, 60}, {20, 35}, {30, 60}}};
  LevelPlan plan;
  plan.level = kStreamBase + scene * 100 + level;
  ApplyRamp(kRamp, (level - 1) / double(kScuffleLevels - 1), plan);
  const int enemies = level < 4 ? 1 : level < 8 ? 2 : 3;
  plan.enemyForts.assign(enemies, 1);
  if (level >= 6) plan.enemyForts[0] = 2;
  return plan;
}

}  // namespace

LevelPlan PlanScuffleLevel(int scene, int level) {
  const double t = (level - 1) / double(kScuffleLevels - 1);
  LevelPlan plan = CommonPlan(scene, level);
  switch (scene) {
    case 1:  // 天降正义: many tiles for every camp, so that reverts change growth
      plan.tilesMin = 4;
      plan.tilesMax = Step(6, 9, t);
      plan.wallShare = 0.03;
      plan.growth.player = Tenths(Lerp(2.6, 1.6, t));
      plan.limit.player = std::round(Lerp(90, 65, t));
      plan.neutralForts = Step(1, 4, t);
      plan.growth.enemy = Tenths(Lerp(0.1, 1.0, t));
      break;
    case 3:  // 横冲直撞: walls that make detours, which a straight walk saves
      plan.wallShare = Lerp(0.16, 0.22, t);
      break;
    case 4:  // 奇偶相生: forts that fill up to counts where doubling and halving tell
      plan.limit = {std::round(Lerp(140, 130, t)), std::round(Lerp(40, 60, t)), std::round(Lerp(70, 120, t))};
      plan.growth.player = Tenths(Lerp(2.6, 2.0, t));
      plan.growth.enemy = Tenths(Lerp(0.5, 1.5, t));
      break;
    case 5:  // 躲猫猫: narrow, so that a sweep across takes at most 11 s
      plan.width = Step(6, 8, t);
      plan.height = Step(8, 11, t);
      plan.neutralForts = Step(0, 3, t);
      plan.growth.player = Tenths(Lerp(3.0, 1.8, t));
      plan.growth.enemy = Tenths(Lerp(0.1, 0.8, t));
      plan.limit.player = std::round(Lerp(120, 70, t));
      plan.limit.enemy = std::round(Lerp(15, 50, t));
      plan.tilesMin = Step(0, 2, t);
      plan.tilesMax = Step(1, 5, t);
      break;
    default:  // 闪电战: an ordinary board at a quicker pace
      break;
  }
  return plan;
}

bool WriteScuffleMaps(const std::string& folder, uint32_t seed) {
  for (int scene = 1; scene <= kScuffleScenes; ++scene)
    if (!WriteLevelMaps(folder + "/scuffle" + std::to_string(scene), kScuffleLevels,
                        [scene](int level) { return PlanScuffleLevel(scene, level); }, seed))
      return false;
  return true;
}
