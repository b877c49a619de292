#pragma once
// The battle trace: one JSON line per battle event (soldiers sent, arrivals, camp changes,
// AI orders, the end), for debugging, replays and balance work. Off unless a sink is set.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/singleton.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class BattleTrace : public engine::Singleton<BattleTrace> {
 public:
  using Sink = std::function<void(const std::string& line)>;
  // One field of an event: its key and its value already written as JSON.
  using Field = std::pair<std::string_view, std::string>;
  static std::string Num(long long value) { return std::to_string(value); }

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  bool on() const { return static_cast<bool>(sink_); }
  // {"frame":F,"kind":"...",<fields>}
  void Record(unsigned long long frame, std::string_view kind, const std::vector<Field>& fields);
  // While held, events wait; an event recorded with `first` goes before the waiting ones,
  // so an arrival is written before the camp change and battle end it caused.
  void Hold() { ++hold_; }
  void Release();
  void RecordFirst(unsigned long long frame, std::string_view kind, const std::vector<Field>& fields);

 private:
  std::string Line(unsigned long long frame, std::string_view kind, const std::vector<Field>& fields) const;
  Sink sink_;
  int hold_ = 0;
  std::vector<std::string> held_;
};

// The events the units report.
void TraceSent(engine::Scene& scene, const engine::GameObject& source, const engine::GameObject* target, int count);
void TraceArrival(engine::Scene& scene, const engine::GameObject& fort, const std::string& soldierCamp,
                  const std::string& campBefore, int troopsBefore, int troopsAfter);
void TraceOrder(engine::Scene& scene, int camp, int from, int to, int count);
void TraceEnd(engine::Scene& scene, std::string_view result);
