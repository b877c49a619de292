#pragma once
// What the behaviours a fort carries may change in the fort's own rules and in the soldiers
// it sends or receives. A behaviour subscribes on the fort's `hooks` when it is attached;
// the fort and the soldiers publish, and read back what the behaviours set.

namespace engine {
class GameObject;
}

// Growth: a behaviour may replace the main fort's growth with a speed of its own.
struct SharedGrowth {
  bool shared = false;
  float speed = 0;
};

// Arrival: soldiers of the fort's own camp bring `amount` troops.
struct ReinforcementArrives {
  int amount;
};

// Spawn, on the target: a soldier of another camp is about to set off against this fort.
struct SoldierSetsOffAgainst {
  const engine::GameObject* sender;
  bool stopped = false;  // it does not set off
};

// Spawn, on the sender: a soldier is about to set off with `damage` towards `target`.
struct SoldierSetsOff {
  const engine::GameObject* target;
  int damage;
  bool arrivesAtOnce = false;  // it stands on the target at once
};

// Dispatch: the release rate of soldiers towards `target`.
struct DispatchRate {
  const engine::GameObject* target;
  float rate;
};

// Movement: the fort's soldiers fly straight over walls.
struct SoldierFlight {
  bool straight = false;
};
