/*
 * Runs the life of a fort: it grows troops over time, resolves arriving soldiers and hands the
 * fort to a new camp. The object's tag is the current camp, and nearly all figures and looks are
 * derived from it, so a capture sets the tag before anything else is refreshed. Growth figures
 * come in two layers: `setRise` loads the base values, then `UpdataRiseMessage` adds skill changes
 * and the bonus for owned tiles. A main fort counts its tiles through `citylist`, and a tile
 * reaches its main fort through `fathercity`, so a captured tile makes the main fort recompute.
 */
#include "board/num_change.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/board_events.h"
#include "board/decimal_text.h"
#include "board/fort_hooks.h"
#include "board/ground_script.h"
#include "board/shake_events.h"
#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/skill_data.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/visual.h"
#include "services/vibration_util.h"

namespace {

engine::Label* LabelOf(const engine::GameObject& fort, std::string_view child) {
  engine::GameObject* object = fort.Find(child);
  return object ? object->GetComponent<engine::Label>() : nullptr;
}

engine::Visual* VisualOf(const engine::GameObject& fort, std::string_view child) {
  engine::GameObject* object = fort.Find(child);
  return object ? object->GetComponent<engine::Visual>() : nullptr;
}

NumChange* FortOf(const engine::GameObject* object) { return object ? object->GetComponent<NumChange>() : nullptr; }

int CampNumber(const std::string& tag) { return GameData::GetInstance().GetTagNum(tag); }

// Camp attribute `attribute` of a camp tag; the neutral camp has none.
int CampAttribute(int attribute, const std::string& tag) {
  // Camp numbers start at 1 here while the attribute table is indexed from 0.
  const int camp = CampNumber(tag);
  return camp >= 1 ? SkillData::GetInstance().GetCampAttribute(attribute, camp - 1) : 0;
}

}  // namespace

// Remembers the starting camp so that the first capture can report whom the fort was taken from.
void NumChange::Awake() { camp_ = gameObject().tag(); }

void NumChange::Start() {
  setRise();
  nums = TroopsOf(numLimit);
  // The boss keeps the damage of earlier fights: its troops are what is left of 100000.
  if (GameData::GetInstance().gamemode == 4 && !IsGround() && gameObject().tag() == "Enemy1") {
    const BossData& boss = BossData::GetInstance();
    // With 250000 damage dealt, 50000 of the current 100000 is gone and 50000 troops remain. An
    // exact multiple leaves a full 100000.
    nums = 100000 - boss.GetBossDamageHP(boss.nowchosseboss) % 100000;
  }
  ReshShowNum();
}

bool NumChange::IsGround() const { return gameObject().name().find("Ground") != std::string::npos; }

void NumChange::Update(float dt) {
  if (GameData::GetInstance().isstop) return;
  // The timer stands still at the limit, so a full fort saves up no growth to release after losing
  // troops.
  if (static_cast<float>(nums) >= numLimit) return;
  // A stopped fort banks no growth time, so it does not burst when it grows again.
  if (riseSpeed <= 0) return;
  // The banked time grew part of a troop at the speed it was counted at; at a new speed
  // the same part takes a different time, so a change of speed pays out no burst.
  if (riseSpeed != bankedAt_) {
    // Half a troop banked as 0.25 s at speed 2 becomes 0.5 s at speed 1. On the first growing
    // frame `bankedAt_` is 0, which leaves nothing banked.
    lastriseTimer = riseTimer - (riseTimer - lastriseTimer) * bankedAt_ / riseSpeed;
    bankedAt_ = riseSpeed;
  }
  riseTimer += dt;
  const double step = 1.0 / riseSpeed;
  // The tolerance keeps sums like 0.4 + 0.4 + 0.4 + 0.4 + 0.4 from falling short of 2.
  const double whole = std::floor((riseTimer - lastriseTimer) * riseSpeed + 1e-9);
  // However fast the growth, the troops of a frame come as one sum that the count can hold.
  const double k = std::min(whole, static_cast<double>(kMaxTroops) - nums);
  if (k < 1) return;
  nums += static_cast<int>(k);
  // Only the time of the whole troops is spent. At speed 2.5, 1 s banked pays 2 troops for 0.8 s
  // and the other 0.2 s stays for later frames.
  lastriseTimer += k * step;
  ReshShowNum();
}

void NumChange::AddNum(int num, bool canoutlimit) {
  if (canoutlimit) {
    nums += num;
  } else if (numLimit > static_cast<float>(nums)) {
    // 48 troops plus 5 under a limit of 50 give 50. A fort already at or over its limit is left as
    // it is, not cut down.
    nums = std::min(nums + num, TroopsOf(numLimit));
  }
  ReshShowNum();
}

void NumChange::DelNum(int num) {
  // Stops at zero without a change of camp; captures go through `Clash`.
  nums = std::max(0, nums - num);
  ReshShowNum();
}

void NumChange::setSquarText(int value) {
  nums = value;
  ReshShowNum();
}

int NumChange::TroopsOf(double figure) {
  if (std::isnan(figure)) return 0;
  const double limit = kMaxTroops;
  return static_cast<int>(std::clamp(std::trunc(figure), -limit, limit));
}

std::string NumChange::TroopText(int troops) {
  return troops > 10000 ? std::to_string(troops / 1000) + "K" : std::to_string(troops);
}

void NumChange::ReshShowNum() {
  if (engine::Label* label = LabelOf(gameObject(), "NumText")) label->text = TroopText(nums);
}

// Changes only the count. The caller must set the tag and refresh the fort when this returns true,
// because the tag still names the old camp here.
bool NumChange::Clash(const std::string& cometag, int damagenum) {
  if (cometag == gameObject().tag()) {
    nums += damagenum;
    ReshShowNum();
    return false;
  }
  if (nums < 0) return false;
  const int before = nums;
  nums -= damagenum;
  // Reaching exactly zero counts as a fall: 5 troops hit by 5 are captured with a garrison of 0,
  // and hit by 8 with a garrison of 3.
  const bool captured = nums <= 0;
  if (captured) nums = damagenum - before;
  ReshShowNum();
  return captured;
}

// Subscribers may change the size of a reinforcement before `Clash` adds it. A hostile arrival
// goes in at the strength it was given.
void NumChange::SoidCome(const std::string& cometag, engine::GameObject& cometr, int damagenum) {
  if (cometag == gameObject().tag())
    damagenum = hooks.Publish(ReinforcementArrives{damagenum}).amount;
  // A main fort that is hit shakes; taking it (ChangeCamp) stops the shake again.
  if (cometag != gameObject().tag() && !IsGround()) hooks.Publish(HostileSoldierArrives{});
  if (!Clash(cometag, damagenum)) return;
  // The capture bonus belongs to the fort the soldier came from, found as the soldier's parent;
  // without one there is no bonus.
  if (const NumChange* sender = FortOf(cometr.parent())) {
    const int percent = sender->oneattribute[0] + CampAttribute(3, cometag);
    // `numLimit` is still the old camp's, as `setRise` has not run yet. With 15 percent of a limit
    // of 60 the bonus is 9, or the sender's cap if that is lower.
    nums += std::min(sender->oneattribute[1], TroopsOf(numLimit * static_cast<float>(percent) / 100.0f));
    ReshShowNum();
  }
  // Must come before the branches below, which look up figures, colours and tile counts by the
  // tag.
  gameObject().set_tag(cometag);
  if (IsGround()) {
    ChangeGround();
    HasOtherGround();
    return;
  }
  Capture();
}

void NumChange::Capture() {
  // The base values have to be the new camp's before `UpdataRiseMessage` builds on them.
  setRise();
  UpdataRiseMessage();
  ChangeCamp();
}

void NumChange::CheatCome(const std::string& cometag, int damagenum) {
  if (!Clash(cometag, damagenum)) return;
  gameObject().set_tag(cometag);
  Capture();
}

void NumChange::ChangeCamp() {
  const std::string& tag = gameObject().tag();
  if (tag == "Our") VibrationUtil::GetInstance().OnShock();
  if (engine::Visual* cube = VisualOf(gameObject(), "citycube")) {
    const std::string path = "Material/" + (CampNumber(tag) == 0 ? std::string("Fort") : tag);
    if (const engine::Material* material = scene().resources().LoadMaterial(path)) cube->color = material->color;
    cube->mark = CampNumber(tag);  // the mark follows the camp, for players who cannot tell the colours
  }
  // Stores the new camp and hands back the old one, so the event can carry both. It goes out last,
  // when the fort's figures and colour are already the new camp's.
  const std::string before = std::exchange(camp_, tag);
  scene().events().Publish(FortCaptured{&gameObject(), before, tag});
}

void NumChange::setRise() {
  const GameData& data = GameData::GetInstance();
  const int camp = CampNumber(gameObject().tag());
  if (IsGround()) {
    riseSpeed = data.GetGroundRiseMessage(1, camp);
    // The extra 1 to 4 is drawn on each call, so a tile's limit can differ after every reload.
    numLimit = data.GetGroundRiseMessage(2, camp) +
               static_cast<float>(engine::Services::Get().random->RangeInclusive(1, 4));
  } else {
    riseSpeed = data.GetRiseSpeed(camp);
    numLimit = data.GetNumLimit(camp);
  }
  // Kept apart from the working figures so that recomputations start from the same base and
  // bonuses do not pile up.
  baseSpeed = riseSpeed;
  baseLimit = numLimit;
}

// Rebuilds both figures from scratch, so it can be called repeatedly. With base speed 2, base
// limit 50, 10 percent and 10 troops per tile, three own tiles give 2 + 2 * 0.1 * 3 = 2.6 and 50 +
// 30 = 80.
void NumChange::UpdataRiseMessage() {
  const bool neutral = CampNumber(gameObject().tag()) == 0;
  if (citytype == 1) {
    int own = 0;
    if (!neutral)
      for (const auto& tile : citylist)
        if (tile && tile->tag() == gameObject().tag()) ++own;
    riseSpeed = roadaddSpeed + baseSpeed + baseSpeed * (static_cast<float>(smallupspeed) / 100.0f) * static_cast<float>(own);
    numLimit = roadaddLimit + baseLimit + static_cast<float>(smalluplimit * own);
  } else {
    riseSpeed = baseSpeed + roadaddSpeed;
    numLimit = baseLimit + roadaddLimit;
  }
  // A neutral fort drops the skill changes to its limit but keeps those to its speed.
  if (neutral) numLimit = baseLimit;
  // Skill changes can be negative; a speed of 0 makes `Update` stop growing the fort.
  riseSpeed = std::max(0.0f, riseSpeed);
  numLimit = std::max(0.0f, numLimit);
  // A computer skill's shared speed replaces the fort's own; the lookup is made once, and
  // the replacement starts with the recomputation after it.
  if (citytype != 1) return;
  if (hascomsp == 2) {
    if (const SharedGrowth growth = hooks.Publish(SharedGrowth{}); growth.shared) riseSpeed = growth.speed;
  } else if (hascomsp == 1) {
    hascomsp = hooks.HasSubscribers<SharedGrowth>() ? 2 : 3;
  }
}

void NumChange::ChangeRoadAddSpeed(float num) {
  // Changes add up, so passing the negated amount takes an earlier one back.
  roadaddSpeed += num;
  UpdataRiseMessage();
}

void NumChange::ChangeRoadAddLimit(float num) {
  roadaddLimit += num;
  UpdataRiseMessage();
}

void NumChange::ChangeStartNum(int num, int speed) {
  nums = num;
  // `speed` comes in hundredths: 250 means 2.5 troops per second.
  baseSpeed = static_cast<float>(speed) / 100.0f;
  baseLimit = static_cast<float>(num);
  GameData& data = GameData::GetInstance();
  data.SetOneRise(1.0f, 1, baseSpeed);
  data.SetOneRise(2.0f, 1, baseLimit);
  UpdataRiseMessage();
  ReshShowNum();
}

void NumChange::UpadateSmalpar() {
  const std::string& tag = gameObject().tag();
  // `CampAttribute` gives 0 for the neutral camp, which would wipe the current tile bonuses. New
  // values count from the next `UpdataRiseMessage`.
  if (CampNumber(tag) == 0) return;
  smalluplimit = CampAttribute(4, tag);
  smallupspeed = CampAttribute(5, tag);
}

void NumChange::AddOneAttribute(int attrnum, int num) {
  if (attrnum == 0 || attrnum == 1) oneattribute[attrnum] += num;
}

void NumChange::SetCityList(const CityList& list) {
  citylist = list;
  // From here on `UpdataRiseMessage` counts the tiles; the figures change only when it next runs.
  citytype = 1;
}

CityList NumChange::GetOtherSmallCityList() const {
  if (IsGround()) {
    engine::Services::Get().log->Write("错误进入小据点列表");
    return {};
  }
  CityList other;
  for (const auto& tile : citylist)
    if (tile && tile->tag() != gameObject().tag()) other.push_back(tile);
  return other;
}

void NumChange::SetFatherNum(int num) { fathercitynum = num; }

void NumChange::ReshFather() {
  engine::GameObject* father = GameData::GetInstance().GetFatherCity(fathercitynum);
  fathercity = father ? father->handle() : engine::Handle<engine::GameObject>();
}

int NumChange::GetCostNum(const std::string& costtag) const { return costtag != gameObject().tag() ? nums : 0; }

void NumChange::SetName(const std::string& name) {
  engine::Label* label = LabelOf(gameObject(), "NameText");
  if (!label) return;
  label->text = name;
  // Names of more than two characters are drawn smaller so that they stay on their
  // cell; the text is UTF-8, so count characters, not bytes.
  const auto characters = std::count_if(name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // Four characters give 0.8 / 4 = 0.2, against 0.3 for one or two.
  label->size = characters > 2 ? kNameWidth / static_cast<float>(characters) : kNameSize;
}

std::array<std::string, 3> NumChange::GetCityMessage() const {
  const engine::Label* name = LabelOf(gameObject(), "NameText");
  // The small tolerance keeps 2.6 (held as 2.5999999) from showing as 2.5.
  const float tenths = std::trunc(riseSpeed * 10.0f + 1e-3f) / 10.0f;
  return {name ? name->text : std::string(), ShortestDecimal(tenths), ShortestDecimal(numLimit)};
}

void NumChange::GroundChoose(bool on_off) {
  // Switching the highlight off repaints the tile in its camp's colour.
  if (!on_off) return Lighting();
  engine::Visual* model = VisualOf(gameObject(), "Model");
  const engine::Material* material = scene().resources().LoadMaterial("Material/sili");
  if (model && material) model->color = material->color;
}

void NumChange::Lighting() {
  engine::Visual* model = VisualOf(gameObject(), "Model");
  if (!model) return;
  const int camp = CampNumber(gameObject().tag());
  const std::string path = "Material/Round" + std::to_string(camp);
  if (const engine::Material* material = scene().resources().LoadMaterial(path)) model->color = material->color;
  model->mark = camp;
}

void NumChange::SetGroudBackCol(const engine::Material& material) {
  if (engine::Visual* back = VisualOf(gameObject(), "Back")) back->color = material.color;
}

void NumChange::ChangeGround() {
  // A tile of a region without a main fort has none to tell.
  if (NumChange* father = FortOf(fathercity.get())) father->UpdataRiseMessage();
  setRise();
  Lighting();
  if (auto* looks = gameObject().GetComponent<GroundScript>()) looks->SetGroudState();
}

void NumChange::HasOtherGround() {
  const std::string& tag = gameObject().tag();
  const int chance = CampAttribute(7, tag);
  if (chance <= 0) return;
  engine::Random& random = *engine::Services::Get().random;
  // With a chance of 30, rolls of 0 to 29 go on to take another tile.
  if (random.Range(0, 100) >= chance) return;
  const NumChange* father = FortOf(fathercity.get());
  if (!father) return;
  CityList others;
  for (const auto& tile : father->citylist)
    if (tile && tile->tag() != tag) others.push_back(tile);
  if (others.empty()) return;
  engine::GameObject& spread = *others[static_cast<size_t>(random.Range(0, static_cast<int>(others.size())))];
  spread.set_tag(tag);
  // Calls `ChangeGround` alone, not `HasOtherGround`, so one capture spreads to one tile at most.
  // The troop count of that tile is not touched here.
  if (NumChange* fort = spread.GetComponent<NumChange>()) fort->ChangeGround();
}
