/*
 * Listens for BoardBuilt and, when the event carries a refusal, shows a fixed notice instead of
 * the refusal text.
 */
#include "meta/refused_map_notice.h"

#include "board/board_events.h"
#include "engine/scene.h"
#include "meta/screen_notice.h"

namespace {
constexpr const char* kMapRefusedNotice = "这一关的地图有误，无法开始";
}  // namespace

void RefusedMapNotice::Awake() {
  built_ = scene().events().Subscribe<BoardBuilt>([this](BoardBuilt& e) {
    if (notice && !e.refusal.empty()) notice->Show(kMapRefusedNotice);
  });
}
