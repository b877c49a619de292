#include "units/battle_trace.h"

#include <cstdio>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/battle_rules.h"

std::string BattleTrace::Text(std::string_view value) {
  std::string out = "\"";
  for (char c : value) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void BattleTrace::Record(unsigned long long frame, std::string_view kind, const std::vector<Field>& fields) {
  if (!sink_) return;
  std::string line = "{\"frame\":" + Num(static_cast<long long>(frame)) + ",\"kind\":" + Text(kind);
  for (const auto& [key, value] : fields) {
    line += ",";
    line += Text(key);
    line += ":";
    line += value;
  }
  sink_(line + "}");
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
               {"camp", BattleTrace::Text(source.tag())},
               {"count", BattleTrace::Num(count)}});
}

void TraceArrival(engine::Scene& scene, const engine::GameObject& fort, const std::string& soldierCamp,
                  const std::string& campBefore, int troopsBefore, int troopsAfter) {
  auto* t = Active();
  if (!t) return;
  int node = NodeOf(fort);
  t->Record(scene.frameCount(), "arrival",
            {{"node", BattleTrace::Num(node)},
             {"soldier", BattleTrace::Text(soldierCamp)},
             {"camp", BattleTrace::Text(campBefore)},
             {"before", BattleTrace::Num(troopsBefore)},
             {"after", BattleTrace::Num(troopsAfter)}});
  if (fort.tag() != campBefore)
    t->Record(scene.frameCount(), "camp",
              {{"node", BattleTrace::Num(node)},
               {"from", BattleTrace::Text(campBefore)},
               {"to", BattleTrace::Text(fort.tag())}});
}

void TraceOrder(engine::Scene& scene, int camp, int from, int to, int count) {
  if (auto* t = Active())
    t->Record(scene.frameCount(), "order",
              {{"camp", BattleTrace::Text(CampTag(camp))},
               {"from", BattleTrace::Num(from)},
               {"to", BattleTrace::Num(to)},
               {"count", BattleTrace::Num(count)}});
}

void TraceEnd(engine::Scene& scene, std::string_view result) {
  if (auto* t = Active()) t->Record(scene.frameCount(), "end", {{"result", BattleTrace::Text(result)}});
}
