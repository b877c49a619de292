#pragma once
// An order is a value: which fort sends where, or which fort stops. The player's input and
// the enemy AI both give them, one dispatcher carries them out, so a battle is its start
// plus its orders. Forts are named by their grid nodes (column * 100 + row).
#include <utility>
#include <vector>

struct Order {
  enum class Kind { Send, Stop };
  Kind kind = Kind::Send;
  int from = 0;                // the sending fort
  int to = 0;                  // the fort or ground tile aimed at (Send only)
  int soldiers = 0;            // enemy orders: soldiers to release; the player's run until troops run low
  std::vector<int> route;      // enemy orders: the route chosen; empty: the dispatcher finds one
  int share = 100;             // the player's: percent of the fort's troops to send (100, 50, 25)

  static Order Send(int from, int to, int share = 100) { return {Kind::Send, from, to, 0, {}, share}; }
  static Order Stop(int from) { return {Kind::Stop, from, 0, 0, {}, 100}; }
  static Order Enemy(int from, int to, int soldiers, std::vector<int> route) {
    return {Kind::Send, from, to, soldiers, std::move(route), 100};
  }
  bool operator==(const Order&) const = default;
};
