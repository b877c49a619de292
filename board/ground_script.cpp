/*
 * Shows a tile's change of camp as a short scale sequence and keeps its highlight in step with the
 * pointer. GetChoose turns the highlight on, and Update takes it off once the finger leaves the
 * tile or lifts.
 */
#include "board/ground_script.h"

#include "board/num_change.h"
#include "board/pointer_pick.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace {
constexpr float kRestSize = 0.8f;
constexpr float kFlatHeight = 0.1f;
}  // namespace

void GroundScript::Awake() {
  if (!modelground) modelground = gameObject().Find("Model");
}

void GroundScript::SetGroudState() {
  // Two pops at once would both write the model's scale, so a running one ends first.
  StopAllSequences();
  StartSequence(Pop());
}

engine::Sequence GroundScript::Pop() {
  light = true;
  // Sizes 0.68, 0.72 and 0.76 for a tenth of a second each, then kRestSize.
  for (int i = 0; i < 3 && light; ++i) {
    const float size = 0.68f + 0.04f * static_cast<float>(i);
    if (modelground) modelground->SetLocalScale({size, kFlatHeight, size});
    co_await engine::Wait(0.1);
  }
  if (modelground) modelground->SetLocalScale({kRestSize, kFlatHeight, kRestSize});
  light = false;
}

void GroundScript::GetChoose() {
  if (auto* fort = gameObject().GetComponent<NumChange>()) fort->GroundChoose(true);
  ischoose = true;
}

void GroundScript::Unchoose() {
  ischoose = false;
  if (auto* fort = gameObject().GetComponent<NumChange>()) fort->GroundChoose(false);
}

void GroundScript::Update(float) {
  if (!ischoose) return;
  engine::Input& input = scene().input();
  if (input.GetMouseButton()) {
    if (PickUnderPointer(scene()) != &gameObject()) Unchoose();
  } else if (input.GetMouseButtonUp()) {
    Unchoose();
  }
}
