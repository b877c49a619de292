#pragma once
// The pencil strike of worn equipment: at a fixed interval of running time, a projectile
// drops onto a random main fort the player does not hold (from above it and to the back
// right, starting within the view) and, after a short hit effect, takes a tenth of its troops. It lives on the object the map builder makes under
// "scuskill", so clearing the board ends it and every strike under way.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sequence.h"

class EquipSkill1 : public engine::Component {
 public:
  static constexpr const char* kProjectile = "Prefabs/scuskill/skill1";
  static constexpr float kDropSeconds = 1.0f;
  static constexpr float kHitSeconds = 0.3f;

  bool isstart = true;
  int maxrow = 0;
  int maxcol = 0;
  float timer = 0;
  std::array<int, 2> skilpar{};  // interval in hundredths of a second; per cent of troops taken
  std::string effect;            // template of the hit effect, set on the strike's template

  void Update(float dt) override;
  void SetPar();
  // Picks a main fort not held by "Our" and releases a strike on it; none, nothing happens.
  void ReshNum();
  void Release(engine::GameObject& target);

 private:
  engine::Sequence Strike(engine::Handle<engine::GameObject> target);
};
