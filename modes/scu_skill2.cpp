/*
 * Scales one attribute of all four camps, once per effect object.
 */
#include "modes/scu_skill2.h"

#include "data/skill_data.h"

namespace {
constexpr int kMoveSpeed = 2;  // camp attribute
constexpr int kCamps = 4;
}  // namespace

void ScuSkill2::Begin() {
  SkillData& skills = SkillData::GetInstance();
  const float factor = static_cast<float>(skilpar[0]) / 100.0f + 1.0f;
  for (int camp = 0; camp < kCamps; ++camp) {
    const auto value = static_cast<float>(skills.GetCampAttribute(kMoveSpeed, camp));
    // The cast drops the fraction: with P0 = 25, a value of 5 becomes 6.
    skills.SetCampAttribute(kMoveSpeed, camp, static_cast<int>(factor * value));
  }
}
