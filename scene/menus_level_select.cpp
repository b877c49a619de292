// The campaign level select: chapter and level lists with their entry templates.
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/choose_level.h"
#include "flow/item_click.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

namespace {

// An entry: a pressable tile that hands its number to the list three levels up.
engine::GameObject& MakeEntry(engine::GameObject& entry, int itemtype, engine::Vec2 size) {
  entry.set_layer(5);
  entry.AddComponent<engine::RectTransform>().SetCentered({0, 0}, size);
  entry.AddComponent<engine::Image>().color = menu_colors::kChalk;
  auto& click = entry.AddComponent<ItemClick>();
  click.itemtype = itemtype;
  entry.AddComponent<engine::Button>().AddListener([&click] { click.CheckThis(); });
  return entry;
}

void RegisterEntryTemplates(engine::Scene& scene) {
  scene.RegisterTemplate(kChapterItemPrefab, [](engine::GameObject& entry) {
    MakeEntry(entry, 0, {600, 130});
    MakeText(entry, "Text", "", {0, 0}, {600, 130}, 52, menu_colors::kWhiteInk);
    // The reward cover of the next block: pressing it opens the block.
    auto* click = entry.GetComponent<ItemClick>();
    engine::GameObject& cover = MakeButton(entry, "Ad", "看视频解锁", {0, 0}, {600, 130}, [click] { click->AdUnlockMaxLevel(); }, false);
    cover.GetComponent<engine::Image>()->color = menu_colors::kCover;
  });
  scene.RegisterTemplate(kLevelItemPrefab, [](engine::GameObject& entry) {
    MakeEntry(entry, 1, {130, 170});
    MakeText(entry, "Text1", "", {0, -20}, {130, 90}, 56, menu_colors::kWhiteInk);
    MakeText(entry, "Text2", "", {0, 50}, {130, 50}, 26, menu_colors::kWhiteInk);
  });
}

}  // namespace

ChooseLevel& BuildLevelSelect(engine::Scene& scene, engine::GameObject& canvas) {
  RegisterEntryTemplates(scene);
  // The grouping the battle controller shows with the list; it draws nothing.
  engine::GameObject& screen = MakeGroup(canvas, "LevelSelect", false);
  // Clear of the top bar's buttons (retry, settings) and the bottom row.
  engine::GameObject& list = MakePanel(screen, "chooselist", {0, 25}, {1000, 1400}, menu_colors::kPaper, true);
  auto& levels = list.AddComponent<ChooseLevel>();

  engine::GameObject& chapters = MakeGroup(list, "chapterinterface", true);
  MakeText(chapters, "Title", "选择章节", {0, -620}, {800, 120}, 64);
  levels.chapterlist = &MakeGroup(chapters, "chapterlist", true);
  MakeButton(chapters, "CloseChoose", "返回", {0, 630}, {300, 110}, [&levels] { levels.CloseChoose(); });
  levels.chapterinterface = &chapters;

  engine::GameObject& stage = MakeGroup(list, "levelinterface", false);
  levels.chaptername = &MakeText(stage, "chaptername", "", {0, -620}, {800, 120}, 64);
  levels.levellist = &MakeGroup(stage, "levellist", true);
  MakeButton(stage, "ReturnChapter", "返回", {0, 630}, {300, 110}, [&levels] { levels.ReturnChapter(); });
  levels.levelinterface = &stage;

  levels.chapteritem = kChapterItemPrefab;
  levels.levelitem = kLevelItemPrefab;
  // Rows of the lists on screen: chapters stacked from near the top, levels five a row.
  levels.startYcoor = 600;
  levels.intervalYcoor = 180;
  levels.startYcoor1 = 420;
  levels.intervalYcoor1 = 180;
  levels.intervalXcoor1 = 170;
  levels.startXcoor1 = -340;
  return levels;
}
