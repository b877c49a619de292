// The exam screen: chapters of the exam subjects, then the levels of one, with their entry templates.
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/item_click.h"
#include "modes/sub_choose.h"
#include "scene/list_screen.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

namespace {

// A pressable tile that hands its number to the screen three levels up.
ItemClick& MakeExamEntry(engine::GameObject& entry, int itemtype, engine::Vec2 size) {
  MakeEntryTile(entry, size);
  auto& click = entry.AddComponent<ItemClick>();
  click.itemtype = itemtype;
  entry.AddComponent<engine::Button>().AddListener([&click] { click.CheckThis(); });
  return click;
}

void RegisterExamTemplates(engine::Scene& scene) {
  scene.RegisterTemplate(kExamChapterItemPrefab, [](engine::GameObject& entry) {
    constexpr engine::Vec2 kSize{270, 150};
    ItemClick& click = MakeExamEntry(entry, 0, kSize);
    MakeText(entry, "Text", "", {0, 0}, kSize, 48, menu_colors::kWhiteInk);
    // A closed chapter: the cover takes the press and opens it through the reward gate.
    engine::GameObject& cover = MakeButton(entry, "Ad", "", {0, 0}, kSize, [&click] { click.AdUnlockMaxLevel(); }, false);
    // Opaque, so the name under it does not show through its caption.
    cover.GetComponent<engine::Image>()->color = {menu_colors::kCover.r, menu_colors::kCover.g, menu_colors::kCover.b, 1};
    engine::GameObject* caption = cover.Find("Text");
    caption->GetComponent<engine::Text>()->color = menu_colors::kWhiteInk;
    caption->GetComponent<engine::Text>()->fontSize = 36;
  });
  scene.RegisterTemplate(kExamLevelItemPrefab, [](engine::GameObject& entry) {
    constexpr engine::Vec2 kSize{150, 170};
    MakeExamEntry(entry, 1, kSize);
    MakeText(entry, "Text1", "", {0, -20}, {150, 90}, 56, menu_colors::kWhiteInk);
    MakeText(entry, "Text2", "", {0, 50}, {150, 50}, 28, menu_colors::kWhiteInk);
  });
}

}  // namespace

SubChoose& BuildExamSelect(engine::Scene& scene, engine::GameObject& parent) {
  RegisterExamTemplates(scene);
  engine::GameObject& screen = MakePanel(parent, "subchooselist", {0, 25}, {1000, 1400}, menu_colors::kPaper, false);
  auto& exams = screen.AddComponent<SubChoose>();

  engine::GameObject& stage = MakeChapterPages(screen, exams, "会考");
  // The exam's subject and its skill, under the chapter's name, clear of the levels.
  exams.chaptermessage1 = &MakeText(stage, "chaptermessage1", "", {0, -480}, {900, 70}, 40);
  exams.chaptermessage2 = &MakeText(stage, "chaptermessage2", "", {0, -330}, {900, 200}, 34);

  exams.chapteritem = kExamChapterItemPrefab;
  exams.levelitem = kExamLevelItemPrefab;
  // Fifteen chapters three a row from near the top; the ten levels five a row below the texts.
  exams.rownum = 3;
  exams.startXcoor = -300;
  exams.intervalXcoor = 300;
  exams.startYcoor = 470;
  exams.intervalYcoor = 190;
  exams.startXcoor1 = -340;
  exams.intervalXcoor1 = 170;
  exams.startYcoor1 = 40;
  exams.intervalYcoor1 = 220;
  return exams;
}
