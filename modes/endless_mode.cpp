/*
 * Drives an endless run from the panel between layers through battle to settlement. The run's
 * numbers live in EndlessData; this component reads them, changes them and writes them to the
 * labels. A decided victory books the next layer at once, while the Come, Win and Lose requests
 * only bring the panel back and have a map prepared with the game paused. StartNextLevel then
 * hands the numbers to the forts and lets the fight run. A stored layer of 0 means that no run is
 * under way, and UpdateEndlessMessag answers it by beginning a new one.
 */
#include "modes/endless_mode.h"

#include <algorithm>
#include <string>

#include "board/board_events.h"
#include "board/map_scripts.h"
#include "data/endless_data.h"
#include "data/game_data.h"
#include "data/progress_store.h"
#include "data/sp_data.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "flow/endless_events.h"
#include "flow/game_manage.h"
#include "flow/ui_helpers.h"
#include "items/equip_main.h"
#include "modes/endless_equipment.h"
#include "modes/endless_numbers.h"
#include "modes/endless_science.h"
#include "services/ad_function_script.h"
#include "units/enemy_ai.h"

namespace {

// These values are the types given to GetEndlessmessage and SetEndlessmessage, so their order is
// fixed. The function Run() below hides the enum's name; only the enumerators are used.
enum Run { kLayer = 1, kEnergy, kDeepest, kMap, kTroops, kSpeed };

constexpr int kGrantsPerLayer = 5;
constexpr int kGrantEnergy = 100;
constexpr int kGrantScene = 2;
constexpr int kDoublingScene = 9;
constexpr int kNewRunEnergy = 230;
constexpr int kNewRunTroops = 40;
// In hundredths: the panel shows 2.5.
constexpr int kNewRunSpeed = 250;
constexpr int kLegendaryLayer = 20;  // a settlement past it earns the other title

EndlessData& Run() { return EndlessData::GetInstance(); }
int Value(int type) { return Run().GetEndlessmessage(type); }
int Science(int item) { return Run().GetNowScienceLevel(item); }
void SetNumber(engine::GameObject* label, int value) { SetText(label, std::to_string(value)); }

}  // namespace

void EndlessMode::Awake() {
  wanted_ = scene().events().Subscribe<EndlessWanted>([this](EndlessWanted& e) {
    switch (e.what) {
      case EndlessWanted::What::Come: ComeEndless(); break;
      case EndlessWanted::What::Win: Win(); break;
      case EndlessWanted::What::Lose: Lose(); break;
    }
  });
  // A won layer is the player's the moment it is decided, whatever the player does next.
  decided_ = scene().events().Subscribe<BattleDecided>([this](BattleDecided& e) {
    // Other modes raise the same event, hence the mode check. Since the layer is booked here,
    // Win() must not book it again, or one victory would advance the run by two layers.
    if (e.victory && GameData::GetInstance().gamemode == 2) UpdateEndlessMessag();
  });
}

void EndlessMode::Update(float) { RefreshPlayButton(); }

void EndlessMode::RefreshPlayButton() {
  const MapScripts* map = SpData::GetInstance().GetMapScripts();
  // Without a MapScripts only isloading holds the button back.
  const bool building = GameData::GetInstance().isloading || (map && map->startup);
  SetShown(playbtn, !building && !(map && map->mapRefused()));
}

void EndlessMode::ShowPanel() {
  SetShown(startmessage, true);
  SetShown(maxlayershow, false);
  SetShown(nowlayershow, false);
  SetShown(returnBtn, false);
}

void EndlessMode::PrepareMap() {
  UpdateInterfaceMessag();
  GameManage* game = SpData::GetInstance().GetGameManage();
  // A refused map comes back here through the battle controller: it is not asked again.
  MapScripts* map = SpData::GetInstance().GetMapScripts();
  // preparing_ is set while initMap runs. A nested call that finds the map refused skips the
  // request, which would otherwise repeat without end, and still goes on to pause the game and
  // refresh the button.
  if (game && !(preparing_ && map && map->mapRefused())) {
    preparing_ = true;
    game->initMap();
    preparing_ = false;
  }
  // The fight is held until StartNextLevel or ShowMap clears this.
  GameData::GetInstance().isstop = true;
  RefreshPlayButton();
}

void EndlessMode::ComeEndless() {
  ShowPanel();
  ReshAdAddSoilde();
  UpdateSoldCost();
  // A run still at layer 1 is begun anew, with its starting energy, troops and speed worked out
  // again; a run at layer 7 goes on untouched. This comes before PrepareMap, which puts the
  // numbers on the panel.
  if (Value(kLayer) <= 1) {
    Run().SetEndlessmessage(kLayer, 0);
    UpdateEndlessMessag();
  }
  PrepareMap();
}

void EndlessMode::Win() {
  ShowPanel();
  PrepareMap();
}

// Books nothing, so the player faces the same layer again with the run's stored numbers unchanged.
void EndlessMode::Lose() {
  ShowPanel();
  PrepareMap();
}

// Moves the run on by one layer, or begins a new run when the stored layer is 0. With a reward of
// 100, winning layer 4 adds 100 energy and stores layer 5.
void EndlessMode::UpdateEndlessMessag() {
  int layer = Value(kLayer);
  int energy = Value(kEnergy);
  int troops = Value(kTroops);
  int speed = Value(kSpeed);
  const int reward = RewardPerLayer(Science(1));
  if (layer != 0) {
    energy += reward;
  } else {
    const int skipped = SkippedLayers();
    // Skipped layers pay as if won: two skipped at a reward of 100 give 2 * 100 + 230 = 430
    // energy, and the run starts at layer 3.
    energy = skipped * reward + kNewRunEnergy;
    Run().SetStartLayer(skipped + 1);
    troops = kNewRunTroops;
    speed = kNewRunSpeed;
    layer = skipped;
  }
  Run().SetEndlessmessage(kLayer, layer + 1);
  Run().SetEndlessmessage(kEnergy, energy);
  Run().SetEndlessmessage(kDeepest, layer + 1);
  // Drawn only when a layer is booked, so a lost layer keeps its map number.
  Run().SetEndlessmessage(kMap, engine::Services::Get().random->RangeInclusive(EndlessData::kFirstMap, EndlessData::kLastMap));
  Run().SetEndlessmessage(kTroops, troops);
  Run().SetEndlessmessage(kSpeed, speed);
  SetShown(maxlayershow, false);
  SetShown(nowlayershow, false);
}

void EndlessMode::UpdateInterfaceMessag() {
  SetNumber(maxlayernum, Value(kDeepest));
  SetNumber(nowlayernum, Value(kLayer));
  SetNumber(nowrewardnum, RewardPerLayer(Science(1)));
  SetNumber(surplusnum, Value(kEnergy));
  SetNumber(basesoldnum, Value(kTroops));
  SetText(baserisespedd, Hundredths(Value(kSpeed)));
}

bool EndlessMode::BuyUpgrade(int messagetype, int step, int num) {
  const int energy = Value(kEnergy);
  const int price = PurchasePrice(Science(4));
  // The price check also keeps the division below from dividing by zero.
  if (energy < price || price <= 0) return false;
  // Buys what the energy allows: 250 energy at a price of 100 with num 5 gives 2 steps and leaves
  // 50. A num of zero or less is refused next, as it would otherwise pay energy back.
  const int steps = std::min(energy / price, num);
  if (steps <= 0) return false;
  Run().SetEndlessmessage(messagetype, Value(messagetype) + steps * step);
  Run().SetEndlessmessage(kEnergy, energy - steps * price);
  SetNumber(surplusnum, Value(kEnergy));
  return true;
}

void EndlessMode::LevelUpBaseSold(int num) {
  if (BuyUpgrade(kTroops, UpgradeStep(Science(2)), num)) SetNumber(basesoldnum, Value(kTroops));
}

void EndlessMode::LevelUpBaseSpeed(int num) {
  // Speed steps are hundredths too: a step of 5 raises the shown speed by 0.05.
  if (BuyUpgrade(kSpeed, UpgradeStep(Science(3)), num)) SetText(baserisespedd, Hundredths(Value(kSpeed)));
}

void EndlessMode::ReshAdAddSoilde() {
  adaddsoilde = RaisedGrant(kGrantEnergy);
  SetText(AdAddnum, "获取" + std::to_string(adaddsoilde) + "兵力");
}

void EndlessMode::AdGetSoilder() {
  if (adnum <= 0) return;
  AdFunctionScript::GetInstance().ShowRewardAd(
      [this] {
        // The amount is worked out again when the gate pays, and the grant is counted here as
        // well, so a request that never reaches this callback uses up none.
        ReshAdAddSoilde();
        Run().SetEndlessmessage(kEnergy, Value(kEnergy) + adaddsoilde);
        SetNumber(surplusnum, Value(kEnergy));
        adnum -= 1;
        ShowGrantsLeft();
      },
      kGrantScene);
}

// The total is written into the text and has to follow kGrantsPerLayer.
void EndlessMode::ShowGrantsLeft() { SetText(adsurplusnum, "剩余次数" + std::to_string(adnum) + "/ 5"); }

void EndlessMode::UpdateSoldCost() {
  const int price = PurchasePrice(Science(4));
  SetNumber(soldcost1, price);
  SetNumber(soldcost2, price);
}

void EndlessMode::StartNextLevel() {
  GameData& data = GameData::GetInstance();
  // The bought troops and speed reach the forts first, then JudgeEquip adds the equipment's share,
  // and only after that is the pause lifted, so the fight does not run on half-applied numbers.
  if (EnemyAI* ai = SpData::GetInstance().GetEnemyAI()) ai->ChangeAllMycamp(Value(kTroops), Value(kSpeed));
  data.gameisstart = true;
  SetShown(maxlayershow, true);
  SetText(maxlayershow, "最大层数: " + std::to_string(Value(kDeepest)));
  SetShown(nowlayershow, true);
  SetText(nowlayershow, "当前层数: " + std::to_string(Value(kLayer)));
  adnum = kGrantsPerLayer;
  ShowGrantsLeft();
  JudgeEquip();
  data.isstop = false;
  CloseThis();
}

void EndlessMode::ShowSecondSure() {
  SetShown(addoublebtn, true);
  doubling_offered_ = true;
  // Worked out anew at each opening, so a doubling from a confirmation that was closed is not
  // carried over.
  getpoint = RaisedStudyPoints(Run().GetLevelStudyPoint(Value(kLayer)));
  SetNumber(getpointnum, getpoint);
  SetText(EquipLevelText, EquipLevelNote(Value(kLayer)));
  SetShown(reshsure, true);
}

void EndlessMode::ADDoublePoint() {
  if (!doubling_offered_) return;
  AdFunctionScript::GetInstance().ShowRewardAd(
      [this] {
        // The offer ends only once the gate has paid; until then the button stays.
        doubling_offered_ = false;
        SetShown(addoublebtn, false);
        // Doubled in 64 bits, so a large amount is clamped to the int range instead of
        // overflowing.
        getpoint = ClampToInt(int64_t{getpoint} * 2);
        SetNumber(getpointnum, getpoint);
      },
      kDoublingScene);
}

void EndlessMode::CloseSecondSure() {
  doubling_offered_ = false;
  SetShown(reshsure, false);
}

void EndlessMode::StartNewEndless() {
  // The points, the bag and the new run reach the save together.
  engine::StoreBatch batch(&ProgressStore());
  doubling_offered_ = false;
  SetShown(reshsure, false);
  SetShown(endinterface, true);
  // Read before the run is reset below, because the title, the text and the pieces all depend on
  // the layer reached.
  const int layer = Value(kLayer);
  SetText(endcontent, "恭喜达到" + std::to_string(layer) + "关！");
  // Layer 20 still gets the plain title; 21 is the first to get the other.
  SetText(endtitle, layer > kLegendaryLayer ? "牛逼！" : "结算");
  SetNumber(showgetpointnum, getpoint);
  Run().AddStudyPoint(getpoint);
  // Both entries are hidden first, or a settlement paying one piece could still show the second
  // from an earlier one.
  for (engine::GameObject* entry : equipinter) SetShown(entry, false);
  ShowPaidPieces(PaySettlementPieces(layer));
  getpoint = 0;
  // Layer 0 makes UpdateEndlessMessag begin a new run instead of paying for a won layer.
  Run().SetEndlessmessage(kLayer, 0);
  UpdateEndlessMessag();
  PrepareMap();
}

void EndlessMode::ShowPaidPieces(const std::vector<PaidPiece>& pieces) {
  // Bounded by the panel's two entries as well as by the pieces; an entry without an icon image
  // still shows its caption.
  for (size_t i = 0; i < pieces.size() && i < equipinter.size(); ++i) {
    SetShown(equipinter[i], true);
    SetText(addequipnname[i], pieces[i].caption);
    if (auto* icon = addequipicon[i] ? addequipicon[i]->GetComponent<engine::Image>() : nullptr)
      icon->picture = "Texture/UI/endless/" + std::to_string(pieces[i].kind);
  }
}

void EndlessMode::Close() { SetShown(endinterface, false); }

void EndlessMode::CloseThis() { SetShown(startmessage, false); }

void EndlessMode::ShowMap() {
  // Lifts the pause without setting gameisstart, so the map can be looked at before the layer has
  // started; ReturnMessage pauses again.
  GameData::GetInstance().isstop = false;
  CloseThis();
  SetShown(returnBtn, true);
}

void EndlessMode::ReturnMessage() {
  GameData::GetInstance().isstop = true;
  SetShown(startmessage, true);
  SetShown(returnBtn, false);
}

void EndlessMode::ComeScience(engine::GameObject* go) {
  if (!go) return;
  go->SetActive(true);
  if (auto* science = go->GetComponent<EndlessScience>()) science->ComeScienve();
}

void EndlessMode::ComeArtifact(engine::GameObject* go) {
  if (!go) return;
  go->SetActive(true);
  if (auto* equipment = go->GetComponent<EquipMain>()) equipment->ComeEquipChoose();
}
