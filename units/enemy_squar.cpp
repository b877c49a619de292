#include "units/enemy_squar.h"

#include <cmath>

#include "board/board_prefabs.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "units/battle_rules.h"
#include "units/battle_trace.h"
#include "units/enemy_ai.h"
#include "units/squad_dispatch.h"

void EnemySquar::Start() {
  // Not read from the cube: a fort lost while the player picked it has its cube sunk.
  nowy = kFortCubeHeight;
}

void EnemySquar::OnDestroy() {
  // A fort taken (or turned neutral) while the player aims at it: its cube comes back up.
  SinkWhenAimed(gameObject(), kFortCubeHeight, false);  // also when removed before its Start
}

void EnemySquar::SetAI(bool actionai, const std::vector<int>& road, engine::GameObject* tr1, int num) {
  actionAI = actionai;
  path = road;
  Destination = tr1 ? tr1->handle() : engine::Handle<engine::GameObject>();
  creatSoldierCamp = gameObject().tag();
  outsoldnum = num;
  SetSoldier();
}

void EnemySquar::SetSoldier() {
  if (path.size() < 2) return;
  ChooseLanes(path, localPos1, localPos2, localPos3);
  m_timer = 2;
}

int EnemySquar::GetCamp() const {
  return GameData::GetTagNum(gameObject().tag());
}

void EnemySquar::UndataAI() {
  int camp = GameData::GetInstance().GetTagNum(creatSoldierCamp);
  if (camp >= 2 && camp <= 4)
    if (auto* ai = EnemyAI::Of(gameObject())) ai->ChangeActionNum(camp, -1);
  // The unit is returned once: a later capture must not return it again.
  creatSoldierCamp.clear();
}

void EnemySquar::Sparkling(engine::GameObject& object, bool on_off) {
  if (auto* light = object.Find("Light")) light->SetActive(on_off);
}

void EnemySquar::Highlight(float dt) {
  SinkWhenAimed(gameObject(), nowy, isSpark);
  if (!isSpark) {
    Sparkling(gameObject(), false);
    return;
  }
  SparkTimer += dt;
  if (SparkTimer >= 0.2f) {
    Sparkling(gameObject(), !isBright);
    SparkTimer = 0;
  }
}

void EnemySquar::CreateSoldiers(const std::string& templ, engine::Vec3 localPos, engine::GameObject* _parent,
                                float time1s) {
  if (templ.empty() || !_parent) engine::Services::Get().log->Write("NO Creat!");
  --outsoldnum;
  engine::GameObject& source = _parent ? *_parent : gameObject();
  SpawnWithSkills(source, Destination.get(), 0, localPos, path, true, time1s, basedamage);
}

void EnemySquar::EndOrder() {
  actionAI = false;
  UndataAI();
}

void EnemySquar::Send(float dt) {
  auto* fort = gameObject().GetComponent<NumChange>();
  if (!fort) return;
  m_timer += dt;
  int a = static_cast<int>(std::floor(RaisedDispatchRate(gameObject(), Destination.get(), fort->GetRiseSpeed()) / 10.0f)) + 1;
  bool boss = GameData::GetInstance().GetGameMode() == 4;
  basedamage = boss ? a : fort->GetNum() / 100 + a;
  int rate = CampAttributeOf(1, GetCamp());
  int rows = RowsPerWave(rate);
  if (m_timer < WaveInterval(rows, rate)) return;
  m_timer = 0;
  const std::string& tag = gameObject().tag();
  // An order of a camp that has lost the fort since ends at its next wave.
  if (creatSoldierCamp != tag) {
    EndOrder();
    return;
  }
  int n = fort->GetNum();
  const int sent = SendWave(*fort, n, rows, basedamage, {localPos1, localPos2, localPos3},
                           [&](engine::Vec3 lane, float delay) { CreateSoldiers(soldier, lane, &gameObject(), delay); });
  engine::GameObject* goal = Destination.get();
  if (sent > 0) TraceSent(scene(), gameObject(), goal, sent);
  bool tileWon = goal && NameHas(*goal, "Ground") && goal->tag() == tag;
  if (outsoldnum <= 0 || n < basedamage || tileWon) EndOrder();
}

void EnemySquar::Update(float dt) {
  if (!BattleRunning()) return;
  Highlight(dt);
  if (actionAI) Send(dt);
}
