#pragma once
// Whether the pointer is over an interface element, for screens that must not let a
// touch fall through to the board.
#include "engine/singleton.h"

namespace engine {
class GameObject;
class Scene;
struct Vec2;
}  // namespace engine

class ClickIsOverUI : public engine::Singleton<ClickIsOverUI> {
 public:
  engine::Scene* scene = nullptr;  // the scene whose interface is asked; set when it is built

  // The primary pointer (the only one there is) over any interface element.
  bool IsPointerOverUIObject(int fingerID) const;
  // The first interface element at that screen point, or none.
  engine::GameObject* IsPointerOverUIObject(engine::Vec2 screenPosition) const;
  // The same, among the elements of one canvas only.
  engine::GameObject* IsPointerOverUIObject(const engine::GameObject& canvas, engine::Vec2 screenPosition) const;
};
