#include "render/scene_contents.h"

namespace render {

void SceneContents::Collect(const engine::GameObject& root) {
  visuals.clear();
  labels.clear();
  canvases.clear();
  Walk(root);
}

void SceneContents::Walk(const engine::GameObject& object) {
  if (!object.activeSelf()) return;
  for (const auto& component : object.components()) {
    const engine::Component* c = component.get();
    if (c->removing() || !c->enabled()) continue;
    if (auto* canvas = dynamic_cast<const engine::Canvas*>(c)) {
      // An interface tree is drawn by the interface pass, over the board.
      canvases.push_back(canvas);
      return;
    }
    if (auto* visual = dynamic_cast<const engine::Visual*>(c)) {
      if (visual->visible) visuals.push_back(visual);
    } else if (auto* label = dynamic_cast<const engine::Label*>(c)) {
      if (label->visible && !label->text.empty()) labels.push_back(label);
    }
  }
  for (size_t i = 0, n = object.childCount(); i < n; ++i) Walk(*object.GetChild(i));
}

}  // namespace render
