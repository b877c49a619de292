#pragma once
// The endless screen: the panel between layers (the run's numbers, the two upgrades bought
// with the run's energy, energy through the reward gate, the start of a layer, a look at
// the prepared map), the settlement that pays study points and begins a new run, and the
// doors to the science and equipment screens.
#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

struct PaidPiece;

class EndlessMode : public engine::Component {
 public:
  int adnum = 5;          // grants through the reward gate left before the next layer starts
  int adaddsoilde = 100;  // energy one grant pays
  int getpoint = 0;       // study points the pending settlement offers

  // Set by the scene.
  engine::GameObject* startmessage = nullptr;  // the panel between layers
  engine::GameObject* maxlayernum = nullptr;
  engine::GameObject* nowlayernum = nullptr;
  engine::GameObject* nowrewardnum = nullptr;
  engine::GameObject* surplusnum = nullptr;
  engine::GameObject* basesoldnum = nullptr;
  engine::GameObject* baserisespedd = nullptr;
  engine::GameObject* soldcost1 = nullptr;
  engine::GameObject* soldcost2 = nullptr;
  engine::GameObject* AdAddnum = nullptr;
  engine::GameObject* adsurplusnum = nullptr;
  engine::GameObject* playbtn = nullptr;
  engine::GameObject* maxlayershow = nullptr;  // in battle
  engine::GameObject* nowlayershow = nullptr;
  engine::GameObject* returnBtn = nullptr;     // back from the map view
  engine::GameObject* reshsure = nullptr;      // the settlement's confirmation
  engine::GameObject* getpointnum = nullptr;
  engine::GameObject* addoublebtn = nullptr;
  engine::GameObject* EquipLevelText = nullptr;
  engine::GameObject* endinterface = nullptr;  // the settlement's result
  engine::GameObject* endtitle = nullptr;
  engine::GameObject* endcontent = nullptr;
  engine::GameObject* showgetpointnum = nullptr;
  std::array<engine::GameObject*, 2> equipinter{};
  std::array<engine::GameObject*, 2> addequipnname{};
  std::array<engine::GameObject*, 2> addequipicon{};

  // Answers the mode menu and the battle controller; books a won layer the moment the
  // battle is decided.
  void Awake() override;
  // The start button is offered exactly while a board stands ready: none is being built
  // and the last map was not refused.
  void Update(float dt) override;

  void ComeEndless();
  // The player has left a won layer's panel: the layer was booked at the victory, so this
  // shows the panel again and prepares the next layer's map.
  void Win();
  void Lose();
  void StartNextLevel();
  void UpdateEndlessMessag();
  void UpdateInterfaceMessag();
  void LevelUpBaseSold(int num);
  void LevelUpBaseSpeed(int num);
  void AdGetSoilder();
  void ReshAdAddSoilde();
  void UpdateSoldCost();
  void ShowSecondSure();
  void ADDoublePoint();
  void CloseSecondSure();
  void StartNewEndless();
  void Close();
  void CloseThis();
  void ShowMap();
  void ReturnMessage();
  void ComeScience(engine::GameObject* go);
  void ComeArtifact(engine::GameObject* go);

 private:
  // The result panel's entries for the pieces a settlement paid.
  void ShowPaidPieces(const std::vector<PaidPiece>& pieces);
  // Buys up to `num` steps of the run value `messagetype` (5 troops, 6 speed) at the
  // current price; false when the energy pays none.
  bool BuyUpgrade(int messagetype, int step, int num);
  // The panel between layers again, over the map being prepared.
  void ShowPanel();
  void PrepareMap();
  void RefreshPlayButton();
  void ShowGrantsLeft();
  bool doubling_offered_ = false;
  bool preparing_ = false;  // a map is being asked for
  engine::Subscription wanted_;
  engine::Subscription decided_;
};
