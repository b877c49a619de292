#include "units/battle_rules.h"

#include <cmath>

#include "board/num_change.h"
#include "data/game_data.h"
#include "data/skill_data.h"
#include "engine/game_object.h"

const std::string& CampTag(int camp) {
  static const std::string tags[] = {"Fort", "Our", "Enemy1", "Enemy2", "Enemy3"};
  return tags[camp >= 1 && camp <= 4 ? camp : 0];
}

int CampAttributeOf(int attribute, int camp) {
  // What every camp starts a battle with; the neutral camp keeps it.
  static const int kStartValues[8] = {0, 10, 30, 0, 10, 10, 0, 0};
  if (attribute < 0 || attribute > 7) return 0;
  if (camp < 1 || camp > 4) return kStartValues[attribute];
  return SkillData::GetInstance().GetCampAttribute(attribute, camp - 1);
}

int NodeAt(engine::Vec3 world) {
  // nearbyint follows the default rounding mode, which rounds halves to even.
  return static_cast<int>(std::nearbyint(world.x)) * 100 + static_cast<int>(std::nearbyint(-world.z));
}

int NodeOf(const engine::GameObject& object) {
  // A fort knows its cell; the board's spacing need not be one unit per cell.
  if (auto* fort = object.GetComponent<NumChange>(); fort && fort->node >= 0) return fort->node;
  return NodeAt(object.position());
}

engine::Vec3 NodeCentre(int node) {
  return {static_cast<float>(node / 100), 0.0f, -static_cast<float>(node % 100)};
}

bool BattleRunning() {
  auto& data = GameData::GetInstance();
  return data.GetGameIsStart() && !data.GetSetIsStop();
}

bool NameHas(const engine::GameObject& object, const char* part) {
  return object.name().find(part) != std::string::npos;
}

void SinkWhenAimed(engine::GameObject& fort, float restY, bool aimed) {
  engine::GameObject* cube = fort.Find("citycube");
  if (!cube) return;
  engine::Vec3 p = cube->localPosition();
  p.y = aimed ? restY - 0.2f : restY;
  cube->SetLocalPosition(p);
}
