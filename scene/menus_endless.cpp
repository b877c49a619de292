// The endless screen (between layers, the settlement) and the science screen, built in
// the endless mode's screen group and wired to their components.
#include <string>

#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/game_manage.h"
#include "modes/endless_mode.h"
#include "modes/endless_science.h"
#include "modes/science_item.h"
#include "scene/list_screen.h"
#include "scene/menus.h"
#include "scene/menus_equip.h"
#include "scene/ui_build.h"

namespace {

constexpr int kStepsPerPress = 1;  // what one press of an upgrade button buys
constexpr const char* kScienceItemPrefab = "Prefabs/UI/scienceitem";
// The panels over the between-layer panel hide it: what lies below would read through.
constexpr engine::Color kSolidPaper{0.98f, 0.96f, 0.9f, 1};

// A row of the panel: a caption on the left and its figure on the right; returns the figure.
engine::GameObject& FigureRow(engine::GameObject& panel, const std::string& name, const std::string& caption, float y) {
  // The label's object gets the suffix "Caption", which leaves the plain name to the figure. The
  // label spans -380 to -20 and the figure -10 to 230, so the upgrade buttons, starting at 250,
  // stay clear of both.
  MakeText(panel, name + "Caption", caption, {-200, y}, {360, 70}, 44);
  return MakeText(panel, name, "0", {110, y}, {240, 70}, 48, menu_colors::kChalk);
}

// Takes the science and artifact panels as arguments because its buttons capture them, so both
// must be built beforehand. The layer labels and the return button go on the screen instead of the
// panel: they can then be shown while the panel is hidden.
void BuildBetweenLayers(engine::GameObject& screen, EndlessMode& endless, engine::GameObject& science,
                        engine::GameObject& artifact) {
  engine::GameObject& panel = MakePanel(screen, "startmessage", {0, 40}, {960, 1500}, menu_colors::kPaper, false);
  endless.startmessage = &panel;
  MakeText(panel, "Title", "无尽模式", {0, -660}, {700, 110}, 64);
  endless.maxlayernum = &FigureRow(panel, "maxlayernum", "最大层数", -550);
  endless.nowlayernum = &FigureRow(panel, "nowlayernum", "当前层数", -470);
  endless.nowrewardnum = &FigureRow(panel, "nowrewardnum", "过关奖励兵力", -390);
  endless.surplusnum = &FigureRow(panel, "surplusnum", "剩余兵力", -310);
  endless.basesoldnum = &FigureRow(panel, "basesoldnum", "据点初始兵力", -200);
  endless.baserisespedd = &FigureRow(panel, "baserisespedd", "据点增长速度", -80);
  MakeButton(panel, "soldbtn", "升级", {340, -200}, {180, 90}, [&endless] { endless.LevelUpBaseSold(kStepsPerPress); });
  MakeButton(panel, "speedbtn", "升级", {340, -80}, {180, 90}, [&endless] { endless.LevelUpBaseSpeed(kStepsPerPress); });
  endless.soldcost1 = &MakeText(panel, "soldcost1", "", {340, -140}, {180, 40}, 26);
  endless.soldcost2 = &MakeText(panel, "soldcost2", "", {340, -20}, {180, 40}, 26);
  MakeText(panel, "costCaption", "每次升级消耗兵力", {340, 20}, {260, 36}, 22);
  engine::GameObject& grant = MakeButton(panel, "adbtn", "", {0, 90}, {520, 110}, [&endless] { endless.AdGetSoilder(); });
  // MakeButton puts its caption in a child named "Text". The caption starts empty and EndlessMode
  // keeps that child, so the text can be set later without rebuilding the button.
  endless.AdAddnum = grant.Find("Text");
  endless.adsurplusnum = &MakeText(panel, "adsurplusnum", "剩余次数5/ 5", {0, 165}, {520, 44}, 30);
  // Hidden separately from its panel: activating startmessage alone does not bring up the play
  // button, it has to be activated too.
  endless.playbtn = &MakeButton(panel, "playbtn", "开始", {0, 300}, {480, 150}, [&endless] { endless.StartNextLevel(); }, false);
  MakeButton(panel, "mapbtn", "查看地图", {-300, 460}, {260, 100}, [&endless] { endless.ShowMap(); });
  MakeButton(panel, "settlebtn", "结算", {0, 460}, {260, 100}, [&endless] { endless.ShowSecondSure(); });
  // The panel to open travels with the call, so this press and the artifact one below decide which
  // object EndlessMode is given.
  MakeButton(panel, "sciencebtn", "科技", {300, 460}, {260, 100}, [&endless, &science] { endless.ComeScience(&science); });
  MakeButton(panel, "artifactbtn", "神器", {0, 590}, {260, 100}, [&endless, &artifact] { endless.ComeArtifact(&artifact); });

  // A layer's labels: one row under the fort notes, clear of the top bar's item buttons.
  endless.maxlayershow = &MakeText(screen, "maxlayershow", "", {-300, -605}, {400, 50}, 36);
  endless.maxlayershow->SetActive(false);
  endless.nowlayershow = &MakeText(screen, "nowlayershow", "", {120, -605}, {400, 50}, 36);
  endless.nowlayershow->SetActive(false);
  endless.returnBtn = &MakeButton(screen, "returnBtn", "返回", {0, 680}, {300, 110}, [&endless] { endless.ReturnMessage(); }, false);
}

// Two hidden panels. The settle button's ShowSecondSure is answered in reshsure, where one button
// calls StartNewEndless and the other CloseSecondSure; endinterface carries the result and has its
// own close.
void BuildSettlement(engine::GameObject& screen, EndlessMode& endless) {
  engine::GameObject& sure = MakePanel(screen, "reshsure", {0, 0}, {860, 800}, kSolidPaper, false);
  endless.reshsure = &sure;
  MakeText(sure, "Title", "结算本轮，获得学分：", {0, -280}, {760, 90}, 48);
  endless.getpointnum = &MakeText(sure, "getpointnum", "0", {0, -170}, {400, 110}, 80, menu_colors::kChalk);
  endless.EquipLevelText = &MakeText(sure, "EquipLevelText", "", {0, -70}, {700, 60}, 36);
  endless.addoublebtn = &MakeButton(sure, "addoublebtn", "看视频学分翻倍", {0, 60}, {520, 110}, [&endless] { endless.ADDoublePoint(); });
  MakeButton(sure, "surebtn", "确定", {-190, 240}, {300, 110}, [&endless] { endless.StartNewEndless(); });
  MakeButton(sure, "cancelbtn", "取消", {190, 240}, {300, 110}, [&endless] { endless.CloseSecondSure(); });

  engine::GameObject& end = MakePanel(screen, "endinterface", {0, 0}, {860, 1000}, kSolidPaper, false);
  endless.endinterface = &end;
  endless.endtitle = &MakeText(end, "endtitle", "结算", {0, -380}, {700, 120}, 72, menu_colors::kChalk);
  endless.endcontent = &MakeText(end, "endcontent", "", {0, -260}, {760, 80}, 48);
  MakeText(end, "pointCaption", "获得学分", {-120, -150}, {300, 70}, 44);
  endless.showgetpointnum = &MakeText(end, "showgetpointnum", "0", {140, -150}, {240, 70}, 52, menu_colors::kChalk);
  // One index fills three arrays, so addequipicon and addequipnname must be at least as long as
  // equipinter.
  for (size_t i = 0; i < endless.equipinter.size(); ++i) {
    // Laid out for two entries: index 0 spans -350 to -50 and index 1 spans 50 to 350. Each
    // further index would also get x = 200 and land on the second entry, so a longer array needs a
    // new formula.
    const float x = i == 0 ? -200.0f : 200.0f;
    // Only the entry is hidden; its icon and name are active inside it, so one SetActive on the
    // entry reveals all of it.
    engine::GameObject& entry = MakePanel(end, "equipinter" + std::to_string(i), {x, 60}, {300, 300}, menu_colors::kShade, false);
    endless.equipinter[i] = &entry;
    endless.addequipicon[i] = &MakePanel(entry, "addequipicon", {0, -40}, {160, 160}, menu_colors::kPaper, true);
    endless.addequipnname[i] = &MakeText(entry, "addequipnname", "", {0, 100}, {280, 60}, 32, menu_colors::kWhiteInk);
  }
  MakeButton(end, "closebtn", "关闭", {0, 380}, {300, 110}, [&endless] { endless.Close(); });
}

// The function given to RegisterTemplate builds one entry from the object it is handed. It is
// registered under the same constant that BuildScience stores in scienceitem, so the path cannot
// differ between the two.
void RegisterScienceItem(engine::Scene& scene) {
  scene.RegisterTemplate(kScienceItemPrefab, [](engine::GameObject& entry) {
    MakeEntryTile(entry, {130, 170});
    auto& item = entry.AddComponent<ScienceItem>();
    // The component is added before the button so that the listener can hold it. Each entry's
    // press thus reaches its own ScienceItem and needs no number or name lookup.
    entry.AddComponent<engine::Button>().AddListener([&item] { item.SelectThis(); });
    MakeText(entry, "Text1", "", {0, -20}, {130, 90}, 56, menu_colors::kWhiteInk);
    item.level = &MakeText(entry, "Text2", "", {0, 50}, {130, 50}, 26, menu_colors::kWhiteInk);
    // The selection strip sits just outside the tile: the tile's upper edge is at -85 and the
    // strip covers -103 to -87. It takes no presses, so it cannot block a neighbouring tile.
    item.isselect = &MakePanel(entry, "isselect", {0, -95}, {130, 16}, menu_colors::kNow, false);
    item.isselect->GetComponent<engine::Image>()->raycastTarget = false;
  });
}

// Returns the panel, not the component: the caller needs the object for the science button and for
// the final sibling order.
engine::GameObject& BuildScience(engine::Scene& scene, engine::GameObject& screen) {
  RegisterScienceItem(scene);
  engine::GameObject& panel = MakePanel(screen, "sciencepanel", {0, 0}, {1000, 1500}, kSolidPaper, false);
  auto& science = panel.AddComponent<EndlessScience>();
  science.scienceitem = kScienceItemPrefab;
  MakeText(panel, "Title", "科技", {0, -660}, {700, 110}, 64);
  MakeText(panel, "pointCaption", "学分", {-120, -550}, {200, 70}, 44);
  science.allpointinterface = &MakeText(panel, "allpointinterface", "0", {100, -550}, {300, 70}, 48, menu_colors::kChalk);
  science.sciencelist = &MakeGroup(panel, "sciencelist", true);
  science.startXcoor = -225;
  science.startYcoor = 330;
  science.namemessage = &MakeText(panel, "namemessage", "", {0, -60}, {900, 70}, 36);
  MakeText(panel, "nowCaption", "当前", {-200, 30}, {200, 60}, 40);
  science.nowlevel = &MakeText(panel, "nowlevel", "", {-200, 100}, {300, 70}, 48, menu_colors::kChalk);
  MakeText(panel, "nextCaption", "下一级", {200, 30}, {200, 60}, 40);
  science.nextlevel = &MakeText(panel, "nextlevel", "", {200, 100}, {300, 70}, 48, menu_colors::kChalk);
  MakeText(panel, "priceCaption", "升级消耗学分", {-120, 220}, {300, 60}, 40);
  science.upnuminterface = &MakeText(panel, "upnuminterface", "", {160, 220}, {260, 60}, 44);
  science.upbtn = &MakeButton(panel, "upbtn", "升级", {0, 340}, {360, 120}, [&science] { science.LevelUp(); });
  MakeButton(panel, "exchangebtn", "金币兑换学分", {-220, 560}, {400, 110}, [&science] { science.OpenChangeInter(); });
  MakeButton(panel, "closebtn", "关闭", {220, 560}, {300, 110}, [&science] { science.Close(); });

  // A child of the science panel, made after its other contents, so it draws over them. Hiding the
  // science panel hides it as well, but its own active state stays as it was.
  engine::GameObject& exchange = MakePanel(panel, "exchangeinter", {0, 0}, {860, 760}, kSolidPaper, false);
  science.exchangeinter = &exchange;
  MakeText(exchange, "Title", "100金币兑换1学分", {0, -280}, {760, 90}, 48);
  MakeText(exchange, "moneyCaption", "金币", {-200, -170}, {200, 60}, 40);
  science.moneytext = &MakeText(exchange, "moneytext", "0", {-200, -100}, {300, 70}, 48, menu_colors::kChalk);
  MakeText(exchange, "studyCaption", "学分", {200, -170}, {200, 60}, 40);
  science.studytext = &MakeText(exchange, "studytext", "0", {200, -100}, {300, 70}, 48, menu_colors::kChalk);
  engine::GameObject& field = MakePanel(exchange, "changenum", {0, 40}, {500, 100}, menu_colors::kWhiteInk, true);
  auto& input = field.AddComponent<engine::InputField>();
  // An amount to exchange is a count, so the field takes no minus sign.
  input.allowMinus = false;
  // Holds the field's object, not the InputField; whoever reads the amount has to fetch the
  // component from it.
  science.changenum = &field;
  MakeButton(exchange, "exchangesure", "兑换", {-190, 240}, {300, 110}, [&science] { science.Exchange(); });
  MakeButton(exchange, "exchangeclose", "关闭", {190, 240}, {300, 110}, [&science] { science.CloseExchange(); });
  return panel;
}

// Makes only the frame and its title. BuildEquipScreen fills the rest, which keeps equipment code
// out of this builder.
engine::GameObject& BuildArtifactPanel(engine::GameObject& screen) {
  engine::GameObject& panel = MakePanel(screen, "artifactpanel", {0, 0}, {1000, 1500}, kSolidPaper, false);
  MakeText(panel, "Title", "神器", {0, -660}, {700, 110}, 64);
  return panel;
}

}  // namespace

// The order matters: the component first, since the listeners capture it; then the science and
// artifact panels, since the between-layer buttons capture those; the settlement after that.
EndlessMode& BuildEndlessScreen(engine::Scene& scene, engine::GameObject& screen, GameManage& game) {
  auto& endless = screen.AddComponent<EndlessMode>();
  engine::GameObject& science = BuildScience(scene, screen);
  engine::GameObject& artifact = BuildArtifactPanel(screen);
  // The equipment screen does not know EndlessMode. It keeps this callback as grantChanged, and a
  // call to it makes the endless component run ReshAdAddSoilde.
  BuildEquipScreen(scene, artifact, [&endless] { endless.ReshAdAddSoilde(); });
  BuildBetweenLayers(screen, endless, science, artifact);
  BuildSettlement(screen, endless);
  // The panels over the between-layer panel come after it, so they are drawn and hit first.
  science.SetAsLastSibling();
  artifact.SetAsLastSibling();
  // GameManage gets the screen object, while SpData gets the component. Both are plain pointers,
  // so the screen has to outlive their use.
  game.endless = &screen;
  SpData::GetInstance().endlesssp = &endless;
  return endless;
}
