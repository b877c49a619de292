// Taking a battle back ten seconds in a scene that plays menus and battles as the window
// does: the board is built again and played up to ten seconds before, exactly as it stood
// then; the battle goes on from there and its record still replays; three rewinds a battle.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/battle_check.h"
#include "app/battle_replay.h"
#include "app/bot.h"
#include "app/button_press.h"
#include "app/device_services.h"
#include "app/live_battle_recorder.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "scene/game_progress.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "units/enemy_ai.h"

namespace {

const std::string kData = XUEBA_ASSETS_DATA_DIR;

// The game as the window runs it, headless: start screen, menus, a battle, a recorder.
class WindowLikeGame {
 public:
  WindowLikeGame() : services_(kData, 5) {
    progress_.player.setLevelInfo(3);  // no explanation opens over the battle
    BuildGameScene(scene_);
    active_ = std::make_unique<engine::SceneActivation>(scene_);
    recorder_ = std::make_unique<LiveBattleRecorder>(scene_, [this](const BattleRecord& r) { decided_ = r; });
    loop_.SetAfterStep([this] { recorder_->AfterFrame(); });
    StartGameScene(scene_);
  }
  ~WindowLikeGame() { recorder_.reset(); }

  bool Play() {
    for (int frame = 0; frame < 600 && !Shown("playBtn"); ++frame) loop_.Step();
    return PressButton(scene_, loop_, scene_.FindDeep("playBtn"), "playBtn").empty();
  }
  bool Shown(const char* name) {
    engine::GameObject* object = scene_.FindDeep(name);
    return object && object->activeInHierarchy();
  }
  void PlayFrames(int frames) {
    for (int i = 0; i < frames && !decided_; ++i) {
      bot_.BeforeFrame();
      loop_.Step();
    }
  }
  uint64_t BattleFrame() const { return scene_.frameCount() - first_; }
  void NoteFirstFrame() { first_ = scene_.frameCount() - 1; }

  engine::FakeServices services_;
  GameProgress progress_;
  ProgressScope progressActive_{progress_};
  DeviceServices device_;
  engine::Scene scene_;
  engine::FrameLoop loop_{scene_};
  std::unique_ptr<engine::SceneActivation> active_;
  std::unique_ptr<LiveBattleRecorder> recorder_;
  Bot bot_{Bot::Kind::Greedy, scene_};
  std::optional<BattleRecord> decided_;
  uint64_t first_ = 0;
};

TEST(LiveRewind, TheBattleGoesBackTenSecondsExactlyAndStillReplaysToItsEnd) {
  WindowLikeGame g;
  ASSERT_TRUE(g.Play());
  for (int frame = 0; frame < 600 && !g.recorder_->recording(); ++frame) g.loop_.Step();
  ASSERT_TRUE(g.recorder_->recording());
  g.PlayFrames(60 * 30);  // 30 s of battle: the record stands at frame 1800
  const BattleRecord& before = *g.recorder_->record();
  ASSERT_FALSE(before.checks.empty());
  const BattleRecord::Check then = before.checks[before.checks.size() - 11];  // the check of frame 1200
  ASSERT_EQ(then.frame, 1200u);
  const size_t ordersBefore = before.steps.size();
  ASSERT_TRUE(g.recorder_->Rewind());
  EXPECT_EQ(CheckBattle(g.scene_).hash, then.hash) << "the board as it stood ten seconds before";
  const BattleRecord& after = *g.recorder_->record();
  EXPECT_EQ(after.checks.back().frame, 1200u);
  EXPECT_LE(after.steps.size(), ordersBefore);
  for (const BattleRecord::Step& step : after.steps) EXPECT_LT(step.frame, 1200u);
  EXPECT_EQ(GameData::GetInstance().tally.rewinds, 1);
  // Two more, then no more in this battle.
  EXPECT_TRUE(g.recorder_->Rewind());
  EXPECT_TRUE(g.recorder_->Rewind());
  EXPECT_FALSE(g.recorder_->Rewind());
  EXPECT_EQ(g.scene_.playSpeed().rewindsLeft, 0);
  // The bot plays on to the end; the record holds the battle as it was played in the end.
  g.PlayFrames(60 * 900);
  ASSERT_TRUE(g.decided_);
  const ReplayOutcome outcome = ReplayBattle(*g.decided_, kData);
  EXPECT_EQ(outcome.verdict, ReplayOutcome::Verdict::Same) << outcome.message;
}

TEST(LiveRewind, TheRewindButtonAsksThroughThePaceAndIsNotRecorded) {
  WindowLikeGame g;
  g.scene_.playSpeed().offered = true;  // a window's controls
  ASSERT_TRUE(g.Play());
  for (int frame = 0; frame < 600 && !g.recorder_->recording(); ++frame) g.loop_.Step();
  g.PlayFrames(60 * 12);
  g.loop_.Step();
  ASSERT_TRUE(g.Shown("RewindButton"));
  EXPECT_EQ(g.scene_.playSpeed().rewindsLeft, 3);
  const size_t steps = g.recorder_->record()->steps.size();
  ASSERT_EQ(PressButton(g.scene_, g.loop_, g.scene_.FindDeep("RewindButton"), "RewindButton"), "");
  EXPECT_EQ(g.recorder_->rewinds(), 1);
  EXPECT_FALSE(g.scene_.playSpeed().rewindAsked);
  EXPECT_LE(g.recorder_->record()->steps.size(), steps) << "the press itself is not a step of the battle";
  for (const BattleRecord::Step& step : g.recorder_->record()->steps) EXPECT_TRUE(step.order || step.click.empty());
  // Asked between frames as the window asks, the battle is still the one its record replays.
  g.PlayFrames(60 * 900);
  ASSERT_TRUE(g.decided_);
  const ReplayOutcome outcome = ReplayBattle(*g.decided_, kData);
  EXPECT_EQ(outcome.verdict, ReplayOutcome::Verdict::Same) << outcome.message;
}

}  // namespace
