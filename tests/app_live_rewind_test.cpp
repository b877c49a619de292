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
#include "data/sp_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/tween.h"
#include "engine/visual.h"
#include "scene/game_progress.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "skills/skill_trial.h"
#include "units/enemy_ai.h"

namespace {

const std::string kData = XUEBA_ASSETS_DATA_DIR;

// The game as the window runs it, headless: start screen, menus, a battle, a recorder.
class WindowLikeGame {
 public:
  // `trialsTaken` 0: the level-3 skill trial is offered first.
  explicit WindowLikeGame(int trialsTaken = 1, int rewindsPerBattle = LiveBattleRecorder::kRewindsPerBattle)
      : services_(kData, 5) {
    progress_.player.setLevelInfo(3);  // no explanation opens over the battle
    services_.store.Set("SkillTrialNum", trialsTaken);
    BuildGameScene(scene_);
    active_ = std::make_unique<engine::SceneActivation>(scene_);
    recorder_ = std::make_unique<LiveBattleRecorder>(
        scene_, [this](const BattleRecord& r) { decided_ = r; }, rewindsPerBattle);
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
  g.progress_.funnel.SetNewPeoplePoint(1);  // a new player's first battle is reported when it starts
  ASSERT_TRUE(g.Play());
  for (int frame = 0; frame < 600 && !g.recorder_->recording(); ++frame) g.loop_.Step();
  ASSERT_TRUE(g.recorder_->recording());
  g.PlayFrames(60 * 30);  // 30 s of battle: the record stands at frame 1800
  const BattleRecord& before = *g.recorder_->record();
  ASSERT_FALSE(before.checks.empty());
  const BattleRecord::Check then = before.checks[before.checks.size() - 11];  // the check of frame 1200
  ASSERT_EQ(then.frame, 1200u);
  const size_t ordersBefore = before.steps.size();
  // The board built again is the same battle, not a new one: analytics hear only the rewind.
  engine::RecordingAnalytics heard;
  engine::Services listening = engine::Services::Get();
  listening.analytics = &heard;
  const engine::Services previous = engine::Services::Install(listening);
  ASSERT_TRUE(g.recorder_->Rewind());
  engine::Services::Install(previous);
  ASSERT_EQ(heard.events.size(), 1u);
  EXPECT_EQ(heard.events[0].id, "rewound");
  EXPECT_EQ(heard.events[0].value, "1");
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

TEST(LiveRewind, TheSettingSetsHowManyRewindsABattleAllows) {
  struct Case {
    int perBattle;
    int rewinds;  // that succeed, of five asked
  };
  for (const Case c : {Case{0, 0}, Case{LiveBattleRecorder::kNoRewindLimit, 5}}) {
    WindowLikeGame g(1, c.perBattle);
    g.scene_.playSpeed().offered = true;
    ASSERT_TRUE(g.Play());
    for (int frame = 0; frame < 600 && !g.recorder_->recording(); ++frame) g.loop_.Step();
    g.PlayFrames(60 * 12);
    g.loop_.Step();
    EXPECT_EQ(g.Shown("RewindButton"), c.rewinds > 0) << c.perBattle;
    int done = 0;
    for (int i = 0; i < 5; ++i) done += g.recorder_->Rewind() ? 1 : 0;
    EXPECT_EQ(done, c.rewinds) << c.perBattle;
    EXPECT_EQ(g.recorder_->rewinds(), c.rewinds);
  }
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

TEST(LiveRewind, ATrialBattleTakenBackKeepsItsLentSubjectAndItsOffer) {
  WindowLikeGame g(0);
  engine::GameObject* offer = g.scene_.FindDeep("trialmessage");
  for (int frame = 0; frame < 600 && (!offer->activeInHierarchy() || g.scene_.tweens().IsTweening(*offer)); ++frame)
    g.loop_.Step();
  ASSERT_EQ(PressButton(g.scene_, g.loop_, g.scene_.FindDeep("trialaccept"), "trialaccept"), "");
  ASSERT_TRUE(g.Play());
  for (int frame = 0; frame < 600 && !g.recorder_->recording(); ++frame) g.loop_.Step();
  g.PlayFrames(60 * 15);
  const SkillTrial& trial = *SpData::GetInstance().GetSkillTrial();
  ASSERT_EQ(trial.TrialSubject(), 1);
  // The main fort of the player's region bears the subject's name.
  auto chinese = [&g] {
    for (engine::GameObject* fort : g.scene_.FindDeep("Grounds")->children())
      if (engine::GameObject* name = fort->destroying() || fort->name() != "Fort" ? nullptr : fort->Find("NameText"))
        if (name->GetComponent<engine::Label>()->text == "语文") return true;
    return false;
  };
  ASSERT_TRUE(chinese()) << "the trial's board";
  ASSERT_TRUE(g.recorder_->Rewind());
  EXPECT_EQ(trial.TrialSubject(), 1) << "the won battle still offers to keep 语文";
  EXPECT_TRUE(chinese()) << "the player's region carries the lent subject again";
  g.PlayFrames(60 * 900);
  ASSERT_TRUE(g.decided_);
  EXPECT_EQ(ReplayBattle(*g.decided_, kData).verdict, ReplayOutcome::Verdict::Same);
}

}  // namespace
