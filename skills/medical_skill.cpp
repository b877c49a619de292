/*
 * Raises two attributes of the fort on the first running frame; isstrat keeps later frames from
 * adding them again.
 */
#include "skills/medical_skill.h"

#include "board/num_change.h"

void MedicalSkill::RunningUpdate(float) {
  if (!isstrat) {
    isstrat = true;
    if (NumChange* fort = Fort()) {
      fort->AddOneAttribute(0, skilpar[0]);
      fort->AddOneAttribute(1, skilpar[1]);
    }
  }
  TrackCamp();
}
