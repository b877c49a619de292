/*
 * Turns battle events into one-line JSON and passes each to the sink, or queues it in held_ while
 * a hold is open. The Trace functions read nodes and tags off the objects they get, build the
 * fields and call Record or RecordFirst; without a sink they record nothing. Each Hold needs its
 * own Release, and the last one sends the queue in order.
 */
#include "units/battle_trace.h"

#include "engine/game_object.h"
#include "engine/json_text.h"
#include "engine/scene.h"
#include "units/battle_rules.h"

std::string BattleTrace::Line(unsigned long long frame, std::string_view kind, const std::vector<Field>& fields) const {
  std::string line = "{\"frame\":" + Num(static_cast<long long>(frame)) + ",\"kind\":" + engine::JsonString(kind);
  for (const auto& [key, value] : fields) {
    line += ",";
    line += engine::JsonString(key);
    line += ":";
    // The value goes in as it stands, so callers must pass finished JSON from Num or JsonString; a
    // bare string would break the line.
    line += value;
  }
  return line + "}";
}

void BattleTrace::Record(unsigned long long frame, std::string_view kind, const std::vector<Field>& fields) {
  if (!sink_) return;
  if (hold_ > 0)
    held_.push_back(Line(frame, kind, fields));
  else
    sink_(Line(frame, kind, fields));
}

// Each call inserts at the very front, so of two calls under a hold the later one is written
// first.
void BattleTrace::RecordFirst(unsigned long long frame, std::string_view kind, const std::vector<Field>& fields) {
  if (!sink_) return;
  if (hold_ > 0)
    held_.insert(held_.begin(), Line(frame, kind, fields));
  else
    sink_(Line(frame, kind, fields));
}

void BattleTrace::Release() {
  if (hold_ > 0) --hold_;
  if (hold_ > 0 || held_.empty()) return;
  std::vector<std::string> lines;
  // Swapping empties held_ before the sink runs, so a sink that records again cannot disturb the
  // list being walked.
  lines.swap(held_);
  if (sink_)
    for (const auto& line : lines) sink_(line);
}

namespace {
BattleTrace* Active() {
  auto& trace = BattleTrace::GetInstance();
  return trace.on() ? &trace : nullptr;
}
}  // namespace

void TraceSent(engine::Scene& scene, const engine::GameObject& source, const engine::GameObject* target, int count) {
  if (auto* t = Active())
    t->Record(scene.frameCount(), "sent",
              {{"from", BattleTrace::Num(NodeOf(source))},
               {"to", BattleTrace::Num(target ? NodeOf(*target) : -1)},
               {"camp", engine::JsonString(source.tag())},
               {"count", BattleTrace::Num(count)}});
}

void TraceArrival(engine::Scene& scene, const engine::GameObject& fort, const std::string& soldierCamp,
                  const std::string& campBefore, int troopsBefore, int troopsAfter) {
  auto* t = Active();
  if (!t) return;
  int node = NodeOf(fort);
  // The camp change is recorded before the arrival because the later front insert wins: under a
  // hold the queue then reads arrival, camp, and whatever waited before.
  if (fort.tag() != campBefore)
    t->RecordFirst(scene.frameCount(), "camp",
                   {{"node", BattleTrace::Num(node)},
                    {"from", engine::JsonString(campBefore)},
                    {"to", engine::JsonString(fort.tag())}});
  t->RecordFirst(scene.frameCount(), "arrival",
                 {{"node", BattleTrace::Num(node)},
                  {"soldier", engine::JsonString(soldierCamp)},
                  {"camp", engine::JsonString(campBefore)},
                  {"before", BattleTrace::Num(troopsBefore)},
                  {"after", BattleTrace::Num(troopsAfter)}});
}

void TraceOrder(engine::Scene& scene, int camp, int from, int to, int count) {
  if (auto* t = Active())
    t->Record(scene.frameCount(), "order",
              {{"camp", engine::JsonString(CampTag(camp))},
               {"from", BattleTrace::Num(from)},
               {"to", BattleTrace::Num(to)},
               {"count", BattleTrace::Num(count)}});
}

void TraceEnd(engine::Scene& scene, std::string_view result) {
  if (auto* t = Active()) t->Record(scene.frameCount(), "end", {{"result", engine::JsonString(result)}});
}
