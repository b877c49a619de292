#include "scene/skill_templates.h"

#include "engine/visual.h"

void RegisterSkillTemplates(engine::Scene& scene) {
  scene.RegisterTemplate("Prefabs/Effect/cheateffect1", [](engine::GameObject& effect) {
    // A flat cyan ring around the fort, drawn over its back plate.
    auto& glow = effect.AddComponent<engine::Visual>();
    glow.kind = engine::Visual::Kind::Disc;
    glow.size = {1.2f, 0.05f, 1.2f};
    glow.color = {0.2f, 0.85f, 0.95f, 0.6f};
    glow.order = 2;
  });
}
