#pragma once
// The opponents' controller on the board root: decides when and where the three computer
// camps attack, replays scripted orders, declares victory and defeat.
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
}

class EnemyAI : public engine::Component {
 public:
  using FortHandle = engine::Handle<engine::GameObject>;
  struct ScriptOrder {
    float time;  // seconds into the battle; 0 ends the camp's list
    int from, to;
  };

  bool startAI = false;
  int maxAction = 1;
  std::array<int, 3> actionNum{};  // running orders of camps 2, 3, 4
  float isAction = 20;
  float isSmallCity = 70;
  float isFort = 90;
  float isBest = 100;
  float StartTime = 2;
  float RageTime = 60;
  float FortTime = 90;
  float judgeTime = 0.5f;
  float addTime = 0;
  float numLimit = 0;
  int gamemode = 0;
  std::vector<FortHandle> houseVector;
  std::vector<engine::GameObject*> myCamp, fortCamp, enemyCamp;
  FortHandle bosshouse;
  float nornext = 0.4f;
  float aitimenext = 0;
  float aitime = 0;
  std::vector<std::vector<ScriptOrder>> aswriteaction;  // per table camp
  int aimax = 0;
  std::array<int, 3> ainumst{};
  bool isaiaction = false;  // scripted orders instead of decisions; set by the scene

  // The controller of the board an object stands on (the nearest ancestor carrying one).
  static EnemyAI* Of(const engine::GameObject& object);

  void AddHouse(engine::GameObject& house);
  void clear();
  void SetStartAI(bool x) { startAI = x; }
  void SetMaxAction(int num) { maxAction = num; }
  void ChangeActionNum(int camp, int num);
  void ChangeAllMycamp(int num, int speed);
  void IsEnd();
  int GetBossDamge();
  void RefeshCamp(int camp);
  static int Coordinate(const engine::GameObject& fort);
  static int GetNum(const engine::GameObject& fort);

  // How the last battle ended: 0 still running (or never ended), 1 defeat, 2 victory.
  int endWay() const { return end_way_; }

  // Listens to its board: forts placed, forts captured, the battle started.
  void Awake() override;
  void Update(float dt) override;

 private:
  void ActionAI();
  engine::GameObject* ChooseSmallCity(engine::GameObject& source);
  engine::GameObject* FortWar(int start);
  engine::GameObject* PlayerWar(int start, engine::GameObject& source);
  int RouteScore(int start, const engine::GameObject& fort) const;
  float Draw() const;
  void GetAIaction();
  void AIAction(float time);
  void GiveScriptedOrder(const ScriptOrder& order);
  // Stops the battle, reports it and starts the closing camera.
  void EndBattle(int way);
  int end_way_ = 0;
  engine::Subscription placed_, captured_, started_;
};
