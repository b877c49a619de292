#pragma once
// The units' part of the battle scene: soldier and arrow templates, the enemy AI on the
// board root and the container of the drag arrows.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class EnemyAI;

// Soldier skins the templates exist for ("Prefabs/Sold/Soldier0" ... ).
constexpr int kSoldierSkins = 7;

void RegisterUnitsTemplates(engine::Scene& scene);
// Registers the templates, puts the enemy AI on the board root and makes the arrow layer.
EnemyAI& AddUnitsToScene(engine::Scene& scene, engine::GameObject& boardRoot);
