#pragma once
// The scuffle mode's store: the scene of the battle being prepared or played, which the
// table loader, the map builder and the soldiers read; the player's progress per scene in
// the store; and the catalogue of the five scenes.
#include <string>

#include "data/skill_data.h"
#include "engine/singleton.h"

class ScuffleData : public engine::Singleton<ScuffleData> {
 public:
  static constexpr int kScenes = 5;
  static constexpr int kLevels = 10;

  int scufflenum = 0;  // scene 1 to 5; 0 until one is chosen

  int GetScuffleNum() const { return scufflenum; }
  void SetScuffleNum(int value) { scufflenum = value; }

  // Levels of scene n the player may play ("ScuffleLevel" + n); 0: the scene is closed.
  int GetScuffleLevel(int n) const;
  void SetScuffleLevel(int n, int value);

  // The catalogue: a scene's name, its effect text and its numbers; an unknown scene
  // has "", "" and 0, 0, 0.
  static std::string GetScuffleName(int n);
  static std::string GetSkillMes(int n);
  static SkillTriple GetSkillPare(int n);
};
