// The main canvas: level text, coin counter, main-screen buttons, the guide picture and
// the settings panel's difficulty selector.
#include <string>

#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/dif_setting.h"
#include "meta/canvas_ui.h"
#include "meta/coin_resh.h"
#include "meta/guide_show.h"
#include "scene/home_screen.h"
#include "scene/menus.h"
#include "scene/ui_build.h"

namespace {

// The selector component lives on the panel and keeps raw pointers to the marks made here, while
// the buttons hold a reference to the selector. Panel, marks and component therefore have to live
// and die together.
void BuildDifficultySelector(engine::GameObject& settings, CanvasUI& canvasui) {
  engine::GameObject& panel = MakePanel(settings, "difchoose", {0, 280}, {800, 700}, menu_colors::kPaper, false);
  auto& selector = panel.AddComponent<DifSetting>();
  MakeText(panel, "Title", "难度", {0, -260}, {600, 100}, 56);
  const char* const captions[] = {"简单", "普通", "困难"};
  for (int k = 1; k <= 3; ++k) {
    // Difficulty numbers run from 1 to 3 while the captions and mark arrays count from 0, hence k
    // - 1. For k = 3 the caption is captions[2], the row lies at -150 + 280 = 130, and a press
    // sends ChooseDifNum(3).
    engine::GameObject& choice = MakeButton(panel, "dif" + std::to_string(k), captions[k - 1],
                                            {0, -150.0f + 140.0f * static_cast<float>(k - 1)}, {420, 110},
                                            [&selector, k] { selector.ChooseDifNum(k); });
    // Both marks share one spot, left of the 420-wide button. They start as "off" shown and "on"
    // hidden, so a fresh panel shows no choice until the selector swaps them.
    selector.difon[static_cast<size_t>(k - 1)] = &MakePanel(choice, "on", {-250, 0}, {50, 50}, menu_colors::kChalk, false);
    selector.difoff[static_cast<size_t>(k - 1)] = &MakePanel(choice, "off", {-250, 0}, {50, 50}, menu_colors::kCover, true);
  }
  MakeButton(panel, "CloseDif", "关闭", {0, 270}, {300, 100}, [&selector] { selector.Close(); });
  canvasui.difchoose = &panel;
}

// A settings button: its own name tells the canvas what it does.
engine::GameObject& SettingButton(engine::GameObject& parent, const char* name, const char* caption,
                                  engine::Vec2 offset, CanvasUI& canvasui, bool shown = true) {
  engine::GameObject& button = MakeButton(parent, name, caption, offset, {300, 110}, {}, shown);
  // Added after the button exists, because the listener has to pass the button itself; that is why
  // MakeButton gets an empty handler.
  button.GetComponent<engine::Button>()->AddListener([&canvasui, &button] { canvasui.SiwtchBtnState(button); });
  return button;
}

void BuildSettings(engine::GameObject& settings, CanvasUI& canvasui) {
  engine::GameObject& panel = MakePanel(settings, "switches", {0, -560}, {900, 620}, menu_colors::kPaper, true);
  MakeText(panel, "sound", "音效", {-250, -150}, {200, 100}, 48);
  // Each on/off pair occupies one position, so exactly one of the two may be active. The second is
  // built hidden to match.
  canvasui.AudioON = &SettingButton(panel, "AudioON", "开", {100, -150}, canvasui);
  canvasui.AudioOFF = &SettingButton(panel, "AudioOFF", "关", {100, -150}, canvasui, false);
  MakeText(panel, "shake", "震动", {-250, -20}, {200, 100}, 48);
  canvasui.ShakeON = &SettingButton(panel, "ShakeON", "开", {100, -20}, canvasui);
  canvasui.ShakeOFF = &SettingButton(panel, "ShakeOFF", "关", {100, -20}, canvasui, false);
  MakeText(panel, "textsize", "字号", {-250, 110}, {200, 100}, 48);
  canvasui.TextNormal = &SettingButton(panel, "TextNormal", "标准", {100, 110}, canvasui);
  canvasui.TextLarge = &SettingButton(panel, "TextLarge", "大", {100, 110}, canvasui, false);
  engine::GameObject& replay = SettingButton(panel, "RePlay", "重玩本关", {-280, 240}, canvasui);
  // Narrowed from SettingButton's 300: at -280 it now spans -410 to -150, which leaves 40 before
  // the 220-wide difficulty button that starts at -110.
  replay.GetComponent<engine::RectTransform>()->sizeDelta = {260, 110};
  // The replay (or the lower-difficulty offer) takes over the screen: the settings go, or
  // they would stay over the new battle once it runs.
  replay.GetComponent<engine::Button>()->AddListener([&settings] { settings.SetActive(false); });
  SettingButton(panel, "CloseButton", "关闭", {280, 240}, canvasui).GetComponent<engine::RectTransform>()->sizeDelta = {260, 110};
  BuildDifficultySelector(settings, canvasui);
  // Valid only once BuildDifficultySelector has set difchoose. The press keeps its own copy of
  // this pointer, so replacing difchoose later would not change what opens.
  engine::GameObject* selector = canvasui.difchoose;
  MakeButton(panel, "difopen", "难度", {0, 240}, {220, 110}, [selector] { selector->SetActive(true); });
}

}  // namespace

// Reuses the scene's canvas or creates one, then fills it. CanvasUI and CoinResh are added without
// a check, so call this once per scene.
engine::GameObject& BuildMainCanvas(engine::Scene& scene) {
  engine::GameObject* found = scene.Find("Canvas");
  engine::GameObject& canvas = found ? *found : scene.CreateObject("Canvas");
  canvas.set_layer(5);
  // A canvas that came with the scene keeps its own components, and its RectTransform is not
  // stretched; only what is absent gets added.
  if (!canvas.GetComponent<engine::Canvas>()) canvas.AddComponent<engine::Canvas>();
  if (!canvas.GetComponent<engine::RectTransform>()) canvas.AddComponent<engine::RectTransform>().Stretch();
  // The enemy AI's arrows: the canvas's first child, so every panel draws over them.
  if (engine::GameObject* arrows = scene.Find("ArrowCanvas")) {
    // Has to run before the panels are made, since later siblings draw on top. After the rename, a
    // search for "ArrowCanvas" no longer finds this object.
    arrows->SetParent(&canvas, false);
    arrows->set_name("arrowlist");
  }

  auto& canvasui = canvas.AddComponent<CanvasUI>();
  auto& coins = canvas.AddComponent<CoinResh>();
  canvasui.allgold = &MakePanel(canvas, "allgold", {330, -880}, {60, 60}, {0.96f, 0.78f, 0.2f, 1}, true);
  // The coin is only a picture; it must not take presses meant for something else.
  canvasui.allgold->GetComponent<engine::Image>()->raycastTarget = false;
  canvasui.allgold->GetComponent<engine::Image>()->picture = "Texture/UI/coin";
  coins.coinnum = &MakeText(canvas, "coinnum", "0", {440, -880}, {160, 80}, 44);
  canvasui.modebtn = &MakeButton(canvas, "modebtn", "模式", {-420, 860}, {180, 110}, [&canvasui] { canvasui.OpenModeSelect(1); });
  canvasui.homebtn = &MakeButton(canvas, "homebtn", "主页", {-210, 860}, {180, 110}, [] { ShowHomeScreen(); });
  canvasui.subjectbtn = &MakeButton(canvas, "subjectbtn", "学科", {0, 860}, {180, 110}, [&canvasui] { canvasui.OpenSubInterface(); });
  canvasui.skinbtn = &MakeButton(canvas, "skinbtn", "皮肤", {210, 860}, {180, 110}, [&canvasui] { canvasui.OpenSkinInterface(); });
  canvasui.guidebtn = &MakeButton(canvas, "guidebtn", "说明", {420, 860}, {180, 110}, [&canvasui] { canvasui.OpenShowInterface(); });

  BuildGuideHand(scene, canvas);
  engine::GameObject& guide = MakePanel(canvas, "guideshow", {0, 0}, {900, 1200}, menu_colors::kPaper, false);
  auto& guideShow = guide.AddComponent<GuideShow>();
  MakeText(guide, "Text", "按住己方据点，拖向目标据点，派出士兵。\n占领所有敌方主据点即可获胜。", {0, -100}, {800, 600}, 48);
  MakeButton(guide, "Close", "知道了", {0, 480}, {320, 120}, [&guideShow] { guideShow.Close(); });
  canvasui.guideshow = &guide;

  // Placed on the canvas, not inside SettingUI, because it has to be reachable while the settings
  // are hidden.
  SettingButton(canvas, "settingopen", "设置", {420, -760}, canvasui).GetComponent<engine::RectTransform>()->sizeDelta = {180, 100};
  engine::GameObject& settings = MakePanel(canvas, "SettingUI", {0, 0}, {1080, 1920}, menu_colors::kShade, false);
  canvasui.SettingUI = &settings;
  BuildSettings(settings, canvasui);

  BuildRewardPanels(canvas, canvasui);

  // Published last, when the panels are wired. BuildModeMenu asks SpData for the canvas UI to
  // attach its own panel and skips that step on null, so the canvas has to come first.
  SpData& registry = SpData::GetInstance();
  registry.canvasuisp = &canvasui;
  registry.coinreshsp = &coins;
  return canvas;
}
