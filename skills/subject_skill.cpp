/*
 * Keeps a subject behaviour's numbers and its fort label in step with the camp that holds the
 * fort. SetPara has to run first: it fills the cell, the numbers, the hook subscriptions and the
 * label the rest relies on. After that Update carries the work, counting a flash down, restoring
 * the level text and handing the frame to RunningUpdate. The label text is looked up by
 * lasttagnum, so that field is stored before ShowLevel is called.
 */
#include "skills/subject_skill.h"

#include "board/node_manager.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/visual.h"
#include "units/battle_rules.h"

namespace {
constexpr float kFlashSeconds = 0.8f;
constexpr float kLabelHeight = 1.25f;  // above the troop count
constexpr float kLabelSize = 0.22f;
}  // namespace

void SubjectSkill::SetPara(int row, int col) {
  myrow = row;
  mycol = col;
  // Rows run along the grid's y and columns along its x, hence the crossed names below.
  const NodeManager& grid = NodeManager::GetInstance();
  maxrow = grid.GetMaxY();
  maxcol = grid.GetMaxX();
  lasttagnum = GameData::GetTagNum(Tag());
  skilpar = SkillData::GetInstance().GetSkillParameter(subject_, 0, lasttagnum);
  OnSetPara();
  // Earlier subscriptions go before PlugIn adds new ones, so a second SetPara does not leave a
  // handler subscribed twice.
  plugs_.clear();
  PlugIn();
  if (!IsGround() && !label_) {
    engine::GameObject& label = gameObject().CreateChild("SkillText");
    label.SetLocalPosition({0, kLabelHeight, 0.15f});
    auto& text = label.AddComponent<engine::Label>();
    text.size = kLabelSize;
    text.color = {0.55f, 0.2f, 0.05f, 1};
    label_ = label.handle();
  }
  ShowLevel();
}

std::string SubjectSkill::LabelText() const {
  const engine::GameObject* label = label_.get();
  const auto* text = label ? label->GetComponent<engine::Label>() : nullptr;
  return text ? text->text : std::string();
}

void SubjectSkill::ShowLevel() {
  engine::GameObject* label = label_.get();
  auto* text = label ? label->GetComponent<engine::Label>() : nullptr;
  if (!text) return;
  const int level = SkillData::GetInstance().GetCampSkillLevel(subject_, lasttagnum);
  text->text = SkillData::GetSubName(subject_) + " " + std::to_string(level) + "级";
  // At rest the label gives way to the counts and names around it on a crowded board;
  // a skill's flash, short as it is, shows over them.
  text->yields = true;
}

// A flash during another one replaces its text and starts the time again.
void SubjectSkill::Flash(const std::string& message) {
  engine::GameObject* label = label_.get();
  auto* text = label ? label->GetComponent<engine::Label>() : nullptr;
  if (!text) return;
  text->text = message;
  text->yields = false;
  flash_left_ = kFlashSeconds;
}

void SubjectSkill::Update(float dt) {
  if (!BattleRunning()) return;
  if (flash_left_ > 0) {
    // Only running frames count, so a pause holds the flash. With frames of 0.25 s, 0.8 s is used
    // up on the fourth, and the level text returns.
    flash_left_ -= dt;
    if (flash_left_ <= 0) ShowLevel();
  }
  RunningUpdate(dt);
}

bool SubjectSkill::TrackCamp() {
  const int camp = GameData::GetTagNum(Tag());
  if (camp == lasttagnum) return false;
  lasttagnum = camp;
  skilpar = SkillData::GetInstance().GetSkillParameter(subject_, 0, camp);
  // This overwrites a flash still showing; its timer runs on and merely writes the level again.
  ShowLevel();
  return true;
}

NumChange* SubjectSkill::Fort() const { return gameObject().GetComponent<NumChange>(); }

const std::string& SubjectSkill::Tag() const { return gameObject().tag(); }

bool SubjectSkill::IsGround() const { return NameHas(gameObject(), "Ground"); }

std::vector<NumChange*> SubjectSkill::MainForts() {
  const NodeManager& grid = NodeManager::GetInstance();
  std::vector<NumChange*> forts;
  for (int x = 0; x < grid.GetMaxX(); ++x)
    for (int y = 0; y < grid.GetMaxY(); ++y) {
      engine::GameObject* object = grid.GetCube(x, y);
      // A cell may be empty or hold something else. Objects without a NumChange are left out too,
      // so callers get no null pointers.
      if (!object || !NameHas(*object, "Fort")) continue;
      if (auto* fort = object->GetComponent<NumChange>()) forts.push_back(fort);
    }
  return forts;
}

engine::EventHub* SubjectSkill::FortHooks() const {
  NumChange* fort = Fort();
  return fort ? &fort->hooks : nullptr;
}

// A test such as Percent() < 30 holds for 30 of the 100 values, 0 to 29.
int SubjectSkill::Percent() { return engine::Services::Get().random->Range(0, 100); }
