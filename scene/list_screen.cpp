/*
 * Builds the tile and page that list screens share; the list group is returned empty, for the
 * caller to fill.
 */
#include "scene/list_screen.h"

#include "engine/ui.h"

engine::GameObject& MakeEntryTile(engine::GameObject& entry, engine::Vec2 size, engine::Color color) {
  entry.set_layer(5);
  entry.AddComponent<engine::RectTransform>().SetCentered({0, 0}, size);
  entry.AddComponent<engine::Image>().color = color;
  return entry;
}

ListPage FillListPage(engine::GameObject& page, const ListPageParts& parts, std::function<void()> back) {
  ListPage made{};
  // Y grows downwards: the heading sits 620 above the page's centre, the button back 630 below.
  made.heading = &MakeText(page, parts.heading, parts.text, {0, -620}, {800, 120}, 64);
  made.list = &MakeGroup(page, parts.list, true);
  MakeButton(page, parts.back, "返回", {0, 630}, {300, 110}, std::move(back));
  return made;
}
