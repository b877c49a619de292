#pragma once
// The expert's look-ahead: a small forward model of the board as the screen shows it
// (forts with their camp, troops, cell and the growth watched from their counts, soldiers
// under way with the fort they head for), stepped in coarse ticks for a few seconds of
// battle time once for every candidate sending. The opponents in the model act by one
// plain rule: now and then each camp's strongest fort takes the cheapest fort it can beat.
// A sending is scored by troops held (in forts and on the way) minus the opponents', plus
// ten times the growth difference; the best one is chosen unless waiting is clearly better.
#include <optional>
#include <vector>

#include "engine/math.h"

// 0 neutral, 1 the player, 2 to 4 the opponents.
constexpr int kPlanCamps = 5;

struct PlanFort {
  int camp = 0;
  double troops = 0;
  engine::Vec2 cell;    // board column and row
  bool ground = false;  // a region's ground tile: passed by its own camp, met by any other
  double growth = 0;    // troops per second while its camp holds it
  double limit = 1e9;   // growth stops here
};

struct PlanSoldier {
  int camp = 0;
  int target = 0;  // the fort it heads for
  double seconds = 0;  // until it gets there
  double troops = 1;
};

struct PlanBoard {
  std::vector<PlanFort> forts;
  std::vector<PlanSoldier> soldiers;
  // What a fort a camp takes grows at, as watched on that camp's forts.
  double campGrowth[kPlanCamps] = {0, 1, 1, 1, 1};
};

struct PlanSend {
  std::vector<int> sources;  // own forts, strongest first
  int target = 0;
  friend bool operator==(const PlanSend&, const PlanSend&) = default;
};

struct PlanSettings {
  double horizon = 20;           // battle seconds looked ahead
  double tick = 0.2;             // the model's step
  double growthWeight = 10;      // a troop a second is worth this many troops
  double soldierSpeed = 3;       // cells a second
  double leavingPerSecond = 15;  // soldiers leaving a sending fort
  double opponentEvery = 1;      // seconds between the opponents' moves in the model
  double frontier = 1;           // cells past the nearest fort of another camp a sending may go
  size_t candidates = 200;       // sendings looked ahead, the likeliest by a first estimate
  // Waiting must beat the best sending by this much: a fort that waits loses what the model
  // cannot see (the growth its region's tiles would bring, the chances a fight opens).
  double better = -10;
};

// The score after the horizon with `send` given now (none: nothing sent).
double PlanScore(const PlanBoard& board, const std::optional<PlanSend>& send, const PlanSettings& settings = {});
// The sendings worth looking ahead, likeliest first.
std::vector<PlanSend> PlanCandidates(const PlanBoard& board, const PlanSettings& settings = {});
// The best sending; none when waiting scores better by more than `settings.better`.
std::optional<PlanSend> PlanNextSend(const PlanBoard& board, const PlanSettings& settings = {});
// Cells a soldier walks from `a` to `b` on the grid.
double PlanWalk(engine::Vec2 a, engine::Vec2 b);
