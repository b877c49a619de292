#pragma once
// A level item of the scuffle screen: pressed, it starts its level of the open scene.
#include "engine/component.h"

class ScuItem : public engine::Component {
 public:
  void CheckThis();
};
