// The notice strip over the main canvas: a short message that hides itself.
#include "engine/ui.h"
#include "meta/screen_notice.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

ScreenNotice& BuildNotice(engine::GameObject& canvas) {
  engine::GameObject& strip = MakePanel(canvas, "notice", {0, -520}, {900, 160}, menu_colors::kCover, false);
  // Read-only: the screen below stays pressable while the message shows.
  strip.GetComponent<engine::Image>()->raycastTarget = false;
  auto& notice = strip.AddComponent<ScreenNotice>();
  notice.text = &MakeText(strip, "Text", "", {0, 0}, {860, 140}, 48, menu_colors::kWhiteInk);
  return notice;
}
