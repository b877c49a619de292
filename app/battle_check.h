#pragma once
// The check of a battle's state a record keeps every 60 frames: a hash of the camp and
// troops of every fort and tile in board order and of the soldiers alive per camp, and a
// readable summary per camp to say what differs.
#include <string>

namespace engine {
class Scene;
}

struct BattleCheck {
  std::string hash;   // 16 hex digits
  std::string camps;  // "forts/troops/soldiers" for "Fort", "Our", "Enemy1" to "Enemy3", ';' between
};

BattleCheck CheckBattle(engine::Scene& scene);
// What differs between two checks, for a person: "Our troops 45 here, 47 recorded", or
// the forts when the summaries agree.
std::string CheckDifference(const BattleCheck& here, const BattleCheck& recorded);
