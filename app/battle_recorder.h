#pragma once
// Records the battle a runner plays: the start, the player's orders and clicks, a check
// every 60 frames, and, once told, the result.
#include <string>

#include "app/battle_record.h"
#include "app/battle_runner.h"

namespace engine {
class GameObject;
}

// The hash of the map and tables the current battle reads (call with its battle current).
std::string BattleDataHash(int level);
// A button's place in the scene tree: its child numbers from the root, '/' between; and
// the object at such a place, nullptr when there is none.
std::string PlaceInTree(const engine::GameObject& object);
engine::GameObject* AtPlace(engine::Scene& scene, const std::string& place);

class BattleRecorder {
 public:
  // Begins with the battle the runner has just begun (its board prepared, no frame run).
  BattleRecorder(BattleRunner& runner, const BattleOptions& options);
  // Goes on with a record begun by another runner, which has brought this one's battle to
  // the same point.
  BattleRecorder(BattleRunner& runner, BattleRecord continued);
  ~BattleRecorder();
  BattleRecorder(const BattleRecorder&) = delete;
  BattleRecorder& operator=(const BattleRecorder&) = delete;

  void Finish(BattleRunner::Result result, const std::string& resultLine);
  const BattleRecord& record() const { return record_; }

 private:
  void Listen();
  BattleRunner& runner_;
  BattleRecord record_;
};
