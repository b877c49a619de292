#pragma once
// The one place orders are carried out. The player's orders wait here until their source
// fort's turn in the frame (where the fort's own input would have given them), so an order
// fed from a record is carried out at the same point as one given by the pointer. A sink
// sees every order of the player as it is given, for the battle's record.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "units/orders.h"

namespace engine {
class GameObject;
}

class OrderDispatcher : public engine::Component {
 public:
  using Sink = std::function<void(const Order&)>;
  // The dispatcher of the board an object stands on (the nearest ancestor carrying one).
  static OrderDispatcher* Of(const engine::GameObject& object);

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  // A player's order: recorded, then carried out when its source fort takes its turn.
  void Give(const Order& order);
  // Carries out the waiting orders of this fort of the player, in the order given.
  void CarryOutFor(engine::GameObject& fort);
  // Orders whose source was not the player's fort in their frame came to nothing.
  void Update(float dt) override;

 private:
  struct Waiting {
    Order order;
    unsigned long long frame;
  };
  std::vector<Waiting> waiting_;
  Sink sink_;
};

// Carries out one order at once: a Send of the player starts the
// sending of its fort (or leaves an earlier one untouched when there is no route), a Stop
// ends it; an enemy order starts the AI's sending. False when the order cannot act (no such
// fort, not the giver's fort, a target the order may not aim at).
bool CarryOutPlayerOrder(const Order& order);
bool CarryOutEnemyOrder(const Order& order);
// The fort or ground tile standing on a node, nullptr when none.
engine::GameObject* ObjectAtNode(int node);
