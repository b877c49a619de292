#pragma once
// What a fort will hold once a sending the player is about to give has arrived: a small
// forward run of that fort's timeline alone, from its growth, the soldiers already on their
// way to it and the waves the sending would let go of. Clashes on the way, skills that
// fire and the growth of a fort after it changes camp are left out: the forecast is a guide
// for the drag, within a few troops of what comes.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

struct ForecastArrival {
  double seconds = 0;  // from now
  std::string camp;    // the soldiers' camp tag
  int troops = 0;
  bool operator<(const ForecastArrival& o) const { return seconds < o.seconds; }
};

struct ForecastFort {
  std::string camp;  // the fort's camp tag now
  int troops = 0;
  float growth = 0;  // troops per second while its camp holds it
  float limit = 0;   // growth stops here
};

// The fort's troops after every arrival: positive when `camp` holds it then, negative when
// another camp does (then the troops that camp keeps).
int ForecastOutcome(ForecastFort fort, std::vector<ForecastArrival> arrivals, const std::string& camp);

// The waves `share` percent of `source`'s troops would make towards `target`, with their
// arrival times; empty when there is no route.
std::vector<ForecastArrival> PlannedWaves(const engine::GameObject& source, const engine::GameObject& target,
                                          int share);
// The soldiers now walking to `target`, with the seconds until they reach it.
std::vector<ForecastArrival> SoldiersOnTheirWay(const engine::GameObject& target);
// The forecast of a sending from `source` to the fort `target`; none for a target that is
// no fort or without a route.
std::optional<int> ForecastSend(const engine::GameObject& source, const engine::GameObject& target, int share);
