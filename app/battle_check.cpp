/*
 * Reduces the board under the enemy AI's object to a hash and a text of totals per camp, and names
 * the first difference between two such results. CheckBattle has Walk gather both in one pass;
 * CheckDifference works from the texts and quotes the hashes when those agree. The order in which
 * values enter the hash is part of the result, so changing it makes checks recorded before
 * disagree.
 */
#include "app/battle_check.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <vector>

#include "app/fnv_hash.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/battle_rules.h"
#include "units/enemy_ai.h"
#include "units/soldier.h"

namespace {

constexpr int kCamps = 5;
struct Camp {
  int forts = 0, troops = 0, soldiers = 0;
};

// Goes depth first and adds a fort before its children. A child that is no longer alive is skipped
// with everything below it.
void Walk(const engine::GameObject& object, FnvHash& hash, std::array<Camp, kCamps>& camps) {
  for (engine::GameObject* child : object.children()) {
    if (!*child->liveness()) continue;
    const int camp = GameData::GetTagNum(child->tag());
    // A camp number out of range counts under camp 0 in the totals, while the hash takes a fort's
    // number as it came.
    const size_t at = static_cast<size_t>(camp >= 0 && camp < kCamps ? camp : 0);
    if (const NumChange* fort = child->GetComponent<NumChange>()) {
      hash.Add(fort->node);
      hash.Add(camp);
      hash.Add(fort->GetNum());
      ++camps[at].forts;
      camps[at].troops += fort->GetNum();
    }
    if (child->GetComponent<Soldier>()) ++camps[at].soldiers;
    Walk(*child, hash, camps);
  }
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ';');) parts.push_back(part);
  return parts;
}

}  // namespace

BattleCheck CheckBattle(engine::Scene& scene) {
  FnvHash hash;
  std::array<Camp, kCamps> camps{};
  if (const EnemyAI* ai = scene.root().GetComponentInChildren<EnemyAI>()) Walk(ai->gameObject(), hash, camps);
  std::string summary;
  for (size_t c = 0; c < camps.size(); ++c) {
    // Soldiers enter the hash as a total per camp, so where they stand does not affect it.
    hash.Add(camps[c].soldiers);
    if (c) summary += ';';
    summary += std::to_string(camps[c].forts) + "/" + std::to_string(camps[c].troops) + "/" +
               std::to_string(camps[c].soldiers);
  }
  return {hash.Hex(), summary};
}

std::string CheckDifference(const BattleCheck& here, const BattleCheck& recorded) {
  const std::vector<std::string> a = Split(here.camps), b = Split(recorded.camps);
  static const char* kWhat[] = {"forts", "troops", "soldiers"};
  for (size_t c = 0; c < a.size() && c < b.size(); ++c) {
    if (a[c] == b[c]) continue;
    // Figures that cannot be read stay 0. For "2/45/3" against "2/47/3" the forts agree and the
    // troops are reported.
    int mine[3] = {}, theirs[3] = {};
    std::sscanf(a[c].c_str(), "%d/%d/%d", &mine[0], &mine[1], &mine[2]);
    std::sscanf(b[c].c_str(), "%d/%d/%d", &theirs[0], &theirs[1], &theirs[2]);
    for (int k = 0; k < 3; ++k)
      if (mine[k] != theirs[k])
        return CampTag(static_cast<int>(c)) + " " + kWhat[k] + " " + std::to_string(mine[k]) + " here, " +
               std::to_string(theirs[k]) + " recorded";
  }
  if (a.size() != b.size()) return "camps " + here.camps + " here, " + recorded.camps + " recorded";
  return "the camps' totals agree but a fort's camp or troops differ (hash " + here.hash + " here, " +
         recorded.hash + " recorded)";
}
