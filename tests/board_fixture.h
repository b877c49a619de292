#pragma once
// A board built from a small map through the real scene and frame loop, for scenario
// tests: a fresh battle and progress, fake services over a temporary data folder, the game scene.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/map_scripts.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/scuffle_data.h"
#include "engine/camera.h"
#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "scene/game_scene.h"
#include "fresh_state.h"
#include "temp_folder.h"

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(XUEBA_FIXTURES_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct BoardOptions {
  int mode = 1;   // game mode: 1 campaign ... 5 scuffle
  int level = 1;  // map number
  uint64_t seed = 1;
  int mainsubnum = 1;  // exam subject, also names the exam folder
  int scufflenum = 1;  // scuffle scene, also names the scuffle folder
  int boss = 1;        // in a boss fight, the boss whose stages its fort carries
};


class Board {
 public:
  using Options = BoardOptions;

  // Builds the map completely (frames run until the last row is done).
  static Board FromFixture(const std::string& file, Options options = {}) { return FromText(ReadFixture(file), options); }
  static Board FromText(const std::string& mapText, Options options = {}) {
    Board board = Prepare(mapText, options);
    board.FinishBuild();
    return board;
  }
  // Asks the map builder for the map and runs no frame yet.
  static Board Prepare(const std::string& mapText, Options options = {}) {
    Board board(options);
    board.WriteMap(mapText);
    board.map().DelayInt();
    return board;
  }

  Board(Board&&) = default;
  Board& operator=(Board&&) = default;
  ~Board() {
    active_.reset();
    scene_.reset();
  }

  // Replaces the map file the next build reads.
  void WriteMap(const std::string& mapText) {
    const std::string path = *folder_ / LocalData::TablePath("map", options_.level);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteBytes(path, mapText);
  }

  engine::Scene& scene() { return *scene_; }
  engine::FrameLoop& loop() { return *loop_; }
  engine::FakeServices& services() { return *services_; }
  MapScripts& map() { return *scene_->Find("Map")->GetComponent<MapScripts>(); }
  engine::GameObject& grounds() { return *scene_->Find("Map/Grounds"); }

  void RunSeconds(double seconds, float dt = engine::kFrameStep) { loop_->RunSeconds(seconds, dt); }
  void RunFrames(int frames, float dt = engine::kFrameStep) { loop_->RunFrames(frames, dt); }
  // Frames until the board is finished and one more, in which the forts of the last
  // row start; a refused build runs none.
  void FinishBuild() {
    if (!map().startup) return;
    for (int frame = 0; map().startup && frame < 100000; ++frame) loop_->Step();
    loop_->Step();
  }

  // Main forts (objects named "Fort") of a camp, in build order.
  std::vector<engine::GameObject*> Forts(const std::string& tag) { return Objects("Fort", tag); }
  std::vector<engine::GameObject*> Tiles(const std::string& tag) { return Objects("Ground", tag); }
  engine::GameObject& Fort(const std::string& tag, size_t index = 0) { return *Forts(tag).at(index); }
  static NumChange& Troops(engine::GameObject& object) { return *object.GetComponent<NumChange>(); }
  // A soldier of `camp` reaching `fort` with `strength` troops.
  void Arrive(const std::string& camp, engine::GameObject& fort, int strength) {
    engine::GameObject& soldier = scene_->CreateObject("Soldier", &Fort(camp));
    soldier.set_tag(camp);
    Troops(fort).SoidCome(camp, soldier, strength);
    scene_->DestroyImmediate(soldier);
  }

  // Where the middle of an object shows on screen, as a player aims at it.
  engine::Vec2 Screen(const engine::GameObject& object) {
    const engine::Vec3 p = scene_->mainCamera()->WorldToScreenPoint(object.position() + engine::Vec3{0, 0.5f, 0});
    return {p.x, p.y};
  }
  // The pointer held (or not) at a screen point for some frames.
  void Pointer(bool down, engine::Vec2 at, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      scene_->input().SetPointer(down, at);
      loop_->Step();
    }
  }

 private:
  explicit Board(const Options& options) : options_(options) {
    folder_ = std::make_unique<TempFolder>();
    services_ = std::make_unique<engine::FakeServices>(folder_->path(), options.seed);
    progress_ = std::make_unique<FreshProgress>();
    auto battle = std::make_unique<Battle>();  // the level and mode the board is built for
    battle->gameData.gamemode = options.mode;
    battle->gameData.nowlevel = options.level;
    battle->gameData.mainsubnum = options.mainsubnum;
    battle->scuffle.scufflenum = options.scufflenum;
    battle->boss.nowchosseboss = options.boss;
    const std::string names = std::string(XUEBA_ASSETS_DATA_DIR) + "/name.csv";
    if (std::filesystem::exists(names)) std::filesystem::copy_file(names, *folder_ / "name.csv");
    const std::string equip = std::string(XUEBA_ASSETS_DATA_DIR) + "/equipattr.csv";
    if (std::filesystem::exists(equip)) std::filesystem::copy_file(equip, *folder_ / "equipattr.csv");
    scene_ = std::make_unique<engine::Scene>();
    scene_->SetState(std::move(battle));
    loop_ = std::make_unique<engine::FrameLoop>(*scene_);
    BuildGameScene(*scene_);
    active_ = std::make_unique<engine::SceneActivation>(*scene_);  // the test acts between frames
    map().SetRandName();
  }

  std::vector<engine::GameObject*> Objects(const std::string& name, const std::string& tag) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* object : grounds().children())
      if (object->name().find(name) != std::string::npos && object->tag() == tag && !object->destroying())
        found.push_back(object);
    return found;
  }

  Options options_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<engine::FakeServices> services_;
  std::unique_ptr<FreshProgress> progress_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
  std::unique_ptr<engine::SceneActivation> active_;
};
