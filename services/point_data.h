#pragma once
// Where the new player's funnel stands, kept in the store ("newpeoplepoint", "editionpoint").
#include "engine/singleton.h"

class PointData : public engine::Singleton<PointData> {
 public:
  int newpeoplepoint = 0;  // funnel step: 0 not started, then 1 to 20
  int editionpoint = 0;    // funnel edition; 4 for players who start with this one

  int GetNewPeoplePoint();
  void SetNewPeoplePoint(int value);
  int GetEditionPoint();
  void SetEditionPoint(int value);
};
