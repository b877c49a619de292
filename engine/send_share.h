#pragma once
// The share of a fort's troops the player's next sending takes: all of them (the default),
// half or a quarter. A sending below all stops once that share of the troops it started
// with has left.
namespace engine {

struct SendShare {
  int percent = 100;

  // 100, 50 or 25; anything else is left alone.
  void Set(int share) {
    if (share == 100 || share == 50 || share == 25) percent = share;
  }
  // 100 -> 50 -> 25 -> 100.
  void Cycle() { percent = percent <= 25 ? 100 : percent / 2; }
};

}  // namespace engine
