/*
 * Fills the whole registry in one call.
 */
#include "data/sp_data.h"

// Each pointer is overwritten, so a second call replaces the earlier scene's components, and a
// null argument clears its entry.
void SpData::SetSp(GameManage* game, CanvasUI* canvasui, MapScripts* map, EnemyAI* ai, EndlessMode* endless,
                   BossChoose* bosschoose, BossLevelMessage* bossmes, SkillTrial* skilltrial, CoinResh* coinresh,
                   CheatScript* cheat, AudioManager* audio, GameMode* gamemode, LevelGift* gift, CityMessage* city) {
  gamesp = game;
  canvasuisp = canvasui;
  mapsp = map;
  aisp = ai;
  endlesssp = endless;
  bosschoosesp = bosschoose;
  bossmessp = bossmes;
  skilltrialsp = skilltrial;
  coinreshsp = coinresh;
  cheatsp = cheat;
  audiosp = audio;
  gamemodesp = gamemode;
  giftsp = gift;
  citysp = city;
}
