/*
 * Shows the stage number and text it is given, replacing the previous stage's, and hides the
 * display when a BossStageEnded event arrives.
 */
#include "modes/boss_level_message.h"

#include "board/boss_board_events.h"
#include "engine/scene.h"
#include "flow/ui_helpers.h"

void BossLevelMessage::Awake() {
  ended_ = scene().events().Subscribe<BossStageEnded>([this](BossStageEnded&) { CloseBossMessage(); });
}

void BossLevelMessage::SetBossMessage(int num, const std::string& str) {
  SetShown(bossmessage, true);
  SetText(bossmessage, "当前BOSS：阶段" + std::to_string(num) + "\n" + str);
}

void BossLevelMessage::CloseBossMessage() { SetShown(bossmessage, false); }
