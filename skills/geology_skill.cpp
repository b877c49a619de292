#include "skills/geology_skill.h"

#include "board/num_change.h"
#include "engine/game_object.h"

void GeologySkill::RunningUpdate(float) {
  if (!isfirst) return;
  isfirst = false;
  NumChange* fort = Fort();
  if (!fort) return;
  fort->ChangeRoadAddLimit(static_cast<float>(addnum));
  if (IsGround()) return;
  // The tiles' copies join now and act from the next frame on; a tile raises its own limit.
  for (const auto& handle : fort->citylist) {
    engine::GameObject* tile = handle.get();
    if (!tile || tile->GetComponent<GeologySkill>()) continue;
    tile->AddComponent<GeologySkill>().SetPara(0, 0);
  }
}
