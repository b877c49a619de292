#pragma once
// How long the latest animation frames took, in the page's own clock: the game's steps, the
// drawing, and the time from one frame to the next, each averaged over a window of frames.
#include <array>
#include <cstddef>

namespace web {

class FrameTimes {
 public:
  static constexpr size_t kWindow = 120;
  struct Frame {
    double stepsMs = 0;  // the fixed steps due in this frame, all of them
    double drawMs = 0;
    double intervalMs = 0;  // since the frame before
    int steps = 0;
  };
  void Add(const Frame& frame);
  // The average of each field over the window (steps: per frame).
  Frame Average() const;
  // The slowest frame's steps and drawing together.
  double worstWorkMs() const;

 private:
  size_t count() const { return count_ < kWindow ? count_ : kWindow; }
  std::array<Frame, kWindow> frames_{};
  size_t count_ = 0;
};

}  // namespace web
