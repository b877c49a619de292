#pragma once
// Tells the player that progress is not reaching the save: at the first failed write,
// and again while writes go on failing, but no more often than every repeatSeconds.
#include <cstdint>

#include "engine/component.h"

class ScreenNotice;

class UnsavedProgressNotice : public engine::Component {
 public:
  // Set by the scene.
  ScreenNotice* notice = nullptr;
  double repeatSeconds = 30;

  void Update(float dt) override;

 private:
  uint64_t told_ = 0;      // failed writes the player has been told of
  bool told_once_ = false;
  double since_told_ = 0;  // seconds, counted in frames
};
