/*
 * Registers the recipes for soldiers and drag arrows and sets up the components that run the units
 * of a battle. AddUnitsToScene registers the templates first, then creates the arrow canvas, and
 * last attaches the dispatcher, the AI and the arrow handling to the board root. The recipes run
 * later, when a template is instantiated, and the soldier ones hold the scene by reference, so the
 * scene must outlive them.
 */
#include "scene/units_templates.h"

#include <string>

#include "data/sp_data.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/triggers.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "scene/arrow_forecast.h"
#include "skills/get_skin.h"
#include "units/drag_arrows.h"
#include "units/enemy_ai.h"
#include "units/order_dispatcher.h"
#include "units/soldier.h"

namespace {
constexpr float kSoldierHeight = 0.3f;

// The camp indexes both tables directly, so it must be 0 to 4. The material's colour wins; the
// fallback at the same index covers a material that cannot be loaded.
engine::Color CampColour(engine::Scene& scene, int camp) {
  static const char* materials[] = {"Material/Fort", "Material/Our", "Material/Enemy1", "Material/Enemy2",
                                    "Material/Enemy3"};
  static const engine::Color fallback[] = {{0.6f, 0.6f, 0.6f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.9f, 0.3f, 0.25f, 1},
                                           {0.3f, 0.7f, 0.3f, 1}, {0.85f, 0.6f, 0.15f, 1}};
  const engine::Material* m = scene.resources().LoadMaterial(materials[camp]);
  return m ? m->color : fallback[camp];
}

void BuildSoldier(engine::Scene& scene, engine::GameObject& o, int skin) {
  // Soldiers stay out of the pointer's picks so a drag always reaches the fort beneath them.
  o.set_layer(scene.LayerNumber("Ignore Raycast"));
  o.SetLocalPosition({0, kSoldierHeight, 0});
  auto& volume = o.AddComponent<engine::Collider>();
  volume.set_shape(engine::Collider::Shape::Sphere);
  volume.set_radius(0.12f);
  volume.set_moving(true);
  auto& rot = o.CreateChild("rot");
  auto& body = rot.AddComponent<engine::Visual>();
  body.kind = engine::Visual::Kind::Disc;
  body.size = {0.26f, 0.26f, 0.26f};
  if (skin > 0) {
    // A skin is a picture of its own lying where the ball would, as large; it shows no
    // camp, as only the player's soldiers wear one.
    body.picture = kSkinPicture + std::to_string(skin);
    o.AddComponent<Soldier>();
    return;
  }
  // Camps 1 to 4 get the children "skin1" to "skin4", slightly smaller than the body disc (0.22
  // against 0.26). All four start hidden; the recipe itself does not choose a camp.
  for (int camp = 1; camp <= 4; ++camp) {
    auto& look = o.CreateChild("skin" + std::to_string(camp));
    auto& v = look.AddComponent<engine::Visual>();
    v.kind = engine::Visual::Kind::Disc;
    v.size = {0.22f, 0.22f, 0.22f};
    v.color = CampColour(scene, camp);
    v.mark = camp;
    v.order = 1;
    look.SetActive(false);
  }
  o.AddComponent<Soldier>();
}

void BuildArrow(engine::GameObject& o) {
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {2000, 48};
  auto& image = o.AddComponent<engine::Image>();
  image.color = {0.2f, 0.45f, 0.9f, 0.8f};
  image.picture = "Texture/arrow";
  image.fillFromRight = true;  // the shown part ends at the pointer, where the head is
  // The head of the strip lies at the pointer during a drag, so the image must not take pointer
  // events meant for what is beneath it.
  image.raycastTarget = false;
}
}  // namespace

void RegisterUnitsTemplates(engine::Scene& scene) {
  // With kSoldierSkins at 7 this registers Soldier0 to Soldier6. The lambda copies skin, because
  // the loop variable is gone by the time the recipe runs.
  for (int skin = 0; skin < kSoldierSkins; ++skin)
    scene.RegisterTemplate("Prefabs/Sold/Soldier" + std::to_string(skin),
                           [&scene, skin](engine::GameObject& o) { BuildSoldier(scene, o, skin); });
  // The unnumbered name builds the same soldier as skin 0, with the camp discs.
  scene.RegisterTemplate("Prefabs/Soldier", [&scene](engine::GameObject& o) { BuildSoldier(scene, o, 0); });
  scene.RegisterTemplate("Prefabs/UI/arrow", [](engine::GameObject& o) { BuildArrow(o); });
}

EnemyAI& AddUnitsToScene(engine::Scene& scene, engine::GameObject& boardRoot) {
  RegisterUnitsTemplates(scene);
  auto& layer = scene.CreateObject("ArrowCanvas");
  layer.set_layer(scene.LayerNumber("UI"));
  layer.AddComponent<engine::Canvas>().sortOrder = 1;
  layer.AddComponent<engine::RectTransform>().Stretch();
  boardRoot.AddComponent<OrderDispatcher>();
  auto& ai = boardRoot.AddComponent<EnemyAI>();
  auto& arrows = boardRoot.AddComponent<DragArrows>();
  arrows.arrow = "Prefabs/UI/arrow";
  // The arrow container is passed as a handle, which can be checked later for an object that has
  // gone.
  arrows.arrlist = layer.handle();
  layer.AddComponent<ArrowForecast>();
  // This shares the address of a component that belongs to the board root, so it is good only
  // while that component lives.
  SpData::GetInstance().aisp = &ai;
  return ai;
}
