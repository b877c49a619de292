#include "engine/sequence_runner.h"

#include <algorithm>

#include "engine/component.h"

namespace engine {

void SequenceRunner::Start(Component& owner, Sequence sequence) {
  if (!*owner.liveness() || sequence.done()) return;
  // Noted before the body runs: a body that starts more sequences does not change it.
  bool fresh = frame_open_;
  sequence.Begin();
  if (sequence.done()) return;
  auto& list = advancing_ ? started_during_advance_ : running_;
  list.push_back({&owner, owner.liveness(), std::move(sequence), fresh});
}

// Inside Advance a sequence of this owner may be the one running right now, so it is
// only unhooked here and freed once the pass is over.
void SequenceRunner::StopAll(const Component& owner) {
  auto matches = [&owner](const Running& r) { return r.owner == &owner; };
  if (advancing_) {
    for (auto* list : {&running_, &started_during_advance_})
      for (Running& r : *list)
        if (matches(r)) r.owner = nullptr;
    return;
  }
  std::erase_if(running_, matches);
}

void SequenceRunner::Advance(double dt) {
  frame_open_ = false;
  advancing_ = true;
  // running_ neither grows nor shrinks during the pass (new sequences wait in
  // started_during_advance_, stopped ones are only unhooked), so references stay valid.
  for (Running& r : running_) {
    if (r.fresh) {
      r.fresh = false;
      continue;
    }
    if (!r.owner || !*r.alive || !r.owner->isActiveAndEnabled()) continue;
    r.sequence.Advance(dt);
  }
  advancing_ = false;
  std::erase_if(running_, [](const Running& r) { return !r.owner || !*r.alive || r.sequence.done(); });
  for (Running& r : started_during_advance_)
    if (r.owner && *r.alive) running_.push_back(std::move(r));
  started_during_advance_.clear();
}

}  // namespace engine
