#pragma once
// The scuffle mode's store. Holds the scene of the battle being prepared or played,
// which the table loader, the map builder and the soldiers read.
#include "engine/singleton.h"

class ScuffleData : public engine::Singleton<ScuffleData> {
 public:
  int scufflenum = 0;  // scene 1 to 5; 0 until one is chosen

  int GetScuffleNum() const { return scufflenum; }
  void SetScuffleNum(int value) { scufflenum = value; }
};
