/*
 * Hands random tiles of the region to the fort's camp once and then removes itself, trying on the
 * first running frame and, if the fort was neutral, again when the camp changes.
 */
#include "skills/chinese_skill.h"

#include "board/num_change.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/services.h"

void ChineseSkill::RunningUpdate(float) {
  if (isfirst) {
    isfirst = false;
    if (Gift()) return;
  }
  if (TrackCamp()) Gift();
}

bool ChineseSkill::Gift() {
  NumChange* fort = Fort();
  if (!fort || Tag() == "Fort") return false;
  // Picks are erased from a copy, so no entry is drawn twice and the fort's own list stays whole.
  CityList left = fort->citylist;
  engine::Random& random = *engine::Services::Get().random;
  for (int given = 0; given < skilpar[0] && !left.empty(); ++given) {
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(left.size())));
    engine::GameObject* tile = left[pick].get();
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    if (!tile) continue;
    tile->set_tag(Tag());
    fort->UpdataRiseMessage();
    if (auto* troops = tile->GetComponent<NumChange>()) troops->Lighting();
  }
  // Removal takes effect at the frame's end; the behaviour does nothing more meanwhile.
  gameObject().RemoveComponent(*this);
  return true;
}
