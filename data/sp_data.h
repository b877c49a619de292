/*
 * Holds plain pointers to the scene's components in one shared object. SetSp fills them together,
 * and other code then reads them through the getters or the public fields. Until that call the
 * pointers are null, so lookups belong after scene setup.
 */
#pragma once
// The scene registry: one reference to each main scene component, so any component
// reaches the others without searching. The scene owns them; the registry only points.
#include "engine/singleton.h"

// Forward declarations are enough because only pointers are kept here; code that calls into a
// component must include its own header.
class GameManage;
class CanvasUI;
class MapScripts;
class EnemyAI;
class EndlessMode;
class BossChoose;
class BossLevelMessage;
class SkillTrial;
class CoinResh;
class CheatScript;
class AudioManager;
class GameMode;
class LevelGift;
class CityMessage;

class SpData : public engine::Singleton<SpData> {
 public:
  // Not owned: an entry does not become null when its component is destroyed, so SetSp must run
  // again when the components change.
  GameManage* gamesp = nullptr;
  CanvasUI* canvasuisp = nullptr;
  MapScripts* mapsp = nullptr;
  EnemyAI* aisp = nullptr;
  EndlessMode* endlesssp = nullptr;
  BossChoose* bosschoosesp = nullptr;
  BossLevelMessage* bossmessp = nullptr;
  SkillTrial* skilltrialsp = nullptr;
  CoinResh* coinreshsp = nullptr;
  CheatScript* cheatsp = nullptr;
  AudioManager* audiosp = nullptr;
  GameMode* gamemodesp = nullptr;
  LevelGift* giftsp = nullptr;
  CityMessage* citysp = nullptr;

  void SetSp(GameManage* game, CanvasUI* canvasui, MapScripts* map, EnemyAI* ai, EndlessMode* endless,
             BossChoose* bosschoose, BossLevelMessage* bossmes, SkillTrial* skilltrial, CoinResh* coinresh,
             CheatScript* cheat, AudioManager* audio, GameMode* gamemode, LevelGift* gift, CityMessage* city);

  // The getters return the pointer as it stands, null included. The audio, game mode, gift and
  // city entries have no getter and are reached through their fields.
  GameManage* GetGameManage() const { return gamesp; }
  CanvasUI* GetCanvasUI() const { return canvasuisp; }
  MapScripts* GetMapScripts() const { return mapsp; }
  EnemyAI* GetEnemyAI() const { return aisp; }
  EndlessMode* GetEndlessMode() const { return endlesssp; }
  BossChoose* GetBossChoose() const { return bosschoosesp; }
  BossLevelMessage* GetBossLevelMessage() const { return bossmessp; }
  SkillTrial* GetSkillTrial() const { return skilltrialsp; }
  CoinResh* GetCoinResh() const { return coinreshsp; }
  CheatScript* GetCheatScript() const { return cheatsp; }
};
