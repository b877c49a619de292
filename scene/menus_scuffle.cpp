// The scuffle screen inside its group: the scene list with its covers and the level list
// of the open scene.
#include <string>

#include "engine/scene.h"
#include "engine/ui.h"
#include "modes/scu_chapter.h"
#include "modes/scu_item.h"
#include "modes/scuffle_choose.h"
#include "scene/item_grid.h"
#include "scene/list_screen.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

namespace {

// Each path is used twice, to register the template and to tell ScuffleChoose which item to make,
// so both uses share one constant.
constexpr const char* kScuChapterPrefab = "Prefabs/UI/scuchapteritem";
constexpr const char* kScuLevelPrefab = "Prefabs/UI/sculevelitem";

// A pressable tile of a list, sized and coloured as the campaign's.
engine::Button& MakeTile(engine::GameObject& item, engine::Vec2 size) {
  return MakeEntryTile(item, size).AddComponent<engine::Button>();
}

// Each builder makes one item, and its handlers capture the component of that item, so a press
// acts on the item it was made for.
void RegisterScuffleItems(engine::Scene& scene) {
  scene.RegisterTemplate(kScuChapterPrefab, [](engine::GameObject& item) {
    constexpr engine::Vec2 kSize{640, 150};
    auto& chapter = item.AddComponent<ScuChapter>();
    MakeTile(item, kSize).AddListener([&chapter] { chapter.CheckThis(); });
    chapter.nametext[0] = &MakeText(item, "Text", "", {0, 0}, kSize, 56, menu_colors::kWhiteInk);
    // The cover over a closed scene: pressing it asks the reward gate to open the scene.
    engine::GameObject& cover = MakeButton(item, "Ad", "", {0, 0}, kSize, [&chapter] { chapter.AdUnlockMaxLevel(); });
    cover.GetComponent<engine::Image>()->color = menu_colors::kCover;
    chapter.adinter = &cover;
    // The name has two places: the tile's own text and the caption of the cover, the child "Text"
    // that MakeButton makes. Both go into nametext, since the cover lies over the tile's text.
    chapter.nametext[1] = cover.Find("Text");
    if (auto* caption = chapter.nametext[1]->GetComponent<engine::Text>()) caption->color = menu_colors::kWhiteInk;
  });
  scene.RegisterTemplate(kScuLevelPrefab, [](engine::GameObject& item) {
    constexpr engine::Vec2 kSize{150, 170};
    auto& level = item.AddComponent<ScuItem>();
    MakeTile(item, kSize).AddListener([&level] { level.CheckThis(); });
    // Neither text is stored in a field of ScuItem here; the names "Text1" and "Text2" are what
    // tells them apart, so renaming one needs a look at its users.
    MakeText(item, "Text1", "", {0, -20}, {150, 90}, 56, menu_colors::kWhiteInk);
    MakeText(item, "Text2", "", {0, 50}, {150, 50}, 26, menu_colors::kWhiteInk);
  });
}

// With five columns from x -350 in steps of 175, a row of levels ends at -350 + 4 * 175 = 350 and
// is centred; tiles 150 wide leave gaps of 25. The one-column chapter list needs no x step.
engine::GameObject& MakeList(engine::GameObject& panel, const char* name, int columns, engine::Vec2 step, engine::Vec2 first) {
  engine::GameObject& list = MakeGroup(panel, name, true);
  auto& grid = list.AddComponent<ItemGrid>();
  grid.columns = columns;
  grid.step = step;
  grid.first = first;
  return list;
}

}  // namespace

ScuffleChoose& BuildScuffleChoose(engine::Scene& scene, engine::GameObject& group) {
  RegisterScuffleItems(scene);
  engine::GameObject& screen = MakePanel(group, "ScuffleChoose", {0, 25}, {1000, 1400}, menu_colors::kPaper, true);
  auto& choose = screen.AddComponent<ScuffleChoose>();

  engine::GameObject& chapters = MakeGroup(screen, "scuchapterinterface", true);
  MakeText(chapters, "Title", "乱斗模式", {0, -600}, {800, 120}, 64);
  choose.chapterlist = &MakeList(chapters, "scuchapterlist", 1, {0, 190}, {0, -380});
  MakeButton(chapters, "ScuCloseChoose", "返回", {0, 630}, {300, 110}, [&choose] { choose.CloseChoose(); });
  choose.chapterinterface = &chapters;

  // Starts hidden while the chapter group starts shown: the two fill the same screen, and choose
  // holds both to switch between them.
  engine::GameObject& levels = MakeGroup(screen, "sculevelinterface", false);
  choose.chaptermes[0] = &MakeText(levels, "scuchaptername", "", {0, -600}, {800, 110}, 64);
  choose.chaptermes[1] = &MakeText(levels, "scuchaptereffect", "", {0, -440}, {880, 170}, 38);
  choose.levellist = &MakeList(levels, "sculevellist", 5, {175, 210}, {-350, -140});
  MakeButton(levels, "ScuReturnChapter", "返回", {0, 630}, {300, 110}, [&choose] { choose.ReturnChapter(); });
  choose.levelinterface = &levels;

  choose.chapteritem = kScuChapterPrefab;
  choose.levelitem = kScuLevelPrefab;
  return choose;
}
