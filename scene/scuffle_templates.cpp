#include "scene/scuffle_templates.h"

#include <string>

#include "engine/triggers.h"
#include "engine/visual.h"
#include "modes/scu_skill1.h"
#include "modes/scu_skill2.h"
#include "modes/scu_skill3.h"
#include "modes/scu_skill4.h"
#include "modes/scu_skill5.h"

namespace {

constexpr const char* kRevertFlash = "Prefabs/scuskill/reverteffect";
constexpr const char* kParityFlash = "Prefabs/scuskill/parityeffect";

// A ring over the fort, drawn above its plate and its cube.
void BuildFlash(engine::GameObject& flash, engine::Color color) {
  auto& ring = flash.AddComponent<engine::Visual>();
  ring.kind = engine::Visual::Kind::Disc;
  ring.size = {1.3f, 0.05f, 1.3f};
  ring.color = color;
  ring.order = 3;
}

// The laser: a thin red beam standing across the rows, its trigger volume as long (the
// effect stretches both to the board) and struck first, so that a soldier it touches
// touches nothing else in that frame.
void BuildLaser(engine::GameObject& laser) {
  laser.SetLocalPosition({ScuSkill5::kNearEnd, 0, 0});
  engine::GameObject& beam = laser.CreateChild("Beam");
  auto& look = beam.AddComponent<engine::Visual>();
  look.kind = engine::Visual::Kind::Box;
  look.size = {0.16f, 0.5f, 1};
  look.color = {0.95f, 0.1f, 0.15f, 0.85f};
  look.order = 4;
  beam.SetLocalPosition({0, 0.25f, 0});
  auto& volume = laser.AddComponent<engine::Collider>();
  volume.set_size({0.3f, 1, 1});
  volume.set_center({0, 0.5f, 0});
  volume.strikesFirst = true;
  laser.AddComponent<ScuSkill5>();
}

}  // namespace

void RegisterScuffleTemplates(engine::Scene& scene) {
  scene.RegisterTemplate(kRevertFlash, [](engine::GameObject& flash) { BuildFlash(flash, {1.0f, 0.55f, 0.1f, 0.8f}); });
  scene.RegisterTemplate(kParityFlash, [](engine::GameObject& flash) { BuildFlash(flash, {0.6f, 0.25f, 0.9f, 0.7f}); });
  scene.RegisterTemplate("Prefabs/scuskill/scuskill1",
                         [](engine::GameObject& effect) { effect.AddComponent<ScuSkill1>().effect = kRevertFlash; });
  scene.RegisterTemplate("Prefabs/scuskill/scuskill2", [](engine::GameObject& effect) { effect.AddComponent<ScuSkill2>(); });
  scene.RegisterTemplate("Prefabs/scuskill/scuskill3", [](engine::GameObject& effect) { effect.AddComponent<ScuSkill3>(); });
  scene.RegisterTemplate("Prefabs/scuskill/scuskill4",
                         [](engine::GameObject& effect) { effect.AddComponent<ScuSkill4>().effect = kParityFlash; });
  scene.RegisterTemplate("Prefabs/scuskill/scuskill5", BuildLaser);
}
