#pragma once
// The dispatch of a neutral or enemy fort: carries out the AI's orders in waves of
// soldiers, and shows the highlight while the player aims a drag at the fort.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
}

class EnemySquar final : public engine::Component {
 public:
  std::string soldier;  // "Prefabs/Soldier"; only tested for presence
  bool actionAI = false;
  float m_timer = 0;
  std::vector<int> path;  // target first, source last
  engine::Vec3 localPos1{}, localPos2{}, localPos3{};
  std::string creatSoldierCamp;  // the fort's tag when the order was given
  engine::Handle<engine::GameObject> Destination;
  float SparkTimer = 0;
  bool isSpark = false;
  bool isBright = false;
  float nowy = 0;
  int basedamage = 1;
  int outsoldnum = 0;

  void getSoldier() { soldier = "Prefabs/Soldier"; }
  void SetAI(bool actionai, const std::vector<int>& road, engine::GameObject* tr1, int num);
  void SetSoldier();
  bool GetActionAI() const { return actionAI; }
  int GetCamp() const;
  void UndataAI();
  void ChangeSpark(bool on_off) { isSpark = on_off; }
  static void Sparkling(engine::GameObject& object, bool on_off);
  void CreateSoldiers(const std::string& templ, engine::Vec3 localPos, engine::GameObject* _parent, float time1s);

  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void Highlight(float dt);
  void Send(float dt);
  void EndOrder();
};
