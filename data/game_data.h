#pragma once
// The battle state every part of a battle sees: mode, level, run and pause flags, the
// growth tables of the forts by camp and the main fort of each region.
#include <array>
#include <string_view>

#include "data/battle_tally.h"
#include "engine/handle.h"
#include "engine/singleton.h"

namespace engine {
class GameObject;
}

using CampTable = std::array<float, 5>;  // indexed by camp number, "Fort" 0 to "Enemy3" 4

class GameData : public engine::Singleton<GameData> {
 public:
  static constexpr int kRegionSlots = 20;

  CampTable riseSpeed{};        // main fort growth, troops per second
  CampTable numLimit{};         // main fort troop limit
  CampTable groundriseSpeed{};  // ground tile growth, troops per second
  CampTable groundnumLimit{};   // ground tile base limit
  int gamemode = 1;             // 1 campaign, 2 endless, 3 exam, 4 boss, 5 scuffle
  bool gameisstart = false;
  int nowlevel = 1;
  bool isstop = false;     // paused or over: per-frame battle work waits
  bool isloading = false;  // a board is being built
  int difnum = 0;          // difficulty reductions accepted since the last victory
  int mainsubnum = 0;      // subject of the exam being played
  BattleTally tally;       // the player's figures of the battle on the board
  // Main fort of each region by region number; a cleared board leaves them empty.
  std::array<engine::Handle<engine::GameObject>, kRegionSlots> fathercity;

  // "Fort" 0, "Our" 1, "Enemy1" 2, "Enemy2" 3, "Enemy3" 4, anything else 0.
  static int GetTagNum(std::string_view nowtag);

  // Takes the main fort tables and derives the ground tile ones from the neutral camp's.
  void SetRise(const CampTable& rise, const CampTable& limit);
  // settype 1.0 sets the growth entry, anything else the limit entry.
  void SetOneRise(float settype, int setnum, float value);
  void SetOneGroundRise(float settype, int setnum, float value);
  // gettype 1 gives the ground growth, anything else the ground limit; 0 off the table.
  float GetGroundRiseMessage(int gettype, int num) const;
  float GetRiseSpeed(int num) const;
  float GetNumLimit(int num) const;

  void SetFatherCity(int num, engine::GameObject* fort);
  // The region's main fort, or nullptr when there is none (or it is gone).
  engine::GameObject* GetFatherCity(int num) const;

  void SetGameMode(int value) { gamemode = value; }
  int GetGameMode() const { return gamemode; }
  void SetGameIsStart(bool value) { gameisstart = value; }
  bool GetGameIsStart() const { return gameisstart; }
  void SetNowLevel(int value) { nowlevel = value; }
  int GetNowLevel() const { return nowlevel; }
  void SetIsStop(bool value) { isstop = value; }
  bool GetSetIsStop() const { return isstop; }
  void SetIsloading(bool value) { isloading = value; }
  bool GetIsloading() const { return isloading; }
  void SetDifnum(int value) { difnum = value; }
  int GetDifnum() const { return difnum; }
  void SetMainSubNum(int value) { mainsubnum = value; }
  int GetMainSubNum() const { return mainsubnum; }
};
