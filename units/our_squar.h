#pragma once
// The player's control of one own fort: press, drag over own forts, release on a target,
// then waves of soldiers until troops run low, the attacked tile is won or a double tap.
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "units/orders.h"

namespace engine {
class GameObject;
}

class OurSquar final : public engine::Component {
 public:
  std::string soldier;  // "Prefabs/Soldier"; soldiers come from the skin templates
  bool isSpark = false;
  bool isBright = false;
  int clickNum = 0;  // 0 idle, 1 picked in this drag, 2 released with a route
  bool OutSoldier = false;
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::GameObject> pathtarget;
  int startNode = 0;
  engine::Handle<engine::GameObject> startpoint;
  int endNode = 0;
  std::vector<int> path;  // target first, source last
  engine::Handle<engine::GameObject> nowattground;
  engine::Vec3 localPos1{}, localPos2{}, localPos3{};
  float m_timer = 0;
  bool isarrow = false;
  float nowy = 0;
  int basedamage = 1;
  float stoptimer = 0;
  bool isstartstop = false;
  // While a drag aims at a fort: what it will hold once this fort's sending has arrived
  // (positive: the player's, negative: short by that much).
  std::optional<int> forecast;

  // A sending of `share` percent may let go of that share of the troops held now; all: no limit.
  void StartShare(int share);

  void getSoldier() { soldier = "Prefabs/Soldier"; }
  static void ChangeTarget(engine::GameObject* target, bool on_off);
  void ChangeSpark(bool on_off) { isSpark = on_off; }
  int GetClickNum() const { return clickNum; }
  bool GetOutSoldier() const { return OutSoldier; }
  void CreateSoldiers(engine::Vec3 localPos, engine::GameObject& _parent, float time1s);

  void Start() override;
  void Update(float dt) override;
  void PausedUpdate() override;
  void OnDestroy() override;

 private:
  // Highlight, arrow and the pointer's press, hold and release.
  void Aim();
  void Highlight();
  void FollowPointer();
  void Press(engine::GameObject* hit);
  void Hold(engine::GameObject* hit);
  void Release(engine::GameObject* hit);
  void Send(float dt);
  bool ReleaseTargetValid(const engine::GameObject& r) const;
  // To the board's dispatcher, which carries it out at this fort's turn.
  void GiveOrder(const Order& order);
  int troopsLeftToSend_ = -1;  // -1: the sending runs until troops run low
};
