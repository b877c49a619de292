// The campaign level select: chapter and level lists with their entry templates.
#include <string>

#include "data/difficulty_table.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/choose_level.h"
#include "flow/item_click.h"
#include "scene/list_screen.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

namespace {

// A mark over a tile (won, current): a plate with a short word.
void MakeMark(engine::GameObject& entry, const char* name, const char* word, engine::Color plate) {
  engine::GameObject& mark = MakePanel(entry, name, {0, -62}, {120, 40}, plate, false);
  mark.GetComponent<engine::Image>()->raycastTarget = false;
  MakeText(mark, "Text", word, {0, 0}, {120, 40}, 26, menu_colors::kWhiteInk);
}

// The difficulty mark between a level's number and its name: a dark strip with up to five
// bars rising left to right, one shown per mark; hidden when the level has no marks.
void MakeDifficultyBars(engine::GameObject& entry) {
  engine::GameObject& strip = MakePanel(entry, "Difficulty", {0, 22}, {110, 26}, menu_colors::kWon, false);
  strip.GetComponent<engine::Image>()->raycastTarget = false;
  for (int bar = 1; bar <= kMostMarks; ++bar) {
    const float height = 8.0f + 3.0f * static_cast<float>(bar);
    engine::GameObject& mark = MakePanel(strip, "Bar" + std::to_string(bar), {-40.0f + 20.0f * static_cast<float>(bar - 1), 11.0f - height / 2},
                                         {12, height}, menu_colors::kWhiteInk, false);
    mark.GetComponent<engine::Image>()->raycastTarget = false;
  }
}

// An entry: a pressable tile that hands its number to the list three levels up. Its lock
// cover, shown while the entry is locked, takes the press and asks what opens it.
engine::GameObject& MakeEntry(engine::GameObject& entry, int itemtype, engine::Vec2 size) {
  MakeEntryTile(entry, size);
  auto& click = entry.AddComponent<ItemClick>();
  click.itemtype = itemtype;
  entry.AddComponent<engine::Button>().AddListener([&click] { click.CheckThis(); });
  engine::GameObject& lock = MakeButton(entry, "Lock", "", {0, 0}, size, [&click] { click.LockedPressed(); }, false);
  lock.GetComponent<engine::Image>()->color = {0, 0, 0, 0};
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
    MakeDifficultyBars(entry);
    MakeMark(entry, "Won", "已过关", menu_colors::kWon);
    MakeMark(entry, "Now", "当前", menu_colors::kNow);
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

  MakeChapterPages(list, levels, "选择章节");

  // What opens a locked entry, over the list's title (clear of every entry) when one is pressed.
  engine::GameObject& lockplate = MakePanel(list, "lockplate", {0, -620}, {760, 120}, menu_colors::kCover, false);
  lockplate.GetComponent<engine::Image>()->raycastTarget = false;
  levels.locknote = &MakeText(lockplate, "locknote", "", {0, 0}, {680, 90}, 48, menu_colors::kWhiteInk);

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
