/*
 * Plays the computer camps of one board and settles how the battle ends. Placed forts collect in
 * houseVector, and RefeshCamp sorts them, as seen from one camp, into the own, neutral and hostile
 * lists that the choosing methods read, so it must run before them. Update either replays scripted
 * orders or lets ActionAI pick a source, a target and a route at intervals; both ways end in
 * CarryOutEnemyOrder. actionNum is raised when ActionAI sends an order and lowered when the fort's
 * EnemySquar finishes it. A capture leads through IsEnd to EndBattle.
 */
#include "units/enemy_ai.h"

#include <algorithm>
#include <cmath>

#include "board/a_star.h"
#include "board/board_events.h"
#include "board/boss_board_events.h"
#include "board/map_scripts.h"
#include "board/node_manager.h"
#include "board/num_change.h"
#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "services/analytics_help.h"
#include "units/battle_rules.h"
#include "units/battle_trace.h"
#include "units/camp_controller.h"
#include "units/drag_arrows.h"
#include "units/enemy_squar.h"
#include "units/order_dispatcher.h"
#include "units/scripted_orders.h"
#include "units/soldier.h"
#include "units/squad_dispatch.h"

namespace {
constexpr int kNoRoute = 99999999;

// A fort drawn evenly from `forts`, or none from an empty list.
engine::GameObject* AnyOf(const std::vector<engine::GameObject*>& forts) {
  if (forts.empty()) return nullptr;
  // Relies on the integer Range leaving out its upper bound: three forts give the indexes 0, 1 and
  // 2.
  return forts[static_cast<size_t>(engine::Services::Get().random->Range(0, static_cast<int>(forts.size())))];
}
}  // namespace

EnemyAI* EnemyAI::Of(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (auto* ai = o->GetComponent<EnemyAI>()) return ai;
  return nullptr;
}

void EnemyAI::Awake() {
  engine::EventHub& events = scene().events();
  // The event hub belongs to the whole scene, so each handler first checks that the event concerns
  // this board.
  placed_ = events.Subscribe<FortPlaced>([this](FortPlaced& e) {
    if (e.board == &gameObject()) AddHouse(*e.fort);
  });
  // A fallen fort takes its new camp's controller before the battle is judged.
  captured_ = events.Subscribe<FortCaptured>([this](FortCaptured& e) {
    if (Of(*e.fort) != this) return;
    SwapCampController(*e.fort);
    IsEnd();
  });
  started_ = events.Subscribe<BattleStarted>([this](BattleStarted& e) {
    if (e.board == &gameObject()) startAI = true;
  });
}

int EnemyAI::Coordinate(const engine::GameObject& fort) { return NodeOf(fort); }

int EnemyAI::GetNum(const engine::GameObject& fort) {
  auto* n = fort.GetComponent<NumChange>();
  return n ? n->GetNum() : 0;
}

float EnemyAI::Draw() const { return engine::Services::Get().random->Range(0.0f, 1.0f); }

void EnemyAI::AddHouse(engine::GameObject& house) {
  houseVector.push_back(house.handle());
  if (GameData::GetInstance().GetGameMode() == 4 && house.CompareTag("Enemy1")) bosshouse = house.handle();
}

void EnemyAI::clear() {
  startAI = false;
  maxAction = 1;
  actionNum = {};
  isAction = 20;
  isFort = 90;
  isBest = 100;
  StartTime = 2;
  RageTime = 60;
  FortTime = 90;
  judgeTime = 0.5f;
  addTime = 0;
  numLimit = 0;
  gamemode = GameData::GetInstance().GetGameMode();
  houseVector.clear();
  myCamp.clear();
  fortCamp.clear();
  enemyCamp.clear();
  bosshouse.reset();
  aitime = 0;
  ainumst = {};
  end_way_ = 0;
  // Sets the pause between decisions: in mode 1, level 10 waits 3 seconds, level 11 waits 2 and
  // level 21 waits 0.3.
  if (gamemode == 1) {
    int level = PlayerData::GetInstance().getLevelInfo();
    nornext = level <= 10 ? 3.0f : (level <= 20 ? 2.0f : 0.3f);
  } else {
    nornext = 0.3f;
  }
  if (auto* arrows = gameObject().GetComponent<DragArrows>()) arrows->CloseAllArrows();
}

void EnemyAI::ChangeActionNum(int camp, int num) {
  if (camp < 2 || camp > 4) return;
  int& running = actionNum[camp - 2];
  // Camp 2 uses slot 0 and camp 4 slot 2. The floor at zero matters because scripted orders are
  // not counted up, yet their end still takes one off.
  running = std::max(0, running + num);
}

// The three lists hold plain pointers, so they are rebuilt from the handles before each use and
// should not be relied on in a later frame. Forts that no longer exist are passed over.
void EnemyAI::RefeshCamp(int camp) {
  const std::string& tag = CampTag(camp);
  myCamp.clear();
  fortCamp.clear();
  enemyCamp.clear();
  for (const auto& h : houseVector) {
    engine::GameObject* fort = h.get();
    if (!fort) continue;
    if (fort->tag() == tag)
      myCamp.push_back(fort);
    else if (fort->CompareTag("Fort"))
      fortCamp.push_back(fort);
    else
      enemyCamp.push_back(fort);
  }
}

void EnemyAI::ChangeAllMycamp(int num, int speed) {
  RefeshCamp(1);
  for (auto* fort : myCamp)
    if (auto* n = fort->GetComponent<NumChange>()) n->ChangeStartNum(num, speed);
}

void EnemyAI::Update(float dt) {
  if (!startAI || !BattleRunning()) return;
  if (isaiaction) {
    AIAction(dt);
    return;
  }
  if (numLimit == 0) numLimit = GameData::GetInstance().GetNumLimit(2);
  FortTime -= dt;
  StartTime -= dt;
  RageTime -= dt;
  addTime += dt;
  aitimenext += dt;
  if (addTime < judgeTime || StartTime > 0) return;
  addTime = 0;
  // Both timers must have run out. With judgeTime at 0.5, a nornext of 0.3 allows a decision at
  // each judgement, while 2 or 3 lets several pass without one.
  if (aitimenext > nornext) {
    aitimenext = 0;
    ActionAI();
  }
}

int EnemyAI::RouteScore(int start, const engine::GameObject& fort) const {
  std::vector<int> route = AStar::GetInstance().FindPath(start, Coordinate(fort), 1, 1);
  if (route.empty()) return kNoRoute;
  // Lower is better: a route of 6 nodes to a fort of 15 troops scores 21 and beats one of 3 nodes
  // to a fort of 30, which scores 33.
  return static_cast<int>(route.size()) + GetNum(fort);
}

engine::GameObject* EnemyAI::ChooseSmallCity(engine::GameObject& source) {
  auto* fort = source.GetComponent<NumChange>();
  // Returning none, here or from an empty list, sends ActionAI on to FortWar or PlayerWar.
  if (!fort || fort->citytype != 1) return nullptr;
  std::vector<engine::GameObject*> tiles;
  for (const auto& tile : fort->GetOtherSmallCityList())
    if (tile) tiles.push_back(tile.get());
  return AnyOf(tiles);
}

engine::GameObject* EnemyAI::FortWar(int start) {
  // isBest is the percent chance of comparing scores; otherwise any neutral fort is drawn,
  // whatever its distance or troops.
  if (!(isBest > 100 * Draw())) return AnyOf(fortCamp);
  engine::GameObject* choice = nullptr;
  int best = kNoRoute;
  int ties = 1;
  for (auto* fort : fortCamp) {
    int score = RouteScore(start, *fort);
    if (score < best) {
      best = score;
      choice = fort;
      ties = 1;
    } else if (score == best) {
      ++ties;
      // The second fort with the same best score replaces the choice with chance 1/2, the third
      // with 1/3, so reachable forts that tie are equally likely without being collected first.
      if (Draw() < 1.0f / static_cast<float>(ties)) choice = fort;
    }
  }
  return choice;
}

engine::GameObject* EnemyAI::PlayerWar(int start, engine::GameObject& source) {
  engine::GameObject* target = nullptr;
  if (isBest > 100 * Draw()) {
    int best = 9999999;  // below the no-route score: unreachable forts are never chosen
    for (auto* fort : enemyCamp) {
      int score = RouteScore(start, *fort);
      if (score < best) {
        best = score;
        target = fort;
      }
    }
  } else {
    target = AnyOf(enemyCamp);
  }
  if (GetNum(source) >= numLimit && 100 * Draw() < 20) {
    // A full fort now and then reinforces its camp's weakest fort instead.
    engine::GameObject* weakest = nullptr;
    for (auto* fort : myCamp)
      if (!weakest || GetNum(*fort) < GetNum(*weakest)) weakest = fort;
    // This also applies when no hostile fort was found, but only while the weakest fort holds
    // fewer than 20 troops.
    if (weakest && GetNum(*weakest) < 20) target = weakest;
  }
  return target;
}

void EnemyAI::ActionAI() {
  auto& data = GameData::GetInstance();
  int mode = data.GetGameMode();
  for (int camp = 2; camp <= 4; ++camp) {
    RefeshCamp(camp);
    // isAction is the percentage of turns a camp sits out: at 20, a draw of 0.15 gives 15 and
    // skips this camp.
    if (100 * Draw() < isAction) continue;
    if (myCamp.empty()) continue;
    int count = static_cast<int>(myCamp.size());
    // The cap covers a draw of exactly 1: with 4 forts the floor gives 4, one past the end, and
    // becomes 3.
    int index = std::min(static_cast<int>(std::floor(Draw() * static_cast<float>(count))), count - 1);
    engine::GameObject& source = *myCamp[index];
    auto* squad = source.GetComponent<EnemySquar>();
    if (!squad || squad->GetActionAI()) continue;
    int start = Coordinate(source);
    numLimit = data.GetNumLimit(2);
    // The source needs at least 10 troops, and its camp a free order; with maxAction at 1 a camp
    // must finish one before it decides on the next.
    if (GetNum(source) <= 9 || actionNum[camp - 2] >= maxAction) continue;

    // The percent chance of FortWar over PlayerWar. In the hard opening it is 0 once no neutral
    // fort is left, otherwise 100 until FortTime drops below zero and 30 after that. In the other
    // case it is 100 while FortTime lasts, unless isFort is 0, and then isFort itself.
    float neutralWeight;
    bool hardOpening = mode == 4 || ((mode == 1 || mode == 3) && PlayerData::GetInstance().GetDifSetting() == 3);
    if (hardOpening)
      neutralWeight = fortCamp.empty() ? 0.0f : (FortTime < 0 ? 30.0f : 100.0f);
    else
      neutralWeight = (FortTime > 0 && isFort != 0) ? 100.0f : isFort;

    engine::GameObject* target = nullptr;
    if (100 * Draw() < isSmallCity) target = ChooseSmallCity(source);
    if (!target) target = 100 * Draw() < neutralWeight ? FortWar(start) : PlayerWar(start, source);
    if (!target) continue;

    int goal = Coordinate(*target);
    std::vector<int> route = OrderRoute(start, goal, NameHas(*target, "Ground") ? 2 : 1);
    if (route.size() < 2) continue;
    int cost = NodeManager::GetInstance().GetCostNum(route, source.tag());
    int troops = GetNum(source);
    // The troops must exceed the target's garrison plus the cost of the way: against 15 with a
    // cost of 10, 26 attack and 25 do not. Once RageTime has run out, a source at its limit
    // attacks whatever the odds.
    bool attack = GetNum(*target) + cost < troops || (RageTime < 0 && static_cast<float>(troops) >= numLimit);
    if (!attack) continue;
    ChangeActionNum(camp, 1);
    // In mode 4 a cost of 10 and a garrison of 50 send 80 soldiers. The 900 of other modes is an
    // upper bound, since EnemySquar ends the order sooner when the fort runs low.
    int soldiers = mode == 4 ? cost + GetNum(*target) + 20 : 900;
    TraceOrder(scene(), camp, start, goal, soldiers);
    CarryOutEnemyOrder(Order::Enemy(start, goal, soldiers, std::move(route)));
  }
}

void EnemyAI::GetAIaction() {
  isaiaction = false;
  int level = GameData::GetInstance().GetNowLevel();
  aswriteaction = ScriptedOrders(level);
  // Scripts stay in force only for level 1000 with a table; otherwise the flag drops and Update
  // makes its own decisions from the next frame.
  if (level == 1000 && !aswriteaction.empty()) isaiaction = true;
  aimax = aswriteaction.empty() ? 0 : static_cast<int>(aswriteaction[0].size());
}

void EnemyAI::GiveScriptedOrder(const ScriptOrder& order) {
  engine::Services::Get().log->Write("aswriteaction: " + std::to_string(order.from) + "," + std::to_string(order.to));
  auto& grid = NodeManager::GetInstance();
  auto onGrid = [&](int node) {
    // A node packs its cell as x * 100 + y: 305 is x 3, y 5.
    return node >= 0 && node / 100 < grid.GetMaxX() && node % 100 < grid.GetMaxY();
  };
  // The tables name cells of their own maps: an order that does not fit this board is skipped.
  if (!onGrid(order.from) || !onGrid(order.to)) return;
  engine::GameObject* source = grid.GetCube(order.from / 100, order.from % 100);
  auto* squad = source ? source->GetComponent<EnemySquar>() : nullptr;
  int camp = source ? GameData::GetInstance().GetTagNum(source->tag()) : 0;
  if (!squad || camp < 2) return;
  std::vector<int> route = AStar::GetInstance().FindPath(order.from, order.to, 1, 1);
  if (route.size() < 2) return;
  TraceOrder(scene(), camp, order.from, order.to, 900);
  CarryOutEnemyOrder(Order::Enemy(order.from, order.to, 900, std::move(route)));
}

void EnemyAI::AIAction(float time) {
  // aitime is still 0 on the first call after clear, which is when the table is loaded.
  if (aitime == 0) GetAIaction();
  if (aswriteaction.empty()) return;
  aitime += time;
  for (size_t c = 0; c < aswriteaction.size() && c < ainumst.size(); ++c) {
    int& next = ainumst[c];
    if (next >= aimax || next >= static_cast<int>(aswriteaction[c].size())) continue;
    const ScriptOrder& order = aswriteaction[c][next];
    // An order waits until its time has passed, and at most one per camp goes out each frame. A
    // time of 0 stops the list for good, because next no longer advances.
    if (order.time == 0 || !(aitime > order.time)) continue;
    GiveScriptedOrder(order);
    ++next;
  }
}

void EnemyAI::IsEnd() {
  // Only a running battle can end: a second capture in the same frame must not end it twice.
  if (!GameData::GetInstance().GetGameIsStart()) return;
  // Seen from camp 1, enemyCamp holds the computer camps. With 3 own, 2 neutral and no hostile
  // forts the battle is won; without an own fort it is lost, even if neutral ones remain.
  RefeshCamp(1);
  size_t forts = myCamp.size() + fortCamp.size() + enemyCamp.size();
  if (!myCamp.empty() && myCamp.size() + fortCamp.size() == forts)
    EndBattle(2);
  else if (myCamp.empty())
    EndBattle(1);
}

void EnemyAI::EndBattle(int way) {
  auto& data = GameData::GetInstance();
  // Cleared before anything is published, so an IsEnd set off by a later step returns at once.
  data.SetGameIsStart(false);
  scene().events().Publish(BossStageEnded{});
  data.SetIsStop(true);
  GetBossDamge();
  if (way == 2)
    AnalyticsHelp::GetInstance().ReportVictory();
  else
    AnalyticsHelp::GetInstance().ReportDefeat();
  end_way_ = way;
  if (auto* arrows = gameObject().GetComponent<DragArrows>()) arrows->CloseAllArrows();
  TraceEnd(scene(), way == 2 ? "victory" : "defeat");
  if (auto* map = gameObject().GetComponent<MapScripts>()) map->VictoryCamera(way);
}

int EnemyAI::GetBossDamge() {
  if (GameData::GetInstance().GetGameMode() != 4) return 0;
  auto& boss = BossData::GetInstance();
  const int chosen = boss.GetNowBoss();
  // The boss fort started with what was left of its 100000 troops.
  const int pool = 100000 - boss.GetBossDamageHP(chosen) % 100000;
  engine::GameObject* fort = bosshouse.get();
  int damage = 0;
  if (fort) {
    // A fort that grew past its start has taken no damage, not a negative amount.
    int held = fort->CompareTag("Enemy1") ? GetNum(*fort) : 0;
    // From a pool of 70000, a boss fort still holding 50000 has taken 20000; one that has left
    // Enemy1 counts as holding 0 and yields the full 70000.
    damage = std::max(0, pool - held);
  }
  boss.SetNowLevelDamage(damage);
  boss.SetBossDamageHP(chosen, damage);
  return damage;
}

