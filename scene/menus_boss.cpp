// The boss screen in the boss group of the mode menu, its entry templates, and the boss
// parts of the board: the stage display and the attacher of the boss stages.
#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/battle_pause.h"
#include "flow/game_manage.h"
#include "modes/boss_choose.h"
#include "modes/boss_items.h"
#include "modes/boss_level_message.h"
#include "modes/boss_skill.h"
#include "scene/list_screen.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

namespace {

constexpr const char* kBossItemPrefab = "Prefabs/UI/bossitem";
constexpr const char* kBossSubjectPrefab = "Prefabs/UI/bosssubitem";
constexpr const char* kBossPlacePrefab = "Prefabs/UI/bossgetitem";

void RegisterBossTemplates(engine::Scene& scene) {
  scene.RegisterTemplate(kBossItemPrefab, [](engine::GameObject& entry) {
    MakeEntryTile(entry, {640, 170}, menu_colors::kChalk);
    auto& item = entry.AddComponent<BossItem>();
    entry.AddComponent<engine::Button>().AddListener([&item] { item.CheckThis(); });
    MakeText(entry, "Text", "", {0, 0}, {640, 170}, 60, menu_colors::kWhiteInk);
  });
  scene.RegisterTemplate(kBossSubjectPrefab, [](engine::GameObject& entry) {
    MakeEntryTile(entry, {180, 120}, menu_colors::kChalk);
    auto& item = entry.AddComponent<BossCosSub>();
    entry.AddComponent<engine::Button>().AddListener([&item] { item.CheckThis(); });
    // The subject's name on the upper half, so that it reads under a lock cover too.
    MakeText(entry, "Text2", "", {0, -22}, {180, 70}, 40, menu_colors::kWhiteInk);
    engine::GameObject& marker = MakePanel(entry, "ischoosed", {0, 38}, {110, 34}, menu_colors::kNow, false);
    marker.GetComponent<engine::Image>()->raycastTarget = false;
    MakeText(marker, "Text", "已选", {0, 0}, {110, 34}, 24, menu_colors::kWhiteInk);
    item.ischoosed = &marker;
    // The lock cover takes the press: a locked subject opens through the reward gate first.
    engine::GameObject& cover = MakeButton(entry, "Ad", "看视频解锁", {0, 30}, {180, 60}, [&item] { item.AdUnlockSub(); }, false);
    cover.GetComponent<engine::Image>()->color = menu_colors::kCover;
    cover.Find("Text")->GetComponent<engine::Text>()->fontSize = 26;
  });
  scene.RegisterTemplate(kBossPlacePrefab, [](engine::GameObject& entry) {
    MakeEntryTile(entry, {300, 120}, menu_colors::kWon);
    auto& place = entry.AddComponent<ConItem>();
    entry.AddComponent<engine::Button>().AddListener([&place] { place.CheckThis(); });
    place.choosename = &MakeText(entry, "Text", "", {0, 0}, {300, 120}, 48, menu_colors::kWhiteInk);
  });
}

void BuildBossPanel(engine::GameObject& screen, BossChoose& boss) {
  engine::GameObject& panel = MakePanel(screen, "bossinterface", {0, 25}, {1000, 1400}, menu_colors::kPaper, true);
  boss.bosslist = FillListPage(panel, {"Title", "挑战BOSS", "bosslist", "CloseChoose"}, [&boss] { boss.CloseChoose(); }).list;
  MakeText(panel, "Note", "每个BOSS每天可挑战3次，伤害累计", {0, -520}, {900, 70}, 38);
  boss.bossinterface = &panel;
  boss.bossitem = kBossItemPrefab;
  // Bosses stacked from the upper third.
  boss.startXcoor = 0;
  boss.startYcoor = 500;
  boss.intervalXcoor = 0;
  boss.intervalYcoor = 220;
  boss.rownum = 1;
}

void BuildLineUpPanel(engine::GameObject& screen, BossChoose& boss) {
  engine::GameObject& panel = MakePanel(screen, "levelinterface", {0, 25}, {1000, 1400}, menu_colors::kPaper, false);
  boss.bossname = &MakeText(panel, "bossname", "", {0, -630}, {800, 100}, 60);
  boss.damagemessage = &MakeText(panel, "damagemessage", "", {0, -550}, {900, 60}, 38);
  boss.shownownum = &MakeText(panel, "shownownum", "", {0, -490}, {900, 60}, 38);
  MakeText(panel, "lineup", "出战学科（点击取下）", {0, -430}, {900, 50}, 32);
  boss.getlist = &MakeGroup(panel, "getlist", true);
  MakeText(panel, "subjects", "选择学科", {0, -250}, {900, 50}, 32);
  boss.sublist = &MakeGroup(panel, "sublist", true);
  boss.subskilmessage = &MakeText(panel, "subskilmessage", "", {0, 250}, {900, 200}, 34);
  MakeButton(panel, "ShowSkill", "BOSS技能", {-320, 450}, {280, 120}, [&boss] { boss.ShowSkill(); });
  MakeButton(panel, "JudgeNum", "开始挑战", {0, 450}, {280, 120}, [&boss] { boss.JudgeNum(); });
  MakeButton(panel, "AdAddnum", "增加次数", {320, 450}, {280, 120}, [&boss] { boss.AdAddnum(); });
  MakeButton(panel, "Returnboss", "返回", {0, 630}, {300, 110}, [&boss] { boss.Returnboss(); });
  boss.levelinterface = &panel;
  boss.subitem = kBossSubjectPrefab;
  boss.getitem = kBossPlacePrefab;
  // The places in one row under the attempts; the subjects five to a row below them.
  boss.startXcoor1 = -330;
  boss.startYcoor1 = 340;
  boss.intervalXcoor1 = 330;
  boss.intervalYcoor1 = 140;
  boss.rownum1 = 3;
  boss.startXcoor2 = -400;
  boss.startYcoor2 = 150;
  boss.intervalXcoor2 = 200;
  boss.intervalYcoor2 = 140;
  boss.rownum2 = 5;

  engine::GameObject& skills = MakePanel(screen, "skilldir", {0, 25}, {940, 1200}, menu_colors::kPaper, false);
  MakeText(skills, "Title", "BOSS技能", {0, -500}, {800, 100}, 60);
  boss.bossskillmessage = &MakeText(skills, "bossskillmessage", "", {0, -40}, {860, 800}, 40);
  MakeButton(skills, "CloseSkill", "关闭", {0, 500}, {300, 110}, [&boss] { boss.CloseSkill(); });
  boss.skilldir = &skills;
}

}  // namespace

BossChoose& BuildBossScreen(engine::Scene& scene, engine::GameObject& canvas) {
  RegisterBossTemplates(scene);
  // Over the boss group of the mode menu, made after the other screens so that it shows
  // above them; the group itself stays empty.
  engine::GameObject& screen = MakeGroup(canvas, "bossscreen", false);
  auto& boss = screen.AddComponent<BossChoose>();
  BuildBossPanel(screen, boss);
  BuildLineUpPanel(screen, boss);
  SpData& registry = SpData::GetInstance();
  registry.bosschoosesp = &boss;
  if (GameManage* game = registry.GetGameManage()) {
    game->bossdir = &screen;
    if (auto* pause = game->gameObject().GetComponent<BattlePause>()) pause->panels.push_back(&screen);
  }

  // The settings' replay closes the settings; in a boss fight without an attempt left it
  // starts nothing, and the fight under the settings goes on.
  if (engine::GameObject* replay = canvas.FindDeep("RePlay"))
    replay->GetComponent<engine::Button>()->AddListener([&scene] {
      if (GameData::GetInstance().gamemode == 4) ResumeRunningBattle(scene);
    });

  // The stage display over the top of the board, and the boss stages for its boss forts.
  if (engine::GameObject* board = scene.Find("Map")) {
    auto& stages = board->AddComponent<BossLevelMessage>();
    // Under the top bar's buttons, left of the battle's time controls, over the board's top.
    stages.bossmessage = &MakeText(canvas, "bossmessage", "", {0, -640}, {740, 110}, 36, menu_colors::kInk);
    stages.bossmessage->SetActive(false);
    board->AddComponent<BossSkillAttacher>();
    registry.bossmessp = &stages;
  }
  return boss;
}
