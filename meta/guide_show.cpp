#include "meta/guide_show.h"

#include "engine/game_object.h"
#include "flow/battle_pause.h"

void GuideShow::Close() {
  gameObject().SetActive(false);
  ResumeRunningBattle(scene());
}
