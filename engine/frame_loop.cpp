#include "engine/frame_loop.h"

#include "engine/input.h"
#include "engine/kv_store.h"
#include "engine/sequence_runner.h"
#include "engine/services.h"
#include "engine/triggers.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace engine {

void FrameLoop::Step(float dt) {
  {
    SceneActivation active(scene_);
    // What the frame sets in the store is committed once, when its update ends (before the
    // frame is shown).
    const StoreBatch batch(Services::Get().store);
    scene_.sequences().BeginFrame();
    scene_.input().Sample();
    scene_.ui().Process();
    scene_.UpdateComponents(dt);
    scene_.sequences().Advance(dt);
    scene_.tweens().Advance(dt);
    scene_.triggers().Update();
    scene_.FinishRemovals();
    scene_.AdvanceClock(dt);
  }
  if (after_step_) after_step_();
}

void FrameLoop::StepPaused() {
  SceneActivation active(scene_);
  scene_.input().Sample();
  scene_.ui().Process();
  scene_.UpdateComponentsPaused();
  scene_.FinishRemovals();
}

void FrameLoop::RunSeconds(double seconds, float dt) {
  if (dt <= 0) return;
  // The tolerance keeps RunSeconds(0.2) at 1/60 s from taking a thirteenth frame.
  for (double passed = 0; passed < seconds - 1e-9; passed += dt) Step(dt);
}

void FrameLoop::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

}  // namespace engine
