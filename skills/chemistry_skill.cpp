#include "skills/chemistry_skill.h"

#include "board/num_change.h"
#include "data/game_data.h"
#include "engine/game_object.h"

void ChemistrySkill::RunningUpdate(float) {
  if (!isstrat) {
    isstrat = true;
    ShiftCamp(lasttagnum, lasttag, Tenth(skilpar[0]));
  }
  const int oldCamp = lasttagnum;
  const SkillTriple old = skilpar;
  if (!TrackCamp()) return;
  // The bonus belongs to the camp: the loser gives back what it had, the winner gains its own.
  ShiftCamp(oldCamp, lasttag, -Tenth(old[0]));
  lasttag = Tag();
  ShiftCamp(lasttagnum, lasttag, Tenth(skilpar[0]));
}

void ChemistrySkill::ShiftCamp(int camp, const std::string& tag, float amount) {
  GameData& data = GameData::GetInstance();
  data.SetOneRise(1.0f, camp, data.GetRiseSpeed(camp) + amount);
  for (NumChange* fort : MainForts()) {
    if (fort->gameObject().tag() != tag) continue;
    fort->setRise();
    fort->UpdataRiseMessage();
  }
}
