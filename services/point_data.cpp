/*
 * Passes the funnel step and edition through to the progress store; the public fields mirror the
 * last value read or written and may lag behind the store.
 */
#include "services/point_data.h"

#include "data/progress_store.h"

int PointData::GetNewPeoplePoint() { return newpeoplepoint = ProgressStore().Get("newpeoplepoint"); }

void PointData::SetNewPeoplePoint(int value) {
  newpeoplepoint = value;
  ProgressStore().Set("newpeoplepoint", value);
}

int PointData::GetEditionPoint() { return editionpoint = ProgressStore().Get("editionpoint"); }

void PointData::SetEditionPoint(int value) {
  editionpoint = value;
  ProgressStore().Set("editionpoint", value);
}
