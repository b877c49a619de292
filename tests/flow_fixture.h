#pragma once
// The game's whole scene over fake services and the shipped data, for the menu and
// battle-flow tests: buttons are pressed only when a player could press them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/map_scripts.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "flow/choose_level.h"
#include "flow/game_manage.h"
#include "flow/game_mode.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "skills/skill_trial.h"
#include "fresh_state.h"

class FlowGame {
 public:
  // The store is filled before anything reads it; StartUp() runs the program's start-up.
  explicit FlowGame(std::string dataRoot = XUEBA_ASSETS_DATA_DIR) : services_(std::move(dataRoot)) {
    scene_ = std::make_unique<engine::Scene>();
    loop_ = std::make_unique<engine::FrameLoop>(*scene_);
    BuildGameScene(*scene_);
    active_ = std::make_unique<engine::SceneActivation>(*scene_);  // the test acts between frames
  }
  ~FlowGame() {
    loop_.reset();
    active_.reset();
    scene_.reset();
  }

  void StartUp() { StartGameScene(*scene_); }
  engine::Scene& scene() { return *scene_; }
  engine::FrameLoop& loop() { return *loop_; }
  engine::FakeServices& services() { return services_; }
  engine::MemoryKvStore& store() { return services_.store; }
  GameManage& game() { return *SpData::GetInstance().GetGameManage(); }
  GameMode& menu() { return *SpData::GetInstance().gamemodesp; }
  ChooseLevel& levels() { return *game().chooselist->GetComponent<ChooseLevel>(); }
  MapScripts& map() { return *scene_->Find("Map")->GetComponent<MapScripts>(); }
  GameData& data() { return GameData::GetInstance(); }

  // By name, or by a path "a/b/c" of names each found below the one before.
  engine::GameObject* Find(const std::string& name) {
    engine::GameObject* found = nullptr;
    for (size_t start = 0; start <= name.size();) {
      const size_t slash = std::min(name.find('/', start), name.size());
      const std::string part = name.substr(start, slash - start);
      found = found ? found->FindDeep(part) : scene_->FindDeep(part);
      if (!found) return nullptr;
      start = slash + 1;
    }
    return found;
  }
  // Shown on screen: the object and all its parents are active.
  bool Shown(const std::string& name) {
    engine::GameObject* object = Find(name);
    return object && object->activeInHierarchy();
  }
  // Presses a button as a player would: only when it is on screen and pressable.
  ::testing::AssertionResult Press(engine::GameObject* object) {
    if (!object) return ::testing::AssertionFailure() << "no such button";
    if (!object->activeInHierarchy()) return ::testing::AssertionFailure() << object->name() << " is hidden";
    auto* button = object->GetComponent<engine::Button>();
    if (!button) return ::testing::AssertionFailure() << object->name() << " is no button";
    if (!button->interactable) return ::testing::AssertionFailure() << object->name() << " is not pressable";
    button->Click();
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Press(const std::string& name) { return Press(Find(name)); }
  // A list entry by its number under a list object.
  engine::GameObject* Entry(const std::string& list, int number) {
    engine::GameObject* holder = Find(list);
    if (!holder) return nullptr;
    for (engine::GameObject* entry : holder->children())
      if (!entry->destroying() && entry->name() == std::to_string(number)) return entry;
    return nullptr;
  }
  size_t LiveEntries(const std::string& list) {
    size_t count = 0;
    for (engine::GameObject* entry : Find(list)->children()) count += entry->destroying() ? 0 : 1;
    return count;
  }
  // Every main fort of the losing side falls to a strike, so the battle ends as a
  // capture ends it.
  void EndBattle(bool won) {
    const std::string loser = won ? "Enemy" : "Our";
    for (engine::GameObject* fort : Find("Grounds")->children()) {
      if (fort->destroying() || fort->name() != "Fort" || fort->tag().rfind(loser, 0) != 0) continue;
      auto* troops = fort->GetComponent<NumChange>();
      troops->CheatCome(won ? "Our" : "Enemy1", troops->GetNum() + 1);
    }
  }
  // The start screen's play button, and the first level's explanation closed if it opens:
  // the battle behind them goes on.
  void Play() {
    EXPECT_TRUE(Press("playBtn"));
    if (Shown("guideshow")) {
      EXPECT_TRUE(Press(Find("guideshow")->Find("Close")));
    }
  }
  // A player whose campaign progress is `progress` past the start screen, in the battle
  // of that level.
  void PlayAt(int progress) {
    store().Set("levelInfo", progress);
    StartUp();
    FinishBuild();
    Play();
  }
  // Whether the topmost interface element at the middle of the screen belongs to `panel`.
  bool OnTop(const std::string& panel) {
    const engine::ScreenSize screen = scene_->screen();
    engine::GameObject* top = scene_->ui().ElementAt({static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2});
    return top && top->IsChildOf(*Find(panel));
  }
  // A level of chapter 1 chosen through the menus as a player would, its board built.
  void PickLevel(int level) {
    EXPECT_TRUE(Press("modebtn"));
    EXPECT_TRUE(Press("campaignbtn"));
    EXPECT_TRUE(Press(Entry("chapterlist", 1)));
    EXPECT_TRUE(Press(Entry("levellist", level)));
    FinishBuild();
  }
  // The quiz after a victory, answered with answer 1 and its plain reward taken: the
  // result panel's buttons (or a gift's panel) follow the coin's flight.
  void TakeQuiz() {
    if (!Shown("questioninterface")) return;
    EXPECT_TRUE(Press("choose1"));
    loop_->RunSeconds(1.1);
    EXPECT_TRUE(Press("noshowadbtn"));
    loop_->RunSeconds(0.6);
  }
  // The troops of every fort and ground tile, in board order.
  std::vector<int> Troops() {
    std::vector<int> troops;
    for (engine::GameObject* fort : Find("Grounds")->children())
      if (auto* n = fort->destroying() ? nullptr : fort->GetComponent<NumChange>()) troops.push_back(n->GetNum());
    return troops;
  }
  // A skill trial offered before the board: its answer once the offer shows.
  void AnswerTrial(const std::string& button) {
    SkillTrial* trial = SpData::GetInstance().GetSkillTrial();
    if (!trial || !trial->OfferPending()) return;
    for (int frame = 0; !Shown(button) && frame < 600; ++frame) loop_->Step();
    EXPECT_TRUE(Press(button));
  }
  // Runs frames until the board is built (and one more); a trial offered first is declined.
  void FinishBuild() {
    AnswerTrial("trialdecline");
    for (int frame = 0; map().startup && frame < 100000; ++frame) loop_->Step();
    loop_->Step();
  }

 private:
  engine::FakeServices services_;
  FreshProgress progress_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
  std::unique_ptr<engine::SceneActivation> active_;
};
