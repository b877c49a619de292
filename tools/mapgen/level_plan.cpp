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
  // A second enemy joins in chapter 2 and a third in chapter 3; in the second half of
  // every chapter the first enemy holds two forts.
  const bool strongHalf = t >= 0.5;
  switch (chapter) {
    case 0:
      plan.width = Step(6, 8, t);
      plan.height = Step(9, 12, t);
      plan.enemyForts = {strongHalf ? 2 : 1};
      plan.neutralForts = Step(1, 3, t);
      plan.tilesMin = 2;
      plan.tilesMax = Step(3, 5, t);
      plan.wallShare = Lerp(0.04, 0.08, t);
      plan.growth = {level > kOpponentsQuickenAfter ? 1.4 : 1, Tenths(Lerp(0.2, 0.4, t)), Tenths(Lerp(0.4, 0.7, t))};
      plan.limit = {std::round(Lerp(50, 60, t)), std::round(Lerp(25, 30, t)), std::round(Lerp(40, 50, t))};
      break;
    case 1:
      plan.width = Step(8, 9, t);
      plan.height = Step(11, 14, t);
      plan.enemyForts = {strongHalf ? 2 : 1, 1};
      plan.neutralForts = Step(2, 4, t);
      plan.tilesMin = 3;
      plan.tilesMax = Step(5, 7, t);
      plan.wallShare = Lerp(0.06, 0.10, t);
      plan.growth = {1.5, Tenths(Lerp(0.3, 0.5, t)), Tenths(Lerp(0.6, 0.9, t))};
      plan.limit = {std::round(Lerp(55, 70, t)), std::round(Lerp(30, 35, t)), std::round(Lerp(50, 60, t))};
      break;
    default:
      plan.width = Step(9, 10, t);
      plan.height = Step(12, 15, t);
      plan.enemyForts = {strongHalf ? 2 : 1, 1, 1};
      plan.neutralForts = Step(3, 5, t);
      plan.tilesMin = 4;
      plan.tilesMax = Step(6, 9, t);
      plan.wallShare = Lerp(0.08, 0.12, t);
      plan.growth = {1.6, Tenths(Lerp(0.4, 0.6, t)), Tenths(Lerp(0.8, 1.1, t))};
      plan.limit = {std::round(Lerp(60, 80, t)), std::round(Lerp(30, 40, t)), std::round(Lerp(60, 70, t))};
      break;
  }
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
