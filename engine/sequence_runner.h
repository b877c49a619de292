#pragma once
// Runs the timed sequences of all components, once per frame.
#include <vector>

#include "engine/handle.h"
#include "engine/sequence.h"

namespace engine {

class Component;

class SequenceRunner {
 public:
  // Begins `sequence` (runs it to its first co_await) and keeps it while `owner` lives.
  void Start(Component& owner, Sequence sequence);
  void StopAll(const Component& owner);
  // Called by the frame loop when a frame begins: sequences started from then until
  // this frame's Advance wait from the next frame on, so a Wait(s) started in an
  // Update lasts as many frames as one started anywhere else in the frame.
  void BeginFrame() { frame_open_ = true; }
  // Resumes every sequence whose wait is over; a sequence whose owner is gone is
  // dropped, one whose owner is inactive or disabled is paused (its wait does not run).
  void Advance(double dt);
  size_t size() const { return running_.size(); }

 private:
  struct Running {
    Component* owner;
    Liveness alive;
    Sequence sequence;
    bool fresh;  // started in this frame before Advance: not advanced until the next
  };
  std::vector<Running> running_;
  std::vector<Running> started_during_advance_;
  bool advancing_ = false;
  bool frame_open_ = false;
};

}  // namespace engine
