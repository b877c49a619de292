#pragma once
// Turns wall-clock time into whole fixed frame steps: the game always steps 1/60 s, the
// clock only decides how many steps are due. After a stall (a dragged window, a
// breakpoint) it catches up a few steps, not all of them.
namespace render {

class FrameClock {
 public:
  static constexpr int kMaxCatchUpSteps = 5;
  explicit FrameClock(double step) : step_(step) {}
  // Seconds passed since the last call -> steps to run now.
  int Due(double elapsedSeconds);
  // Seconds until the next step falls due.
  double UntilNext() const { return step_ - owed_; }

 private:
  double step_;
  double owed_ = 0;
};

}  // namespace render
