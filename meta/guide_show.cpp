#include "meta/guide_show.h"

#include "board/board_events.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "flow/battle_pause.h"

void GuideShow::Awake() {
  // The new board holds its own battle until it is built; nothing to resume here.
  buildBegins_ = scene().events().Subscribe<BoardBuildBegins>([this](BoardBuildBegins&) { gameObject().SetActive(false); });
}

void GuideShow::Close() {
  gameObject().SetActive(false);
  ResumeRunningBattle(scene());
}
