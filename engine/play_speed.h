#pragma once
// How fast a battle plays in a window: standing still, or 1, 2 or 4 steps of 1/60 s per
// drawn frame. The step itself never changes, so a battle is the same at every speed.
namespace engine {

struct PlaySpeed {
  bool offered = false;  // a front end that steps by it (a window); headless runs ignore it
  bool inBattle = false;  // a battle runs: the controls are shown and the keys act
  bool paused = false;
  int speed = 1;
  // Taking the battle back: how many more times it may be (set by whoever can), and
  // whether the player has asked since.
  int rewindsLeft = 0;
  bool rewindAsked = false;

  void TogglePause() { paused = !paused; }
  // 1 -> 2 -> 4 -> 1.
  void Cycle() { speed = speed >= 4 ? 1 : speed * 2; }
  // 1, 2 or 4; anything else is left alone.
  void Set(int steps) {
    if (steps == 1 || steps == 2 || steps == 4) speed = steps;
  }
  void AskRewind() {
    if (rewindsLeft > 0) rewindAsked = true;
  }
  void Reset() {
    paused = false;
    speed = 1;
  }
  // Steps to run for `due` steps of wall-clock time; 0 while paused.
  int StepsFor(int due) const { return !offered ? due : paused ? 0 : due * speed; }
  bool standsStill() const { return offered && paused; }
};

}  // namespace engine
