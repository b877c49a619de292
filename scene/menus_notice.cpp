// The notice strip over the main canvas: a short message that hides itself. It also
// tells the player when progress is not being saved and when a map could not be built.
#include "engine/ui.h"
#include "meta/refused_map_notice.h"
#include "meta/screen_notice.h"
#include "meta/unsaved_progress_notice.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

ScreenNotice& BuildNotice(engine::GameObject& canvas) {
  engine::GameObject& strip = MakePanel(canvas, "notice", {0, -520}, {900, 160}, menu_colors::kCover, false);
  // Read-only: the screen below stays pressable while the message shows.
  strip.GetComponent<engine::Image>()->raycastTarget = false;
  auto& notice = strip.AddComponent<ScreenNotice>();
  notice.text = &MakeText(strip, "Text", "", {0, 0}, {860, 140}, 48, menu_colors::kWhiteInk);
  // On the canvas, which stays active while the strip hides.
  canvas.AddComponent<UnsavedProgressNotice>().notice = &notice;
  canvas.AddComponent<RefusedMapNotice>().notice = &notice;
  return notice;
}
