#pragma once
// The fixed-step frame loop: input, updates, sequences, tweens, contacts, removals.
#include <functional>
#include <utility>

#include "engine/scene.h"

namespace engine {

constexpr float kFrameStep = 1.0f / 60.0f;

class FrameLoop {
 public:
  explicit FrameLoop(Scene& scene) : scene_(scene) {}
  // One frame: pointer input is sampled (and the interface handles it) -> components
  // Update in creation order -> timed sequences resume -> tweens advance -> trigger
  // contacts are delivered -> objects marked for removal are removed -> what the frame
  // set in the store is committed, in one transaction.
  void Step(float dt = kFrameStep);
  // A frame in which time stands still: the pointer is sampled, the interface handles it
  // and components take their PausedUpdate; nothing moves and the frame count stays.
  void StepPaused();
  // Runs whole frames until at least `seconds` of frame time have passed.
  void RunSeconds(double seconds, float dt = kFrameStep);
  void RunFrames(int frames, float dt = kFrameStep);
  // Called at the end of every Step (not of paused frames), with the frame done and
  // committed: for what watches whole frames, such as a battle's recorder.
  void SetAfterStep(std::function<void()> after) { after_step_ = std::move(after); }

 private:
  Scene& scene_;
  std::function<void()> after_step_;
};

}  // namespace engine
