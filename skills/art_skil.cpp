/*
 * Counts idle time and adds one growth bonus when it passes the limit, withdrawing it once
 * soldiers leave or the fort is no longer the player's.
 */
#include "skills/art_skil.h"

#include "board/decimal_text.h"
#include "board/num_change.h"
#include "engine/game_object.h"
#include "units/our_squar.h"

void ArtSkil::RunningUpdate(float dt) {
  TrackCamp();
  noactiontime += dt;
  if (Tag() != "Our") {
    TakeBack();
    return;
  }
  const auto* command = gameObject().GetComponent<OurSquar>();
  if (command && command->GetOutSoldier()) {
    noactiontime = 0;
    TakeBack();
  }
  NumChange* fort = Fort();
  // The limit itself is not enough: with skilpar[0] at 10, the bonus needs more than 10 seconds.
  if (!fort || isadd || noactiontime <= static_cast<float>(skilpar[0])) return;
  isadd = true;
  added_ = Tenth(skilpar[1]);
  fort->ChangeRoadAddSpeed(added_);
  Flash("陶醉 +" + ShortestDecimal(added_));
}

void ArtSkil::TakeBack() {
  if (!isadd) return;
  isadd = false;
  if (NumChange* fort = Fort()) fort->ChangeRoadAddSpeed(-added_);
  added_ = 0;
}
