/*
 * Builds the on-screen part of the two class items and decides when it shows. AddClassItems
 * registers pictures and templates, creates the CheatScript and the CheatGuide, links them to each
 * other, to the map and to SpData, and then fills a canvas of its own with backdrops, buttons and
 * the unlock panel. The builders write the objects they make into the script's and the guide's
 * fields. From then on ClassItemLayer switches the whole group on or off from the battle's state.
 */
#include "scene/class_items.h"

#include <string>

#include "board/map_scripts.h"
#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "flow/battle_pause.h"
#include "flow/game_manage.h"
#include "items/cheat_guide.h"
#include "items/cheat_script.h"
#include "scene/ui_build.h"

namespace {

constexpr engine::Color kItem1Color{0.93f, 0.55f, 0.16f, 1};  // 抢课: a school-bell orange
constexpr engine::Color kItem2Color{0.25f, 0.52f, 0.86f, 1};  // 拖堂: a clock-face blue
constexpr engine::Color kHandColor{0.98f, 0.86f, 0.62f, 1};
// The item buttons stand in the top bar, clear of the board, left of the replay button.
constexpr float kButtonsY = -770;
// With buttons 200 wide these centres give the spans -330 to -130 and -110 to 90, a gap of 20
// between them. Both arrays of button data are indexed by item number minus one.
constexpr float kButtonsX[] = {-230, -10};
constexpr engine::Vec2 kButtonSize{200, 140};

void RegisterClassItemLooks(engine::Scene& scene) {
  engine::Resources& looks = scene.resources();
  looks.RegisterPicture("Texture/UI/cheat/cheat1", {"", kItem1Color});
  looks.RegisterPicture("Texture/UI/cheat/cheat2", {"", kItem2Color});
  looks.RegisterPicture("Texture/UI/cheat/hand", {"", kHandColor});
  // Returns a builder for one colour. The inner lambda holds the colour by value, because it runs
  // when the template is instantiated, long after this call's parameter is gone.
  const auto ring = [](engine::Color color) {
    return [color](engine::GameObject& effect) {
      auto& glow = effect.AddComponent<engine::Visual>();
      glow.kind = engine::Visual::Kind::Disc;
      glow.size = {1.5f, 0.05f, 1.5f};
      glow.color = color;
      glow.order = 3;
    };
  };
  scene.RegisterTemplate(kCheatEffect1Prefab, ring({kItem1Color.r, kItem1Color.g, kItem1Color.b, 0.7f}));
  scene.RegisterTemplate(kCheatEffect2Prefab, ring({kItem2Color.r, kItem2Color.g, kItem2Color.b, 0.7f}));
  scene.RegisterTemplate(kCheatHandPrefab, [](engine::GameObject& hand) {
    hand.set_layer(5);
    hand.AddComponent<engine::RectTransform>().SetCentered({0, 0}, {120, 120});
    // The finger points up and to the left, at the button's middle, before any tilt.
    engine::GameObject& finger = hand.CreateChild("finger");
    finger.set_layer(5);
    finger.AddComponent<engine::RectTransform>().SetCentered({0, 0}, {120, 60});
    // The turn sits on the child, which leaves the parent's own rotation free for tilting the
    // whole hand.
    finger.SetLocalEulerAngles({0, 0, -135});
    auto& image = finger.AddComponent<engine::Image>();
    image.picture = "Texture/UI/cheat/hand";
    image.raycastTarget = false;
  });
}

// The number n picks the picture, so 2 gives "Texture/UI/cheat/cheat2". The image takes no
// raycasts, which lets a press on the icon reach the button beneath it.
engine::GameObject& MakeIcon(engine::GameObject& parent, std::string name, int n, engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject& icon = MakePanel(parent, std::move(name), offset, size, {1, 1, 1, 1}, true);
  auto* image = icon.GetComponent<engine::Image>();
  image->picture = "Texture/UI/cheat/cheat" + std::to_string(n);
  image->raycastTarget = false;
  return icon;
}

// A small pill on the item button: the stock, or the reward mark in its place.
engine::GameObject& MakePill(engine::GameObject& button, std::string name, const std::string& text, engine::Color color) {
  // The offset is the same for every pill, so the stock and the reward mark of a button lie on the
  // same spot.
  engine::GameObject& pill = MakePanel(button, std::move(name), {55, 42}, {84, 46}, color, true);
  pill.GetComponent<engine::Image>()->raycastTarget = false;
  MakeText(pill, "Text", text, {0, 0}, {84, 46}, 32, menu_colors::kWhiteInk);
  return pill;
}

// Items are numbered from 1 in object names and pictures and from 0 in the arrays: the second item
// is "cheatbtn2" and fills lockimag[1], cheatnum[1] and handvec[1]. The press handler keeps n by
// value, since the loop variable ends with the loop, but the script by reference, so the script
// has to outlive the buttons.
void BuildItemButtons(engine::GameObject& layer, CheatScript& script, CheatGuide& guide) {
  const char* const captions[] = {"抢课", "拖堂"};
  for (int n = 1; n <= 2; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    const float x = kButtonsX[i];
    engine::GameObject& button = MakeButton(layer, "cheatbtn" + std::to_string(n), "", {x, kButtonsY}, kButtonSize,
                                            [&script, n] { n == 1 ? script.UseCheat1() : script.UseCheat2(); });
    script.lockimag[i] = &MakeIcon(button, "lockimag", n, {-58, -22}, {64, 64});
    MakeText(button, "caption", captions[i], {30, -22}, {120, 60}, 40, menu_colors::kWhiteInk);
    script.cheatnum[i] = &MakePill(button, "cheatnum", "0", menu_colors::kInk);
    script.cheatad[i] = &MakePill(button, "cheatad", "视频", menu_colors::kNow);
    // The hand's anchor: at the button's middle, drawn over both buttons.
    guide.handvec[i] = &MakeGroup(layer, "handvec" + std::to_string(n), true);
    // Same centre and size as the button, so moving a button through the constants moves its
    // anchor too.
    guide.handvec[i]->GetComponent<engine::RectTransform>()->SetCentered({x, kButtonsY}, kButtonSize);
  }
}

void BuildUnlockPanel(engine::GameObject& layer, CheatGuide& guide) {
  engine::GameObject& panel = MakePanel(layer, "cheatmessageinter", {0, 0}, {860, 760}, menu_colors::kPaper, false);
  guide.titletext = MakeText(panel, "title", "", {0, -280}, {780, 100}, 56).GetComponent<engine::Text>();
  guide.icon = MakeIcon(panel, "icon", 1, {0, -110}, {180, 180}).GetComponent<engine::Image>();
  // Title, icon and message are stored as components, not as objects, so the guide can change
  // their content directly.
  guide.messagetext = MakeText(panel, "message", "", {0, 80}, {760, 200}, 44).GetComponent<engine::Text>();
  MakeButton(panel, "cheatok", "知道了", {0, 270}, {320, 120}, [&guide] { guide.ComeHand(); });
  guide.cheatmessageinter = &panel;
}

}  // namespace

void ClassItemLayer::Update(float /*dt*/) { Refresh(); }
// Panels open and close while the battle is held, so the check has to run in paused frames as
// well.
void ClassItemLayer::PausedUpdate() { Refresh(); }

void ClassItemLayer::Refresh() {
  const GameData& data = GameData::GetInstance();
  // The guide's hand holds the battle itself; any other panel over it hides the buttons.
  const GameManage* game = SpData::GetInstance().GetGameManage();
  // Without a GameManage or a BattlePause no panel counts as open.
  const BattlePause* pause = game ? game->gameObject().GetComponent<BattlePause>() : nullptr;
  const bool panelUp = pause && pause->AnyPanelShown();
  // In a stopped battle with the guide pointing, the items show; once a panel opens over it they
  // hide. Before gameisstart is set they stay hidden whatever the guide does.
  const bool shown = data.gameisstart && (!data.isstop || (guide && guide->Pointing() && !panelUp));
  // The component sits on the canvas and not on items, so hiding items does not hide the component
  // that has to show them again.
  if (items && items->activeSelf() != shown) items->SetActive(shown);
}

void AddClassItems(engine::Scene& scene, MapScripts& map) {
  RegisterClassItemLooks(scene);
  engine::GameObject& holder = scene.CreateObject("CheatItems");
  auto& script = holder.AddComponent<CheatScript>();
  // These fields take template paths, so the templates registered above must keep the same names.
  script.effect1 = kCheatEffect1Prefab;
  script.effect2 = kCheatEffect2Prefab;
  auto& guide = map.gameObject().AddComponent<CheatGuide>();
  guide.hand = kCheatHandPrefab;
  script.cheatsp = &guide;
  map.CheatGuidesp = &guide;
  SpData::GetInstance().cheatsp = &script;

  engine::GameObject& canvas = scene.CreateObject("CheatCanvas");
  canvas.set_layer(scene.LayerNumber("UI"));
  canvas.AddComponent<engine::Canvas>().sortOrder = 3;
  canvas.AddComponent<engine::RectTransform>().Stretch();
  auto& layer = canvas.AddComponent<ClassItemLayer>();
  engine::GameObject& items = MakeGroup(canvas, "items", false);
  layer.guide = &guide;
  layer.items = &items;
  // Made before the buttons and the unlock panel, so the backdrops come first among the children
  // of items.
  for (int n = 1; n <= 2; ++n)
    guide.guidebg[static_cast<size_t>(n - 1)] =
        &MakePanel(items, "guidebg" + std::to_string(n), {0, 0}, {engine::kReferenceWidth, engine::kReferenceHeight},
                   menu_colors::kShade, false);
  BuildItemButtons(items, script, guide);
  BuildUnlockPanel(items, guide);
}
