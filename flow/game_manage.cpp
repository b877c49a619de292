#include "flow/game_manage.h"

#include <string>

#include "board/board_events.h"
#include "board/boss_board_events.h"
#include "board/map_scripts.h"
#include "data/boss_data.h"
#include "data/equip_data.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/scuffle_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "flow/battle_pause.h"
#include "flow/battle_stats.h"
#include "flow/boss_events.h"
#include "flow/choose_level.h"
#include "flow/exam_events.h"
#include "flow/endless_events.h"
#include "flow/flow_events.h"
#include "flow/scuffle_events.h"
#include "flow/ui_helpers.h"
#include "services/ad_function_script.h"
#include "services/analytics_help.h"
#include "skills/result_button_events.h"
#include "units/enemy_ai.h"

namespace {

constexpr float kEntranceSeconds = 0.3f;
constexpr int kLastModeLevel = 10;  // exam and scuffle chapters have ten levels

MapScripts* BoardBuilder(engine::GameObject* map) { return map ? map->GetComponent<MapScripts>() : nullptr; }

}  // namespace

void GameManage::Awake() {
  decided_ = scene().events().Subscribe<BattleDecided>([this](BattleDecided& e) {
    if (e.victory)
      showNextLevel();
    else
      GameOver();
  });
  // The start screen offers its play button once the first board stands behind it.
  built_ = scene().events().Subscribe<BoardBuilt>([this](BoardBuilt& e) {
    if (e.refusal.empty() && startpanel && startpanel->activeInHierarchy()) SetShown(playBtn, true);
  });
}

void GameManage::StartUp() {
  PlayerData& player = PlayerData::GetInstance();
  GameData& data = GameData::GetInstance();
  if (backgroundwin) panelscale = engine::Vec3{1, 1, 1} * backgroundwin->localScale().x;
  player.GetMaxUnlocklevel();
  data.nowlevel = player.getLevelInfo();
  AdFunctionScript::GetInstance().FunctionDispatch(kRewardVideoRequest);
  scene().events().Publish(CanvasWanted{CanvasWanted::What::StartUp});
  FirstGameResh();
  if (player.GetUnlockLevel() < player.getLevelInfo()) player.SetUnlockLevel(player.getLevelInfo());
  initUI();
  // The first board's opponents start from a reset controller, as every later board's do.
  ClearEnemyAI();
  if (MapScripts* builder = BoardBuilder(map)) builder->SetRandName();
  if (BuildBoard()) SetShown(startpanel, true);
  AnalyticsHelp::GetInstance().initAnalytics();
  AdFunctionScript::GetInstance().LoadNormalFullscreenV();
  AnalyticsHelp::GetInstance().ReportStartUp();
}

void GameManage::FirstGameResh() {
  PlayerData& player = PlayerData::GetInstance();
  if (player.GetIsFirstGame() != 0) return;
  player.SetIsFirstGame(1);
  EquipData::GetInstance().SetNowEquipLock(1, 1);
  EquipData::GetInstance().SetNowEquipLock(2, 1);
}

void GameManage::StartGame() {
  // The board started its battle when it was built; the start screen has held it since.
  SetShown(startpanel, false);
  SetShown(playBtn, false);
  ResumeRunningBattle(scene());
  if (PlayerData::GetInstance().getLevelInfo() == 1) {
    GameData::GetInstance().isstop = true;
    scene().events().Publish(CanvasWanted{CanvasWanted::What::GuidePicture});
  }
}

void GameManage::initMap() {
  const int mode = GameData::GetInstance().gamemode;
  AdFunctionScript::GetInstance().FunctionDispatch(kRewardVideoRequest);
  if (mode == 1 || mode == 3) AdFunctionScript::GetInstance().LoadNormalFullscreenV();
  cleanMap();
  initUI();
  ClearEnemyAI();
  scene().events().Publish(CanvasWanted{CanvasWanted::What::SkinButton});
  BuildBoard();
}

bool GameManage::BuildBoard() {
  MapScripts* builder = BoardBuilder(map);
  if (!builder) return false;
  builder->DelayInt();
  if (!builder->mapRefused()) return true;
  // The builder has logged why (file:line: reason).
  GameData::GetInstance().SetGameIsStart(false);
  ReturnChoose();
  return false;
}

void GameManage::ClearHolder(engine::GameObject* holder) {
  if (!holder) return;
  for (engine::GameObject* child : holder->children()) scene().Destroy(*child);
}

void GameManage::cleanMap() {
  EndVictoryCamera();
  if (map) ClearHolder(map->Find("scuskill"));
  if (canvas) ClearHolder(canvas->Find("arrowlist"));
  if (canvas) ClearHolder(canvas->Find("scorepops"));
  if (map) ClearHolder(map->Find("Effects"));
  if (map) ClearHolder(map->Find("Grounds"));
}

void GameManage::EndVictoryCamera() {
  if (MapScripts* builder = BoardBuilder(map)) builder->EndVictoryCamera();
}

void GameManage::ClearEnemyAI() {
  if (EnemyAI* ai = SpData::GetInstance().GetEnemyAI()) ai->clear();
}

void GameManage::initUI() {
  for (engine::GameObject* panel :
       {losedir, backgroundwin, backgroundlose, playBtn, rePlayBtn, levelbackBtn, nextBtn, gameOver, youwon, endBtn, takeall})
    SetShown(panel, false);
  scene().events().Publish(BossStageEnded{});
  SetText(levelText, "关卡: " + std::to_string(GameData::GetInstance().nowlevel));
}

void GameManage::Replay() { initMap(); }

void GameManage::ReduceDif() {
  // A replay asked for while the closing camera runs takes its place, also when the
  // difficulty offer comes first.
  EndVictoryCamera();
  // An endless layer played again is the lost layer's path: same layer, same map, the panel.
  if (GameData::GetInstance().gamemode == 2 && endless) {
    SetShown(endless, true);
    scene().events().Publish(EndlessWanted{EndlessWanted::What::Lose});
    return;
  }
  losenum += 1;
  if (losenum < 2) {
    initMap();
    return;
  }
  SetShown(losedir, true);
  losenum = 0;
}

void GameManage::IsReduceDif(bool on_off) {
  if (on_off) GameData::GetInstance().difnum += 1;
  initMap();
}

void GameManage::PanelEntrance(engine::GameObject* panel) {
  if (!panel) return;
  panel->SetActive(true);
  panel->SetLocalScale({0, 0, 0});
  scene().tweens().ScaleTo(*panel, panelscale, kEntranceSeconds);
}

void GameManage::GameOver() {
  switch (GameData::GetInstance().gamemode) {
    case 1:
    case 3:
    case 5:  // a lost scuffle offers the replay as the campaign and the exam do
      PanelEntrance(backgroundlose);
      SetShown(gameOver, true);
      SetShown(rePlayBtn, true);
      SetShown(levelbackBtn, true);
      break;
    case 2:
      SetShown(endless, true);
      scene().events().Publish(EndlessWanted{EndlessWanted::What::Lose});
      break;
    case 4:
      ShowBossDamage();
      break;
    default:
      break;
  }
}

void GameManage::ShowBossDamage() {
  PanelEntrance(backgroundlose);
  SetShown(damagedir, true);
  SetText(bossdamagenum, std::to_string(BossData::GetInstance().nowleveldamage));
}

void GameManage::OfferButtons(engine::GameObject* first, engine::GameObject* second) {
  // Campaign wins go by the skill trial, which hands the buttons on to the quiz; the
  // other modes go straight to the quiz. Whoever takes them shows them when done.
  engine::EventHub& events = scene().events();
  if (GameData::GetInstance().gamemode == 1 && events.Publish(TrialOffered{first, second}).taken) return;
  if (events.Publish(QuizWanted{first, second}).taken) return;
  SetShown(first, true);
  SetShown(second, true);
}

void GameManage::showNextLevel() {
  GameData& data = GameData::GetInstance();
  PlayerData& player = PlayerData::GetInstance();
  const int mode = data.gamemode;
  if (mode < 1 || mode > 5 || mode == 4) {
    ShowBossDamage();
    return;
  }
  PanelEntrance(backgroundwin);
  SetShown(youwon, true);
  SetText(battlestats, BattleStatsText(data.tally));
  switch (mode) {
    case 1: {
      const int won = data.nowlevel;
      AnalyticsHelp::GetInstance().ReportLevelWon(won);
      if (won < player.GetMaxUnlocklevel()) {
        data.nowlevel = won + 1;
        if (player.getLevelInfo() < won + 1) player.setLevelInfo(won + 1);
        OfferButtons(nextBtn, endBtn);
      } else {
        // The last playable level: progress stays at the end of the block.
        OfferButtons(endBtn, endBtn);
      }
      break;
    }
    case 2:
      SetShown(endBtn, true);
      break;
    case 3:
    case 5:
      if (data.nowlevel < kLastModeLevel) {
        data.nowlevel += 1;
        if (mode == 3) {
          const int subject = data.mainsubnum;
          player.SetSubjectLevelNum(subject, player.GetSubjectLevelNum(subject) + 1);
        }
        if (mode == 5) {
          ScuffleData& scuffle = ScuffleData::GetInstance();
          scuffle.SetScuffleLevel(scuffle.scufflenum, scuffle.GetScuffleLevel(scuffle.scufflenum) + 1);
        }
        OfferButtons(nextBtn, nextBtn);
      } else {
        SetShown(endBtn, true);
      }
      break;
    default:
      break;
  }
}

void GameManage::ReturnBossDir() {
  SetShown(bossdir, true);
  scene().events().Publish(BossScreenWanted{BossScreenWanted::What::FightOver});
  SetShown(damagedir, false);
}

void GameManage::ReturnChoose() {
  cleanMap();
  initUI();
  ClearEnemyAI();
  switch (GameData::GetInstance().gamemode) {
    case 1:
      if (!chooselist) break;
      SetShown(chooselist, true);
      SetShown(chooselist->parent(), true);
      if (auto* levels = chooselist->GetComponent<ChooseLevel>()) levels->StartChange();
      return;
    case 2:
      if (!endless) break;
      SetShown(endless, true);
      scene().events().Publish(EndlessWanted{EndlessWanted::What::Win});
      return;
    case 3:
      if (!subchooselist) break;
      SetShown(subchooselist, true);
      SetShown(subchooselist->parent(), true);
      scene().events().Publish(ExamListWanted{});
      return;
    case 4:
      if (!scene().events().Publish(BossScreenWanted{BossScreenWanted::What::Return}).taken) break;
      SetShown(bossdir, true);
      return;
    case 5:
      if (scene().events().Publish(ScuffleScreenWanted{}).taken) return;
      break;
    default:
      // Any other mode goes back to the mode menu; never to the exam list, whose entries
      // would build the wrong mode's map.
      break;
  }
  // A mode whose own screen is not there yet goes back to the mode menu.
  scene().events().Publish(CanvasWanted{CanvasWanted::What::ModeMenu});
}

