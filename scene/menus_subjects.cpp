// The subject screens: the skill trial's two offers, the start-subject screen with the
// upgrade screen inside it, the skin screen, their entry templates and the skin pictures.
#include <string>

#include "data/skin_data.h"
#include "data/sp_data.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "meta/canvas_ui.h"
#include "scene/list_screen.h"
#include "scene/menus.h"
#include "scene/ui_build.h"
#include "skills/get_skin.h"
#include "skills/get_start_sub.h"
#include "skills/skill_trial.h"
#include "skills/sub_skill_message.h"

namespace {

// Lock covers take this same size, so they cover a tile edge to edge.
constexpr engine::Vec2 kEntrySize{130, 170};
// The upgrade screen uses it too and so covers the start-subject screen it sits in.
constexpr engine::Vec2 kScreenSize{1000, 1640};
// A locked entry's cover: dark enough to read as locked, light enough to read the name.
constexpr engine::Color kLockShade{0.2f, 0.2f, 0.24f, 0.6f};

// A pane that lets the pointer through to what lies under it.
engine::GameObject& MakeOverlay(engine::GameObject& parent, const char* name, engine::Vec2 offset, engine::Vec2 size,
                                engine::Color color, bool shown) {
  engine::GameObject& overlay = MakePanel(parent, name, offset, size, color, shown);
  overlay.GetComponent<engine::Image>()->raycastTarget = false;
  return overlay;
}

// The corner badge of a locked entry, clear of its number and name.
void MakeLockBadge(engine::GameObject& cover) {
  engine::GameObject& badge = MakeOverlay(cover, "badge", {42, -62}, {40, 40}, menu_colors::kNow, true);
  MakeText(badge, "Text", "锁", {0, 0}, {40, 40}, 26, menu_colors::kWhiteInk);
}

// An entry tile of a list: pressable, its number big, its name small, with the marks of
// the chosen entry and the one under the cursor and a lock cover "Ad".
template <class Item>
Item& MakeListEntry(engine::GameObject& entry) {
  // Item can be any component with the fields isselect and ischoosed. The press handler is left to
  // the caller, which knows the method to call; the returned reference is what it captures.
  MakeEntryTile(entry, kEntrySize);
  auto& item = entry.AddComponent<Item>();
  // The cursor's mark is a bar just under the tile: centred at y 92 and 12 high, it begins at 86,
  // while the tile ends at 170 / 2 = 85.
  item.isselect = &MakeOverlay(entry, "isselect", {0, 92}, {130, 12}, menu_colors::kNow, false);
  item.ischoosed = &MakeOverlay(entry, "ischoosed", {0, -62}, {120, 40}, menu_colors::kWon, false);
  MakeText(*item.ischoosed, "Text", "已选", {0, 0}, {120, 40}, 26, menu_colors::kWhiteInk);
  MakeText(entry, "Text2", "", {0, 30}, {130, 60}, 30, menu_colors::kWhiteInk);
  // The cover lets the pointer through, so a press on a locked entry still reaches the entry's
  // button. It is not stored in the item here; the name "Ad" is the way to find it.
  engine::GameObject& cover = MakeOverlay(entry, "Ad", {0, 0}, kEntrySize, kLockShade, false);
  MakeLockBadge(cover);
  return item;
}

void RegisterSubjectTemplates(engine::Scene& scene) {
  scene.RegisterTemplate(kSubjectItemPrefab, [](engine::GameObject& entry) {
    auto& item = MakeListEntry<StartSubItem>(entry);
    entry.AddComponent<engine::Button>().AddListener([&item] { item.CheckThis(); });
  });
  scene.RegisterTemplate(kSkinItemPrefab, [](engine::GameObject& entry) {
    auto& item = MakeListEntry<SkinItem>(entry);
    entry.AddComponent<engine::Button>().AddListener([&item] { item.CheckThis(); });
  });
  scene.RegisterTemplate(kKnowledgeItemPrefab, [](engine::GameObject& entry) {
    MakeEntryTile(entry, kEntrySize);
    // Built by hand rather than with MakeListEntry: a knowledge entry has no chosen or cursor
    // mark, and its lock cover is kept in lockdis.
    auto& item = entry.AddComponent<KnowledgeItem>();
    entry.AddComponent<engine::Button>().AddListener([&item] { item.OpenUnlckMessage(); });
    MakeText(entry, "Text1", "", {0, -35}, {130, 80}, 52, menu_colors::kWhiteInk);
    MakeText(entry, "Text2", "", {0, 45}, {130, 60}, 26, menu_colors::kWhiteInk);
    item.lockdis = &MakeOverlay(entry, "lockdis", {0, 0}, kEntrySize, kLockShade, false);
    MakeLockBadge(*item.lockdis);
  });
  // The skin pictures are drawn in code (render/), so they name no file.
  for (int skin = 0; skin < SkinData::kSkins; ++skin)
    scene.resources().RegisterPicture(kSkinPicture + std::to_string(skin), engine::Picture{});
}

// The unlock panel of a screen: "coinunlock" pays, "adunlock" asks the reward gate.
engine::GameObject& MakeUnlockPanel(engine::GameObject& screen, const char* name, std::function<void()> coins,
                                    std::function<void()> reward) {
  // One hidden group holds both buttons, so a single switch shows or hides the two ways to unlock
  // together.
  engine::GameObject& panel = MakeGroup(screen, name, false);
  // The price in the caption is text only; what is charged is up to the callback, so the two have
  // to be changed together.
  MakeButton(panel, "coinunlock", "1000金币解锁", {-220, 470}, {400, 120}, std::move(coins));
  MakeButton(panel, "adunlock", "看视频解锁", {220, 470}, {400, 120}, std::move(reward));
  return panel;
}

void BuildUpgradeScreen(engine::GameObject& startScreen, GetStartSub& start) {
  // A child of the start-subject screen, so it disappears when that screen is hidden, even if it
  // was left open itself.
  engine::GameObject& screen = MakePanel(startScreen, "levelupinterface", {0, 0}, kScreenSize, menu_colors::kPaper, false);
  auto& upgrade = screen.AddComponent<SubSkillMessage>();
  upgrade.titlename = &MakeText(screen, "titlename", "", {0, -740}, {900, 100}, 60);
  upgrade.knowledgelist = &MakeGroup(screen, "knowledgelist", true);
  // MakeGroup is given no offset, so the list is moved into place under the title through its
  // transform.
  upgrade.knowledgelist->GetComponent<engine::RectTransform>()->anchoredPosition = {0, -420};
  upgrade.knowledgeitem = kKnowledgeItemPrefab;
  upgrade.knowledgenummessage = &MakeText(screen, "knowledgenummessage", "", {0, 160}, {900, 70}, 44);
  MakeText(screen, "nowtitle", "当前等级", {0, 240}, {900, 50}, 34, menu_colors::kChalk);
  upgrade.nowskillmessage = &MakeText(screen, "nowskillmessage", "", {0, 320}, {900, 110}, 34);
  MakeText(screen, "nexttitle", "下一级", {0, 400}, {900, 50}, 34, menu_colors::kChalk);
  upgrade.nextskillmessage = &MakeText(screen, "nextskillmessage", "", {0, 480}, {900, 110}, 34);
  upgrade.levelupbtn = &MakeButton(screen, "skilllevelup", "升级", {-200, 700}, {340, 110}, [&upgrade] { upgrade.SkillLevelUp(); });
  MakeButton(screen, "CloseLevelUp", "返回", {200, 700}, {340, 110}, [&upgrade] { upgrade.Close(); });

  // A second, smaller panel over the upgrade screen, for unlocking a knowledge entry. It starts
  // hidden, and its name, condition and progress lines are empty until they are filled for the
  // entry in question.
  engine::GameObject& unlock = MakePanel(screen, "knowledgeinterface", {0, 0}, {860, 760}, menu_colors::kPaper, false);
  MakeOverlay(unlock, "frame", {0, -330}, {860, 12}, menu_colors::kChalk, true);
  upgrade.knowledgeinterface = &unlock;
  upgrade.knowledgename = &MakeText(unlock, "knowledgename", "", {0, -250}, {780, 90}, 56);
  MakeText(unlock, "conditiontitle", "解锁条件", {0, -150}, {780, 50}, 34, menu_colors::kChalk);
  upgrade.knowledgecondition = &MakeText(unlock, "knowledgecondition", "", {0, -70}, {780, 110}, 40);
  MakeText(unlock, "progresstitle", "当前进度", {0, 30}, {780, 50}, 34, menu_colors::kChalk);
  upgrade.knowledgeprogress = &MakeText(unlock, "knowledgeprogress", "", {0, 100}, {780, 80}, 48);
  upgrade.unlockbtn = &MakeButton(unlock, "unlockknowledge", "解锁", {-200, 200}, {340, 110}, [&upgrade] { upgrade.UnlockKnowledge(); });
  upgrade.adunlockbtn = &MakeButton(unlock, "adunlockknowledge", "看视频解锁", {200, 200}, {340, 110}, [&upgrade] { upgrade.ADUnlock(); });
  MakeButton(unlock, "CloseUnlock", "关闭", {0, 330}, {300, 90}, [&upgrade] { upgrade.CloseUnlock(); });
  // This link is what gives the start-subject screen its way to the upgrade screen, so start has
  // to exist before this method runs.
  start.levelupinterface = &screen;
}

engine::GameObject& BuildStartSubScreen(engine::GameObject& canvas) {
  engine::GameObject& screen = MakePanel(canvas, "subinterface", {0, 0}, kScreenSize, menu_colors::kPaper, false);
  auto& start = screen.AddComponent<GetStartSub>();
  MakeText(screen, "Title", "选择学科", {0, -740}, {800, 100}, 60);
  start.sublist = &MakeGroup(screen, "sublist", true);
  start.sublist->GetComponent<engine::RectTransform>()->anchoredPosition = {0, -480};
  start.subitem = kSubjectItemPrefab;
  start.skillmessage = &MakeText(screen, "skillmessage", "", {0, 240}, {900, 200}, 38);
  // This button and the coin button of the unlock panel stand in nearly the same place (x -200 and
  // -220, both at y 470), so they are to be shown one at a time. Both start hidden, and
  // GetStartSub holds them.
  start.selectbtn = &MakeButton(screen, "selectbtn", "选择", {-200, 470}, {340, 120}, [&start] { start.ChooseSub(); }, false);
  start.levelupbtn = &MakeButton(screen, "levelupbtn", "升级", {0, 600}, {340, 110}, [&start] { start.ComeLevelUp(); }, false);
  start.unlockbtn = &MakeUnlockPanel(screen, "unlockbtn", [&start] { start.CoinUnlockSub(); }, [&start] { start.AdUnlockSub(); });
  // Placed above the coin button, at the same x -220. Text is made visible, so the notice is
  // switched off by hand on the next line.
  start.nocointext = &MakeText(screen, "nocointext", "金币不足", {-220, 390}, {400, 50}, 34, menu_colors::kNow);
  start.nocointext->SetActive(false);
  MakeButton(screen, "CloseSub", "关闭", {0, 730}, {340, 100}, [&start] { start.Close(); });
  BuildUpgradeScreen(screen, start);
  return screen;
}

engine::GameObject& BuildSkinScreen(engine::GameObject& canvas) {
  engine::GameObject& screen = MakePanel(canvas, "skininterface", {0, 0}, kScreenSize, menu_colors::kPaper, false);
  auto& skins = screen.AddComponent<GetSkin>();
  MakeText(screen, "Title", "士兵皮肤", {0, -740}, {800, 100}, 60);
  skins.skinlist = &MakeGroup(screen, "skinlist", true);
  skins.skinlist->GetComponent<engine::RectTransform>()->anchoredPosition = {0, -480};
  skins.skinitem = kSkinItemPrefab;
  skins.skinimag = &MakeOverlay(screen, "skinimag", {0, 150}, {360, 360}, {1, 1, 1, 1}, false);
  // Centred at x 0 and 340 wide, it spans -170 to 170 and would cross both unlock buttons, which
  // span -420 to -20 and 20 to 420; show either it or the unlock panel.
  skins.selectbtn = &MakeButton(screen, "skinselect", "使用", {0, 470}, {340, 120}, [&skins] { skins.ChooseSkin(); }, false);
  skins.unlockbtn = &MakeUnlockPanel(screen, "skinunlockbtn", [&skins] { skins.CoinUnlockSkin(); }, [&skins] { skins.AdUnlockSkin(); });
  skins.nocointext = &MakeText(screen, "skinnocointext", "金币不足", {-220, 390}, {400, 50}, 34, menu_colors::kNow);
  skins.nocointext->SetActive(false);
  MakeButton(screen, "CloseSkin", "关闭", {0, 730}, {340, 100}, [&skins] { skins.Close(); });
  return screen;
}

SkillTrial& BuildSkillTrial(engine::GameObject& canvas) {
  // The holder stays active while its two panels start hidden, so hiding a panel does not switch
  // off the SkillTrial component.
  engine::GameObject& holder = MakeGroup(canvas, "SkillTrial", true);
  auto& trial = holder.AddComponent<SkillTrial>();
  engine::GameObject& offer = MakePanel(holder, "trialmessage", {0, 0}, {900, 640}, menu_colors::kPaper, false);
  MakeText(offer, "Title", "学科试用", {0, -230}, {800, 90}, 60, menu_colors::kChalk);
  trial.messagetext = &MakeText(offer, "messagetext", "", {0, -40}, {820, 240}, 40);
  MakeButton(offer, "trialaccept", "试用", {-200, 200}, {340, 120}, [&trial] { trial.SubSkillTry(); });
  MakeButton(offer, "trialdecline", "不用了", {200, 200}, {340, 120}, [&trial] { trial.Close(); });
  trial.trialmessage = &offer;

  // The second panel offers to keep the tried subject for good. Its refusal button starts hidden
  // on its own, so showing the panel does not bring that button up.
  engine::GameObject& keep = MakePanel(holder, "getintfer", {0, 0}, {900, 640}, menu_colors::kPaper, false);
  trial.getintermessage = &MakeText(keep, "getintermessage", "", {0, -120}, {820, 200}, 52);
  MakeButton(keep, "keepsubject", "看视频永久获取", {0, 90}, {520, 130}, [&trial] { trial.ADGetSubSkill(); });
  trial.giveupbtn = &MakeButton(keep, "giveupsubject", "放弃", {0, 240}, {340, 110}, [&trial] { trial.GiveUpSkill(); }, false);
  trial.getintfer = &keep;
  // SpData is the way to reach the trial later: BuildSubjectScreens drops the returned reference.
  SpData::GetInstance().skilltrialsp = &trial;
  return trial;
}

}  // namespace

SubjectScreens BuildSubjectScreens(engine::Scene& scene, engine::GameObject& canvas) {
  // The templates go first, so that the prefab names given to the screens below already have a
  // builder.
  RegisterSubjectTemplates(scene);
  // Braced initialisers are evaluated left to right, so the start-subject screen is built before
  // the skin screen.
  SubjectScreens screens{&BuildStartSubScreen(canvas), &BuildSkinScreen(canvas)};
  BuildSkillTrial(canvas);
  // With no canvas UI in SpData the screens are still built and returned, but nothing links them
  // to it; it has to be set before this call for its subinterface and skininterface to be filled.
  if (CanvasUI* canvasui = SpData::GetInstance().GetCanvasUI()) {
    canvasui->subinterface = screens.start;
    canvasui->skininterface = screens.skins;
  }
  return screens;
}
