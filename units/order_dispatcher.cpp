/*
 * Holds the player's orders until the fort they start from takes its turn. Give passes an order to
 * the sink, if one is set, and queues it with the current frame; CarryOutFor hands a fort its own
 * orders, and Update drops those left over. The two carry-out functions turn an order's nodes into
 * board objects and set up the source's OurSquar or EnemySquar. Enemy orders come straight from
 * EnemyAI without queueing.
 */
#include "units/order_dispatcher.h"

#include "board/node_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/battle_rules.h"
#include "units/enemy_squar.h"
#include "units/our_squar.h"
#include "units/squad_dispatch.h"

OrderDispatcher* OrderDispatcher::Of(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (auto* dispatcher = o->GetComponent<OrderDispatcher>()) return dispatcher;
  return nullptr;
}

void OrderDispatcher::Give(const Order& order) {
  if (sink_) sink_(order);
  waiting_.push_back({order, scene().frameCount()});
}

void OrderDispatcher::CarryOutFor(engine::GameObject& fort) {
  const int node = NodeOf(fort);
  // The fort's orders leave the queue before any is carried out, so the queue is not being walked
  // while they run. They keep the sequence in which they were given, so the last one prevails.
  std::vector<Order> mine;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->order.from == node) {
      mine.push_back(it->order);
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Order& order : mine) CarryOutPlayerOrder(order);
}

void OrderDispatcher::Update(float /*dt*/) {
  // While the battle stands still the forts take no turn: their orders wait for it.
  if (!BattleRunning()) return;
  const unsigned long long now = scene().frameCount();
  // An order given in frame 10 survives that frame's Update and is dropped by the one in frame 11
  // if no fort has taken it.
  std::erase_if(waiting_, [now](const Waiting& w) { return w.frame < now; });
}

engine::GameObject* ObjectAtNode(int node) {
  const NodeManager& grid = NodeManager::GetInstance();
  // Node 305 means x 3, y 5; a node outside the grid gives none instead of reaching GetCube.
  if (node < 0 || node / 100 >= grid.GetMaxX() || node % 100 >= grid.GetMaxY()) return nullptr;
  return grid.GetCube(node / 100, node % 100);
}

namespace {
// The player may aim at any other fort, and at a ground tile of another camp.
bool PlayerMayAim(const engine::GameObject& source, const engine::GameObject& target) {
  if (&target == &source) return false;
  if (NameHas(target, "Ground")) return target.tag() != source.tag();
  return NameHas(target, "Fort");
}
}  // namespace

bool CarryOutPlayerOrder(const Order& order) {
  engine::GameObject* source = ObjectAtNode(order.from);
  OurSquar* squad = source ? source->GetComponent<OurSquar>() : nullptr;
  if (!squad) return false;
  if (order.kind == Order::Kind::Stop) {
    // Only the flag is cleared; the path and target stay as they were.
    squad->OutSoldier = false;
    return true;
  }
  engine::GameObject* target = ObjectAtNode(order.to);
  if (!target || !PlayerMayAim(*source, *target)) return false;
  const bool ground = NameHas(*target, "Ground");
  squad->endNode = order.to;
  std::vector<int> route = OrderRoute(NodeOf(*source), order.to, ground ? 2 : 1);
  if (route.empty()) return false;  // an earlier sending goes on untouched
  squad->path = std::move(route);
  squad->OutSoldier = true;
  squad->clickNum = 2;
  squad->pathtarget = target->handle();
  // A redirected sending no longer attacks the tile it attacked before.
  squad->nowattground = ground ? target->handle() : engine::Handle<engine::GameObject>();
  squad->StartShare(order.share);
  // The lanes are worked out from the route, so the new path must already be in place.
  ChooseLanes(squad->path, squad->localPos1, squad->localPos2, squad->localPos3);
  squad->m_timer = 2;
  return true;
}

bool CarryOutEnemyOrder(const Order& order) {
  engine::GameObject* source = ObjectAtNode(order.from);
  EnemySquar* squad = source ? source->GetComponent<EnemySquar>() : nullptr;
  // An enemy order brings its own route, so none is searched here, and only the Send kind is
  // accepted.
  if (!squad || order.kind != Order::Kind::Send) return false;
  squad->SetAI(true, order.route, ObjectAtNode(order.to), order.soldiers);
  return true;
}
