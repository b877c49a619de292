#pragma once
// What one walk of the scene tree finds to draw: board visuals and labels, and the roots
// of interface trees. Inactive branches are skipped whole.
#include <vector>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/visual.h"

namespace render {

struct SceneContents {
  std::vector<const engine::Visual*> visuals;
  std::vector<const engine::Label*> labels;
  std::vector<const engine::Canvas*> canvases;
  // The world transforms of the visuals' and the labels' objects, in the same order:
  // worked out once on the way down, not again from the root for every object.
  std::vector<engine::WorldTransform> visualWorlds, labelWorlds;
  // Refills from the tree below `root`, keeping the buffers' memory.
  void Collect(const engine::GameObject& root);

 private:
  void Walk(const engine::GameObject& object, const engine::WorldTransform& world);
};

}  // namespace render
