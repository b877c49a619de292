#pragma once
// What lies under the pointer on the board's default layer.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// Every fort and tile that follows a drag asks each frame while the pointer is held; the
// first question of a frame casts the ray and the others get its answer.
engine::GameObject* PickUnderPointer(engine::Scene& scene);
