#include "render/scene_contents.h"

#include <typeinfo>

namespace render {

void SceneContents::Collect(const engine::GameObject& root) {
  visuals.clear();
  labels.clear();
  canvases.clear();
  visualWorlds.clear();
  labelWorlds.clear();
  if (root.activeSelf()) Walk(root, root.worldTransform());
}

void SceneContents::Walk(const engine::GameObject& object, const engine::WorldTransform& world) {
  for (const auto& component : object.components()) {
    const engine::Component* c = component.get();
    if (c->removing() || !c->enabled()) continue;
    // Thousands of components a frame: their exact types are compared, which costs less
    // than a cast that searches the class tree (nothing derives from these three).
    const std::type_info& type = typeid(*c);
    if (type == typeid(engine::Visual)) {
      auto* visual = static_cast<const engine::Visual*>(c);
      if (visual->visible) {
        visuals.push_back(visual);
        visualWorlds.push_back(world);
      }
    } else if (type == typeid(engine::Label)) {
      auto* label = static_cast<const engine::Label*>(c);
      if (label->visible && !label->text.empty()) {
        labels.push_back(label);
        labelWorlds.push_back(world);
      }
    } else if (type == typeid(engine::Canvas)) {
      // An interface tree is drawn by the interface pass, over the board.
      canvases.push_back(static_cast<const engine::Canvas*>(c));
      return;
    }
  }
  for (size_t i = 0, n = object.childCount(); i < n; ++i) {
    const engine::GameObject& child = *object.GetChild(i);
    if (child.activeSelf()) Walk(child, world.Child(child));
  }
}

}  // namespace render
