#pragma once
// The explanation picture of the first level; it pauses the battle while it is open.
#include "engine/component.h"

class GuideShow : public engine::Component {
 public:
  // Hides the picture and resumes the battle, if one is running.
  void Close();
};
