/*
 * Keeps a speed boost on the camp that holds the fort by multiplying its shared attributes, and
 * moves the boost when the camp changes.
 */
#include "skills/sports_skill.h"

#include <algorithm>

#include "data/skill_data.h"

void SportsSkill::RunningUpdate(float) {
  if (!isstrat) {
    isstrat = true;
    if (lasttagnum == 0) return;
    Boost(lasttagnum, skilpar, true);
  }
  // TrackCamp replaces both lasttagnum and skilpar. The old values are copied first because the
  // old camp must be divided by the same factor it was multiplied by.
  const int oldCamp = lasttagnum;
  const SkillTriple old = skilpar;
  if (!TrackCamp()) return;
  Boost(oldCamp, old, false);
  Boost(lasttagnum, skilpar, true);
}

void SportsSkill::Boost(int camp, const SkillTriple& numbers, bool apply) {
  if (camp == 0) return;
  SkillData& skills = SkillData::GetInstance();
  const float factor = static_cast<float>(numbers[0]) / 100.0f + 1.0f;
  for (int attribute : {2, 1}) {
    // Camps count from 1 and the table from 0; camp 0 has no row and returned above.
    const auto value = static_cast<float>(skills.GetCampAttribute(attribute, camp - 1));
    const float changed = apply ? value * factor : value / factor;
    // With P0 = 25 the factor is 1.25: 40 becomes 50, and withdrawing brings 50 back to 40.
    skills.SetCampAttribute(attribute, camp - 1, std::max(1, static_cast<int>(changed)));
  }
}
