/*
 * Registers the three templates of the pencil strike. The strike object carries the hit effect as
 * a template path, not as an object, so the path given to EquipSkill1 and the one registered here
 * must be the same constant.
 */
#include "scene/equip_templates.h"

#include "engine/visual.h"
#include "items/equip_skill1.h"

namespace {

constexpr const char* kHitEffect = "Prefabs/scuskill/equiphit";

}  // namespace

void RegisterEquipTemplates(engine::Scene& scene) {
  scene.RegisterTemplate("Prefabs/scuskill/equipskill", [](engine::GameObject& strike) {
    strike.AddComponent<EquipSkill1>().effect = kHitEffect;
  });
  scene.RegisterTemplate(EquipSkill1::kProjectile, [](engine::GameObject& projectile) {
    // A pencil-yellow stick falling onto the fort.
    auto& body = projectile.AddComponent<engine::Visual>();
    body.kind = engine::Visual::Kind::Box;
    // Long on the z axis, 1.1 against 0.25, which gives the box its stick shape.
    body.size = {0.25f, 0.25f, 1.1f};
    body.color = {0.98f, 0.8f, 0.2f, 1};
    body.order = 4;
  });
  scene.RegisterTemplate(kHitEffect, [](engine::GameObject& hit) {
    // A red flash ring where the pencil lands.
    auto& flash = hit.AddComponent<engine::Visual>();
    flash.kind = engine::Visual::Kind::Disc;
    flash.size = {1.4f, 0.05f, 1.4f};
    flash.color = {0.95f, 0.25f, 0.2f, 0.7f};
    flash.order = 3;
  });
}
