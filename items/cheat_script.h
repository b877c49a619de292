#pragma once
// The class items on the battle screen: the two item buttons with their stock, and the
// effects that take a neutral fort (item 1, 抢课) or give an own fort 100 troops (item 2, 拖堂).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"
#include "engine/sequence.h"

class CheatGuide;
class NodeManager;

class CheatScript : public engine::Component {
 public:
  // Set by the scene.
  std::string effect1;  // effect template of item 1 at the fort it takes
  std::string effect2;  // effect template of item 2 at the fort it strengthens
  std::array<engine::GameObject*, 2> cheatnum{};  // the stock, each with a "Text"
  std::array<engine::GameObject*, 2> cheatad{};   // shown instead at a stock of 0: a tap asks the reward gate
  std::array<engine::GameObject*, 2> lockimag{};
  int maxrow = 0;  // board size, taken at each use
  int maxcol = 0;
  std::array<bool, 2> isusing{};  // the item's effect is running
  CheatGuide* cheatsp = nullptr;

  // How long an effect shows before it acts on its fort.
  static constexpr double kEffectSeconds = 0.3;
  // How long the copy of item 2's effect stays.
  static constexpr double kEffect2Seconds = 2.0;

  void Awake() override;
  void Start() override;
  void UseCheat1() { UseCheat(1); }
  void UseCheat2() { UseCheat(2); }
  void ADMessage1();
  void ADMessage2();
  void IsUnlock();
  void ReshCheatNum();
  // The main forts of camp `tag` on the grid's `maxrow` x `maxcol` cells, row by row.
  static std::vector<engine::GameObject*> Candidates(const NodeManager& grid, std::string_view tag, int maxrow,
                                                     int maxcol);

 private:
  void UseCheat(int n);
  void Cheat1Effect(engine::GameObject& tr);
  void Cheat2Effect(engine::GameObject& tr);
  // A copy of `effect` under this object at the fort's place.
  engine::Handle<engine::GameObject> ShowEffect(const std::string& effect, const engine::GameObject& tr);
  engine::Sequence Cheat1Resolve(engine::Handle<engine::GameObject> fort, engine::Handle<engine::GameObject> copy);
  engine::Sequence Cheat2Resolve(engine::Handle<engine::GameObject> fort);
  engine::Sequence RemoveLater(engine::Handle<engine::GameObject> copy, double seconds);
  // The fort still stands on the board of a running battle.
  static bool CanAct(const engine::Handle<engine::GameObject>& fort);
  // An effect that could not act gives its item back.
  void GiveBack(int n);
  engine::Subscription built_;
};
