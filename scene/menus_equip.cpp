/*
 * Builds the equipment screen into a panel supplied by the caller and ties it to one EquipMain
 * component on that panel. Three entry templates are registered first, and their paths are then
 * stored in EquipMain, which can create slot, bag and add tiles from them. Presses on tiles and
 * buttons go back to that same component, which also holds pointers to the texts, groups and
 * pop-up panels whose state changes. The templates and listeners refer to it directly, so it must
 * exist before they are made and remain alive while they are in use.
 */
#include "scene/menus_equip.h"

#include <string>

#include "engine/ui.h"
#include "items/equip_main.h"
#include "scene/ui_build.h"

namespace {

constexpr const char* kSlotPrefab = "Prefabs/UI/equipitem";
constexpr const char* kBagPrefab = "Prefabs/UI/bagitem";
constexpr const char* kAddPrefab = "Prefabs/UI/addequipitem";
constexpr engine::Vec2 kTile{150, 150};
// Three rows of the bag and the inner edges of its outer columns: the list's range keeps
// its first and last columns inside.
constexpr engine::Vec2 kBagWindowAt{0, -20};
// Centred on y = -20, the window covers -280 to 240. Three 150-high tiles need 450 of its 520,
// which leaves 70 for the gaps.
constexpr engine::Vec2 kBagWindowSize{820, 520};

// Expects a bare entry: it adds the RectTransform and Image itself, and the button added by each
// template relies on that image as its visible face.
engine::GameObject& Tile(engine::GameObject& entry, engine::Color color) {
  entry.set_layer(5);
  entry.AddComponent<engine::RectTransform>().SetCentered({0, 0}, kTile);
  entry.AddComponent<engine::Image>().color = color;
  return entry;
}

// Gives the listeners a pointer to capture by value, so they can look at the entry again when it
// is pressed.
engine::GameObject* Index(engine::GameObject& entry) { return &entry; }

void RegisterEquipItems(engine::Scene& scene, EquipMain& main) {
  scene.RegisterTemplate(kSlotPrefab, [&main](engine::GameObject& entry) {
    Tile(entry, menu_colors::kChalk);
    auto& item = entry.AddComponent<EquipItem>();
    item.icon = &MakePanel(entry, "icon", {0, -15}, {100, 100}, menu_colors::kPaper, true);
    MakeText(entry, "Text", "", {0, 55}, {150, 40}, 24, menu_colors::kWhiteInk);
    item.unlockgo = &MakePanel(entry, "unlockgo", {0, 0}, kTile, menu_colors::kCover, false);
    item.choosego = &MakePanel(entry, "choosego", {0, -80}, {150, 12}, menu_colors::kNow, false);
    entry.AddComponent<engine::Button>().AddListener([&main, &item, e = Index(entry)] {
      // Name and lock state are read at press time, so values set after the template ran still
      // count. The name must begin with a number: "3" gives ChooseEquip(3, ...), while one without
      // digits makes std::stoi throw.
      main.ChooseEquip(std::stoi(e->name()), item.isunlock);
    });
  });
  scene.RegisterTemplate(kBagPrefab, [&main](engine::GameObject& entry) {
    Tile(entry, menu_colors::kWon);
    auto& item = entry.AddComponent<EquipChooseitem>();
    item.icon = &MakePanel(entry, "icon", {0, -15}, {100, 100}, menu_colors::kPaper, true);
    MakeText(entry, "Text", "", {0, 55}, {150, 40}, 24, menu_colors::kWhiteInk);
    item.choosego = &MakePanel(entry, "choosego", {0, -80}, {150, 12}, menu_colors::kNow, false);
    // Of the three templates only this one sets the tag. Despite its wording it marks bag tiles,
    // not the slot tiles made from kSlotPrefab.
    entry.set_tag("equipitem");
    entry.AddComponent<engine::Button>().AddListener([&main, e = Index(entry)] { main.ChooseBag(std::stoi(e->name())); });
  });
  scene.RegisterTemplate(kAddPrefab, [&main](engine::GameObject& entry) {
    Tile(entry, menu_colors::kShade);
    MakeText(entry, "Text", "+", {0, 0}, kTile, 80, menu_colors::kWhiteInk);
    // This tile carries no number, so it may have any name.
    entry.AddComponent<engine::Button>().AddListener([&main] { main.AddEquipInter(); });
  });
}

}  // namespace

EquipMain& BuildEquipScreen(engine::Scene& scene, engine::GameObject& panel, std::function<void()> grantChanged) {
  auto& main = panel.AddComponent<EquipMain>();
  RegisterEquipItems(scene, main);
  main.equipitem = kSlotPrefab;
  main.bagitem = kBagPrefab;
  main.addequipitem = kAddPrefab;
  main.grantChanged = std::move(grantChanged);
  main.equiplistinter = &MakeGroup(panel, "equiplistinter", true);
  if (auto* rect = main.equiplistinter->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {-255, -560};
  // The bag's columns slide sideways inside a window of their own and show only there.
  engine::GameObject& bagwindow = MakeGroup(panel, "bagwindow", true);
  bagwindow.GetComponent<engine::RectTransform>()->SetCentered(kBagWindowAt, kBagWindowSize);
  bagwindow.AddComponent<engine::ClipArea>();
  main.baglistinter = &MakeGroup(bagwindow, "baglistinter", true);
  main.equipmestext = &MakeText(panel, "equipmestext", "", {0, -420}, {900, 70}, 32);
  main.bagfulltext = &MakeText(panel, "bagfulltext", "背包已满，请先分解神器", {0, -345}, {900, 50}, 32, menu_colors::kNow);
  const char* captions[4] = {"解锁", "卸下", "装备", "分解"};
  // Captions, actions and btnlist are matched by index alone: 2 is "装备", UpEquip and btnlist[2].
  // Reordering one means reordering all three.
  const std::function<void()> actions[4] = {[&main] { main.ADUnlock(); }, [&main] { main.DownEquip(); },
                                            [&main] { main.UpEquip(); }, [&main] { main.DecomposeEquip(); }};
  for (int i = 0; i < 4; ++i) {
    main.btnlist[static_cast<size_t>(i)] =
        &MakeButton(panel, "equipbtn" + std::to_string(i), captions[i], {-330.0f + 220.0f * static_cast<float>(i), 480}, {200, 100}, actions[i]);
    // All four start hidden, so a new screen offers no action before EquipMain activates the ones
    // that apply.
    main.btnlist[static_cast<size_t>(i)]->SetActive(false);
  }
  MakeButton(panel, "closebtn", "关闭", {0, 620}, {300, 100}, [&main] { main.Close(); });

  main.getstudyinter = &MakePanel(panel, "getstudyinter", {0, 0}, {700, 500}, menu_colors::kPaper, false);
  MakeText(*main.getstudyinter, "Title", "分解获得学分", {0, -150}, {600, 80}, 44);
  main.getstudynumtext = &MakeText(*main.getstudyinter, "getstudynumtext", "", {0, 0}, {600, 90}, 56, menu_colors::kChalk);
  MakeButton(*main.getstudyinter, "closebtn", "关闭", {0, 170}, {300, 100}, [&main] { main.CloseStudy(); });

  main.getequipinter = &MakePanel(panel, "getequipinter", {0, 0}, {700, 600}, menu_colors::kPaper, false);
  // The two groups are the states of one pop-up, before and after an item is obtained, and start
  // as shown and hidden. The close button belongs to the pop-up itself, so it stays available in
  // both.
  main.beforeaddinter = &MakeGroup(*main.getequipinter, "beforeaddinter", true);
  MakeButton(*main.beforeaddinter, "addbtn", "获取神器", {0, 0}, {360, 110}, [&main] { main.ADAddEquip(); });
  main.afteraddinter = &MakeGroup(*main.getequipinter, "afteraddinter", false);
  main.addequipicon = &MakePanel(*main.afteraddinter, "addequipicon", {0, -80}, {160, 160}, menu_colors::kWhiteInk, true);
  main.addequipnname = &MakeText(*main.afteraddinter, "addequipnname", "", {0, 60}, {600, 70}, 40);
  MakeButton(*main.getequipinter, "closebtn", "关闭", {0, 220}, {300, 100}, [&main] { main.CloseAddEquip(); });

  main.authorgiftinter = &MakePanel(panel, "authorgiftinter", {0, 0}, {760, 600}, menu_colors::kPaper, false);
  main.lovenum = &MakeText(*main.authorgiftinter, "lovenum", "", {0, -200}, {700, 70}, 40);
  main.gifticon = &MakePanel(*main.authorgiftinter, "gifticon", {0, -50}, {160, 160}, menu_colors::kWhiteInk, true);
  main.gifttext = &MakeText(*main.authorgiftinter, "gifttext", "", {0, 90}, {600, 70}, 44);
  MakeButton(*main.authorgiftinter, "closebtn", "关闭", {0, 220}, {300, 100}, [&main] { main.CloseGetLift(); });
  return main;
}
