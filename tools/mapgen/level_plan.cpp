#include "tools/mapgen/level_plan.h"

#include <cmath>

#include "tools/mapgen/ramp.h"

namespace {

struct Chapter {
  int first, last;
};

constexpr Chapter kChapters[] = {{6, 30}, {31, 50}, {51, 70}};  // chapter 1 starts after the hand-made levels

// Past this level the opponents decide several times as often; the player's growth steps
// up with it, and again with each chapter's extra opponent, so that the greedy bot still
// wins most of chapter 1, about half of chapter 2 and over a third of chapter 3.
constexpr int kOpponentsQuickenAfter = 20;

// Levels whose board, as the chapter's ramp lays it out, is lost by the expert bot in most
// seeds (docs/balance.md): there the player's forts grow faster than the ramp gives.
struct PlayerGrowthRaise {
  int level;
  double growth;
};
constexpr PlayerGrowthRaise kPlayerGrowthRaises[] = {{59, 1.8}};

// Chapter index 0..2 and how far into it the level lies, 0..1.
void Locate(int level, int* chapter, double* t) {
  for (int c = 0; c < 3; ++c) {
    if (level <= kChapters[c].last) {
      *chapter = c;
      *t = double(level - kChapters[c].first) / (kChapters[c].last - kChapters[c].first);
      return;
    }
  }
  *chapter = 2;
  *t = 1;
}

LevelPlan CampaignPlan(int level) {
  int chapter = 0;
  double t = 0;
  Locate(level, &chapter, &t);
  LevelPlan plan;
  plan.level = level;
  // The chapters' figures, first level to last.
  static constexpr ChapterRamp kRamps[] = {
      {{6, 8}, {9, 12}, {1, 3}, 2, {3, 5}, {0.04, 0.08}, {{1, 1}, {0.2, 0.4}, {0.4, 0.7}}, {{50, 60}, {25, 30}, {40, 50}}},
      {{8, 9}, {11, 14}, {2, 4}, 3, {5, 7}, {0.06, 0.10}, {{1.5, 1.5}, {0.3, 0.5}, {0.6, 0.9}}, {{55, 70}, {30, 35}, {50, 60}}},
      {{9, 10}, {12, 15}, {3, 5}, 4, {6, 9}, {0.08, 0.12}, {{1.6, 1.6}, {0.4, 0.6}, {0.8, 1.1}}, {{60, 80}, {30, 40}, {60, 70}}},
  };
  ApplyRamp(kRamps[chapter], t, plan);
  if (chapter == 0 && level > kOpponentsQuickenAfter) plan.growth.player = 1.4;
  // A second enemy joins in chapter 2 and a third in chapter 3; in the second half of
  // every chapter the first enemy holds two forts.
  const int strongFirst = t >= 0.5 ? 2 : 1;
  plan.enemyForts.assign(static_cast<size_t>(chapter + 1), 1);
  plan.enemyForts[0] = strongFirst;
  for (const PlayerGrowthRaise& raise : kPlayerGrowthRaises)
    if (raise.level == level) plan.growth.player = raise.growth;
  return plan;
}

// Level 95: the scripted table sends from six enemy forts, two on each side column
// and two on the top row, against the player's two forts on the bottom row.
LevelPlan Level95Plan() {
  LevelPlan plan = CampaignPlan(50);
  plan.level = 95;
  plan.width = 9;
  plan.height = 11;
  plan.fixedForts = {{2, 10, kOurFort},    {6, 10, kOurFort},    {2, 0, kEnemy1Fort}, {0, 2, kEnemy1Fort},
                     {0, 5, kEnemy1Fort},  {6, 0, kEnemy2Fort},  {8, 2, kEnemy2Fort}, {8, 5, kEnemy2Fort},
                     {4, 5, kNeutralFort}};
  return plan;
}

// Level 1000: three enemy forts on the top row all march on the player's fort.
LevelPlan Level1000Plan() {
  LevelPlan plan = CampaignPlan(20);
  plan.level = 1000;
  plan.width = 7;
  plan.height = 8;
  plan.fixedForts = {{3, 7, kOurFort}, {0, 0, kEnemy1Fort}, {3, 0, kEnemy1Fort}, {6, 0, kEnemy1Fort}};
  plan.wallShare = 0.04;
  return plan;
}

// Level 1001, the last one: the full chapter-3 board with every enemy doubled up.
LevelPlan Level1001Plan() {
  LevelPlan plan = CampaignPlan(70);
  plan.level = 1001;
  plan.enemyForts = {2, 2, 1};
  return plan;
}

}  // namespace

std::vector<int> GeneratedLevels() {
  std::vector<int> levels;
  for (int level = kChapters[0].first; level <= kChapters[2].last; ++level) levels.push_back(level);
  for (int special : {95, 1000, 1001}) levels.push_back(special);
  return levels;
}

LevelPlan PlanLevel(int level) {
  switch (level) {
    case 95: return Level95Plan();
    case 1000: return Level1000Plan();
    case 1001: return Level1001Plan();
    default: return CampaignPlan(level);
  }
}
