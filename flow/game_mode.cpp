#include "flow/game_mode.h"

#include "data/game_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "flow/battle_pause.h"
#include "flow/boss_events.h"
#include "flow/endless_events.h"
#include "flow/game_manage.h"
#include "flow/scuffle_events.h"
#include "flow/ui_helpers.h"

namespace {

constexpr int kExamOpensAt = 20;
constexpr int kScuffleOpensAt = 30;
constexpr float kLockedGrey = 0.43529412f;

// Open: the button white and its lock note hidden; locked: grey and the note shown.
bool JudgeMode(bool open, engine::GameObject* button, engine::GameObject* lockNote) {
  const float tint = open ? 1.0f : kLockedGrey;
  SetTint(button, tint, tint, tint, 1);
  SetShown(lockNote, !open);
  return open;
}

}  // namespace

void GameMode::StartJudge() {
  const int p = PlayerData::GetInstance().getLevelInfo();
  endlessisopen = JudgeMode(p >= kEndlessOpensAt, endlessbtn, promote);
  mode3isopen = JudgeMode(p >= kExamOpensAt, subbtn, subjectinterface);
  mode5isopen = JudgeMode(p >= kScuffleOpensAt, scufflebtn, scufflepromote);
}

void GameMode::EnterMode(int mode) {
  GameData& data = GameData::GetInstance();
  data.isstop = true;
  data.gamemode = mode;
  for (size_t i = 0; i < modeinterface.size(); ++i) SetShown(modeinterface[i], static_cast<int>(i) + 1 == mode);
}

void GameMode::EnterListMode(int mode) {
  EnterMode(mode);
  SetShown(levelmessage, true);
  SetShown(reshbtn, true);
  // The menu goes first: a mode whose list is not there yet brings it back.
  CloseThis();
  if (GameManage* game = SpData::GetInstance().GetGameManage()) game->ReturnChoose();
}

void GameMode::ChangMode1() { EnterListMode(1); }

// Until a mode's own screen is there (endless, boss) its button leaves the menu and the
// battle as they are: a board paused in a mode with nothing to show would stay paused,
// and winning it after a resume would pay that mode's nothing instead of the campaign's
// progress.
void GameMode::ChangMode2() {
  if (!endlessisopen || !SpData::GetInstance().GetEndlessMode()) return;
  EnterMode(2);
  SetShown(levelmessage, false);
  SetShown(reshbtn, false);
  scene().events().Publish(EndlessWanted{EndlessWanted::What::Come});
  CloseThis();
}

void GameMode::ChangMode3() {
  if (mode3isopen) EnterListMode(3);
}

void GameMode::ChangMode4() {
  if (!mode4isopen || !SpData::GetInstance().GetBossChoose()) return;
  EnterMode(4);
  SetShown(levelmessage, false);
  SetShown(reshbtn, false);
  SetShown(bosschoose, true);
  scene().events().Publish(BossScreenWanted{BossScreenWanted::What::Open});
  CloseThis();
}

void GameMode::ChangMode5(engine::GameObject* scusp) {
  if (!mode5isopen) return;
  EnterMode(5);
  SetShown(reshbtn, true);
  if (GameManage* game = SpData::GetInstance().GetGameManage()) {
    game->cleanMap();
    game->initUI();
    game->ClearEnemyAI();
  }
  SetShown(scusp, true);
  scene().events().Publish(ScuffleScreenWanted{});
  CloseThis();
}

void GameMode::CloseThis() {
  gameObject().SetActive(false);
  ResumeRunningBattle(scene());
}
