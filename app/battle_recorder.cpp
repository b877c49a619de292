/*
 * Fills a record while the runner plays. A constructor takes the header from the options and the
 * current services, or carries on a record already begun; then Listen hooks the order dispatcher,
 * the ui and the runner's after-frame call, which append to the one record_. Those hooks point
 * back at the recorder until its destructor clears them, so the runner has to outlive it.
 */
#include "app/battle_recorder.h"

#include <sstream>

#include "app/battle_check.h"
#include "app/fnv_hash.h"
#include "data/local_data.h"
#include "data/player_data.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "units/order_dispatcher.h"

std::string BattleDataHash(int level) {
  FnvHash hash;
  const LocalData& tables = LocalData::GetInstance();
  const std::string map = LocalData::TablePath("map", level);
  // Each path goes in ahead of its file's content, so the hash depends on which file was picked as
  // well as on what it holds.
  hash.Add(map);
  hash.Add(tables.LoadFile(map));
  for (std::string_view name : LocalData::kTables) {
    const std::string path = LocalData::TablePath(name, 0);
    hash.Add(path);
    hash.Add(tables.LoadFile(path));
  }
  return hash.Hex();
}

std::string PlaceInTree(const engine::GameObject& object) {
  std::string place;
  // Climbs to the root, putting each index in front: the third child of the root's first child
  // gives "0/2", the root itself an empty place.
  for (const engine::GameObject* o = &object; o->parent(); o = o->parent()) {
    const engine::GameObject* parent = o->parent();
    size_t index = 0;
    while (index < parent->childCount() && parent->GetChild(index) != o) ++index;
    place = std::to_string(index) + (place.empty() ? "" : "/") + place;
  }
  return place;
}

engine::GameObject* AtPlace(engine::Scene& scene, const std::string& place) {
  engine::GameObject* at = &scene.root();
  std::stringstream in(place);
  for (std::string part; at && std::getline(in, part, '/');) {
    // At most six characters keep std::stoul in range; an empty part, as in "0//2", names no
    // child.
    if (part.empty() || part.size() > 6) return nullptr;
    at = at->GetChild(std::stoul(part));
  }
  return at;
}

BattleRecorder::BattleRecorder(BattleRunner& runner, const BattleOptions& options) : runner_(runner) {
  BattleRunner::Active active(runner);
  BattleRecord::Header& h = record_.header;
  h.program = ProgramVersion();
  h.data = BattleDataHash(options.level);
  h.mode = options.mode;
  h.level = options.level;
  h.subject = options.subject;
  h.scene = options.scuffleScene;
  h.boss = options.boss;
  h.lineup = options.lineup;
  h.difficulty = PlayerData::GetInstance().GetDifSetting();
  h.seed = options.seed;
  h.maxSeconds = options.maxSeconds;
  h.progress = engine::Services::Get().store->All();
  Listen();
}

BattleRecorder::BattleRecorder(BattleRunner& runner, BattleRecord continued)
    : runner_(runner), record_(std::move(continued)) {
  BattleRunner::Active active(runner);
  Listen();
}

void BattleRecorder::Listen() {
  engine::Scene& scene = runner_.scene();
  // A step carries the scene's frame count at the moment it happens; RecordFeeder gives it back
  // before the frame where its own count is the same.
  if (auto* dispatcher = scene.root().GetComponentInChildren<OrderDispatcher>())
    dispatcher->SetSink([this, &scene](const Order& order) { record_.steps.push_back({scene.frameCount(), order, {}}); });
  scene.ui().SetClickSink([this, &scene](engine::Button& button) {
    record_.steps.push_back({scene.frameCount(), std::nullopt, PlaceInTree(button.gameObject())});
  });
  runner_.WatchFrames({}, [this, &scene] {
    if (scene.frameCount() % BattleRecord::kCheckEvery != 0) return;
    BattleCheck check = CheckBattle(scene);
    record_.checks.push_back({scene.frameCount(), check.hash, check.camps});
  });
}

BattleRecorder::~BattleRecorder() {
  BattleRunner::Active active(runner_);
  engine::Scene& scene = runner_.scene();
  if (auto* dispatcher = scene.root().GetComponentInChildren<OrderDispatcher>()) dispatcher->SetSink({});
  scene.ui().SetClickSink({});
  runner_.WatchFrames({}, {});
}

void BattleRecorder::Finish(BattleRunner::Result result, const std::string& resultLine) {
  record_.result = ResultName(result);
  record_.resultLine = resultLine;
}
