#pragma once
// The expert's eyes: turns what the screen shows into the look-ahead's board (the growth of
// each fort watched from its count between looks, each soldier's fort read from where it
// walks) and answers the sending the look-ahead finds best. Shared by the expert bot and
// the battle's hint.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "scene/board_sight.h"
#include "scene/expert_plan.h"

class ExpertEye {
 public:
  // Notes where the soldiers stand, a frame before the look that reads their way.
  void Glance(engine::Scene& scene);
  // Looks at `forts` (as seen now, `seconds` of battle after the last look) and answers the
  // best sending of them, by their places in `forts`.
  std::optional<PlanSend> Advise(engine::Scene& scene, const std::vector<SeenFort>& forts, double seconds);
  // Watches the counts of `forts`, seen `seconds` of battle after the last look.
  void Watch(const std::vector<SeenFort>& forts, double seconds);
  // The look-ahead's board of what is seen now (growth as watched so far).
  PlanBoard Board(const std::vector<SeenFort>& forts, const std::vector<SeenSoldier>& soldiers) const;

 private:
  struct Watched {
    std::string camp;
    int troops = 0;
    double growth = 0;
    bool known = false;  // growth has been watched at least once
    int still = 0;       // looks in a row the count stood still
    double limit = 1e9;  // where the count was seen to stop growing
  };

  std::map<const engine::GameObject*, Watched> watched_;
  std::vector<SeenSoldier> glance_;
};

// 0 neutral, 1 the player, 2 to 4 the opponents, from a camp tag.
int PlanCamp(const std::string& tag);
