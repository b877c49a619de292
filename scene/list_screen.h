#pragma once
// What the list screens share: the pressable tile of a list's entry, and a page of
// entries under a heading with its way back along the bottom. The campaign and the exams
// are two such pages each, the chapters and one chapter's levels.
#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "scene/ui_build.h"

// An entry made from a template: a tile of `size` in `color` on the interface layer,
// centred where its list puts it.
engine::GameObject& MakeEntryTile(engine::GameObject& entry, engine::Vec2 size, engine::Color color = menu_colors::kChalk);

// The names of a page's parts and what its heading says (empty: the screen fills it in).
struct ListPageParts {
  const char* heading;
  std::string text;
  const char* list;
  const char* back;
};
struct ListPage {
  engine::GameObject* heading;
  engine::GameObject* list;  // the holder the entries are made under
};
// Fills `page` with its heading over the top, its list, and its button back.
ListPage FillListPage(engine::GameObject& page, const ListPageParts& parts, std::function<void()> back);

// The chapter page (shown first) and the level page of a chaptered list screen under
// `screen`, handed to the screen's component: its chapterinterface, chapterlist,
// levelinterface, levellist and chaptername, its CloseChoose and ReturnChapter behind
// the two buttons back. Returns the level page.
template <class Lists>
engine::GameObject& MakeChapterPages(engine::GameObject& screen, Lists& lists, const std::string& title) {
  engine::GameObject& chapters = MakeGroup(screen, "chapterinterface", true);
  lists.chapterlist = FillListPage(chapters, {"Title", title, "chapterlist", "CloseChoose"}, [&lists] { lists.CloseChoose(); }).list;
  lists.chapterinterface = &chapters;
  engine::GameObject& stage = MakeGroup(screen, "levelinterface", false);
  const ListPage levels = FillListPage(stage, {"chaptername", "", "levellist", "ReturnChapter"}, [&lists] { lists.ReturnChapter(); });
  lists.chaptername = levels.heading;
  lists.levellist = levels.list;
  lists.levelinterface = &stage;
  return stage;
}
