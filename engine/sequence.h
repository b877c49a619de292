#pragma once
// Timed sequences: C++20 coroutines that wait in frame time.
//   engine::Sequence Blink() { co_await engine::Wait(0.2f); ... }
//   component.StartSequence(Blink());
#include <exception>
#include <utility>

#include "engine/coro.h"

namespace engine {

class Sequence {
 public:
  struct promise_type {
    double wait_left = 0;  // seconds still to wait before the next resume
    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Sequence() = default;
  explicit Sequence(coro::coroutine_handle<promise_type> h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Advances the sequence by one frame of `dt` seconds; resumes it when its wait is over.
  void Advance(double dt);
  // Runs the body up to its first co_await.
  void Begin();

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  coro::coroutine_handle<promise_type> handle_ = nullptr;
};

// Frame times summed in floating point miss an exact total by a hair; waits and tweens
// allow a microsecond of slack, so Wait(0.2) at 1/60 s takes exactly 12 frames.
constexpr double kFrameTimeTolerance = 1e-6;

// co_await Wait(s): go on in the first frame in which at least s seconds have passed
// (frame times summed in double, within kFrameTimeTolerance). Wait(0) goes on in the
// next frame.
struct Wait {
  explicit Wait(double seconds) : seconds(seconds) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const noexcept {
    h.promise().wait_left = seconds;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame(): go on in the next frame.
struct NextFrame : Wait {
  NextFrame() : Wait(0) {}
};

}  // namespace engine
