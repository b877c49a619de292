/*
 * Takes a battle from a map's number to a finished board. DelayInt copies the game mode and calls
 * initGrounds, which loads and checks the lines, clears the old board's tables and sets startup.
 * From then on Update builds a row every 0.2 seconds into the scene, the NodeManager grid and
 * namenum, until FinishBuild hands the lists to the grid and announces the board. The closing
 * camera runs later as a sequence of its own and announces the outcome.
 */
#include "board/map_scripts.h"

#include <algorithm>

#include "board/board_events.h"
#include "board/board_prefabs.h"
#include "board/boss_board_events.h"
#include "board/class_item_events.h"
#include "board/decimal_text.h"
#include "board/map_cell.h"
#include "board/map_scripts_framing.h"
#include "board/num_change.h"
#include "board/trial_events.h"
#include "data/boss_data.h"
#include "data/endless_data.h"
#include "data/equip_data.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/player_data.h"
#include "data/scuffle_data.h"
#include "data/skill_data.h"
#include "data/table_fields.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "services/analytics_help.h"

namespace {

constexpr double kRowSeconds = 0.2;
// Summed frame times can fall a hair short of a row's due time; this keeps the row from slipping a
// frame.
constexpr double kTimeTolerance = 1e-6;
constexpr float kBuildShift = 40;  // the camera looks away while the board grows
constexpr float kClosingWiden = 0.5f;  // the closing camera widens the view by this share

}  // namespace

void MapScripts::DelayInt() {
  gamemode = GameData::GetInstance().gamemode;
  // In campaign mode the skill trial may come first; it builds the board once answered.
  if (gamemode == 1 && scene().events().Publish(SkillTrialWanted{}).taken) return;
  initGrounds();
}

void MapScripts::SetRandName() { region_names_.SetRandName(); }

RegionNameGrid MapScripts::GetRandName() { return region_names_.GetRandName(); }

void MapScripts::initGrounds() {
  scene().events().Publish(BoardBuildBegins{&gameObject()});
  GameData& data = GameData::GetInstance();
  int number = data.nowlevel;
  if (gamemode == 1) {
    AnalyticsHelp::GetInstance().ReportCampaignMapChosen();
    // A level beyond the unlocked ones falls back to the highest: 12 chosen with 9 unlocked loads
    // map 9.
    number = std::min(data.nowlevel, PlayerData::GetInstance().GetMaxUnlocklevel());
  }
  if (gamemode == 2) number = EndlessData::GetInstance().GetEndlessmessage(4);
  LocalData& tables = LocalData::GetInstance();
  tables.InitInfo("map", number);
  // Held locally until the check passes, so a refused map leaves infoDatas as it was.
  auto lines = tables.infoDatas;
  // A malformed map is refused before any state changes or anything is built.
  const std::vector<MapFault> faults = CheckMap(*lines);
  if (!faults.empty()) {
    const std::string path = LocalData::TablePath("map", number);
    // The loader reads a file it cannot use as empty text; say why it could not.
    using Unusable = engine::DataFolder::Unusable;
    Unusable why{};
    const bool unread = !engine::Services::Get().data->ReadText(path, &why).has_value();
    const std::string reason = !unread                    ? faults.front().reason
                               : why == Unusable::Missing ? "no such map file"
                                                          : engine::DataFolder::Reason(why);
    last_map_error_ = path + ":" + std::to_string(faults.front().line) + ": " + reason;
    engine::Services::Get().log->Write(last_map_error_);
    // Nor does a build still in progress go on with the old lines.
    if (startup) EndBuild();
    scene().events().Publish(BoardBuilt{&gameObject(), last_map_error_});
    return;
  }
  last_map_error_.clear();
  regionrandname = GetRandName();
  infoDatas = std::move(lines);
  // Nothing of the previous board may survive in the grid or the region table.
  NodeManager::GetInstance().Clear();
  for (int region = 0; region < GameData::kRegionSlots; ++region) data.SetFatherCity(region, nullptr);
  data.gameisstart = false;
  data.tally = {};
  // Three lines come before the grid, so 13 lines give 10 rows.
  column = static_cast<float>(MapLineCount(*infoDatas)) - 3;
  SetMapRiseMessage();
  startup = true;
  stepnum = 0;
  timer = 0;
}

// Fills five slots of growth speed and troop limit. The map's first figure goes to slot 1, its
// second to slot 0 and its third to slots 2 to 4. Outside mode 2, infoDatas must hold a map that
// passed CheckMap, because the figures are taken by index.
void MapScripts::SetMapRiseMessage() {
  std::array<float, 5> rise{}, limit{};
  if (gamemode == 2) {
    // With e = 5, b is 100: slot 2 gets speed 2.5 and limit 40, slot 0 a sixth of that speed
    // (about 0.42) and limit 10. The file's figures are not used in this mode.
    const int e = EndlessData::GetInstance().GetEndlessmessage(1);
    const int b = (e + 5) * (e + 5);
    rise[2] = 2.3f + 0.002f * static_cast<float>(b);
    limit[2] = 20 + 0.2f * static_cast<float>(b);
    rise[0] = rise[2] / 6;
    limit[0] = limit[2] * 0.25f;
    rise[1] = 2.5f;
    limit[1] = 60;
  } else {
    const auto growth = SplitFields((*infoDatas)[1]);
    const auto limits = SplitFields((*infoDatas)[2]);
    auto number = [](std::string_view text) { return ParseDecimal(text).value_or(0); };
    const GameData& data = GameData::GetInstance();
    // Growth figures are stored one below the speed, so a 0 in the file means 1. Limits are taken
    // as they stand.
    rise[0] = number(growth[2]) + 1;
    rise[1] = number(growth[1]) + 1;
    // Except in mode 4, each step of difnum takes 0.2 off slots 2 to 4, up to 0.8 from the fourth
    // on.
    const float c = gamemode == 4 ? 0 : 0.2f * static_cast<float>(std::min(data.difnum, 4));
    const float enemy = number(growth[3]) + 1;
    rise[2] = enemy - c;
    // The cap comes before the deduction: a figure of 2 gives 3, capped to 2.5, and difnum 2
    // leaves 2.1.
    if (PlayerData::GetInstance().GetDifSetting() == 1 && gamemode != 4 && enemy > 2.5f) rise[2] = 2.5f - c;
    limit[0] = number(limits[2]);
    limit[1] = number(limits[1]);
    limit[2] = number(limits[3]);
  }
  rise[3] = rise[4] = rise[2];
  limit[3] = limit[4] = limit[2];
  GameData::GetInstance().SetRise(rise, limit);
}

void MapScripts::Start() { EquipData::GetInstance().ReadEquipAttr(); }

void MapScripts::Update(float dt) {
  if (!startup) return FollowZoom();
  GameData::GetInstance().isloading = true;
  if (loading) loading->SetActive(true);
  timer += dt;
  if (stepnum == 0)
    for (auto& list : namenum) list.clear();
  // Row i is due at 0.2 * (i - 1) seconds, and one slow frame may build several: a first frame of
  // 0.5 seconds builds rows 1 to 3. The test on stepnum skips rows already built.
  for (int i = 1; i <= static_cast<int>(column); ++i) {
    if (stepnum < i && timer + kTimeTolerance >= kRowSeconds * stepnum) {
      BuildRow(i);
      ++stepnum;
    }
  }
  if (stepnum == static_cast<int>(column)) FinishBuild();
}

void MapScripts::FollowZoom() {
  const engine::Input& input = scene().input();
  // Only on a board in play: the build and the closing camera move the camera themselves.
  if (!camera || input.zoomSteps() == 0 || !GameData::GetInstance().gameisstart) return;
  ZoomBoard(*camera, input.mousePosition(), input.zoomSteps(), framedSize, framedAt);
}

engine::Vec3 MapScripts::CellPosition(int col, int row) const {
  return {widht * static_cast<float>(col), 0, -height * static_cast<float>(row)};
}

void MapScripts::FrameCamera(int fields) {
  line = static_cast<float>(fields - 1);
  if (!camera) return;
  // The board as large as the play area allows, whatever its size; the camera then
  // looks away for the time of the build.
  FrameBoard(*camera, {line, column, widht, height}, playArea ? playArea() : PlayArea{});
  framedSize = camera->orthographicSize;
  engine::GameObject& eye = camera->gameObject();
  framedAt = eye.position();
  eye.SetPosition(eye.position() - engine::Vec3{kBuildShift, 0, 0});
}

// Row i counts from 1 and lies at line index i + 2. The first row also sizes the grid and frames
// the camera, so it must come before the others.
void MapScripts::BuildRow(int i) {
  const std::vector<std::string>& lines = *infoDatas;
  const auto fields = SplitFields(lines[static_cast<size_t>(i + 2)]);
  const int r = i - 1;
  if (i == 1) {
    // Both sizes are one above the cell counts: 10 cells by 8 rows give 11 and 9.
    NodeManager::GetInstance().SetMap(static_cast<int>(fields.size()), static_cast<int>(MapLineCount(lines)) - 2);
    FrameCamera(static_cast<int>(fields.size()));
  }
  // Never read past the fields this row has.
  const int cells = std::min(static_cast<int>(line), static_cast<int>(fields.size()) - 1);
  NodeManager& grid = NodeManager::GetInstance();
  for (int j = 0; j < cells; ++j) {
    const auto cell = ParseMapCell(fields[static_cast<size_t>(j + 1)]);
    if (!cell || cell->plain) continue;
    // Region number less one, or -1 for a wall. CheckMap has refused forts and tiles without a
    // region, so k is a usable index for them below.
    const int k = cell->type != 0 && cell->region != 0 ? cell->region - 1 : -1;
    engine::GameObject* built = nullptr;
    if (cell->type == 1) {
      // Slot 0 is the fort's name, so tiles start at slot 1; CheckMap's limit of 15 tiles keeps
      // the index at 15 or below.
      const std::string& name = regionrandname[static_cast<size_t>(k)][namenum[static_cast<size_t>(k)].size() + 1];
      built = createGround(kGroundPrefab, CellPosition(j, r), grounds, name, k);
      if (built) namenum[static_cast<size_t>(k)].push_back(built->handle());
    } else if (cell->type >= 2) {
      built = CreateFort(cell->type, CellPosition(j, r), regionrandname[static_cast<size_t>(k)][0], k, r, j);
    }
    // Column 12, row 5 is node 1205; a row of 100 or more would run into the column, hence
    // kMaxGridSide.
    if (NumChange* fort = built ? built->GetComponent<NumChange>() : nullptr) fort->node = j * 100 + r;
    if (cell->type != 1) grid.SetObstacle(j, r);
    if (cell->type == 0) grid.SetObstacle2(j, r);
    if (k >= 0) {
      if (cell->type >= 2) GameData::GetInstance().SetFatherCity(k + 1, built);
      grid.SetRegion(j, r, k + 1, built);
    }
  }
}

engine::GameObject* MapScripts::createGround(std::string_view path, engine::Vec3 position, engine::GameObject* parent,
                                             const std::string& name, int k) {
  engine::GameObject* tile = scene().Instantiate(path, parent);
  if (!tile) return nullptr;
  NumChange* fort = tile->GetComponent<NumChange>();
  if (fort) {
    fort->SetName(name);
    fort->SetFatherNum(k + 1);
    // Only the first four colours are used: region 6 takes colour 2 when there are four or more.
    if (k != -1 && !sili.empty()) fort->SetGroudBackCol(sili[static_cast<size_t>(k + 1) % std::min<size_t>(sili.size(), 4)]);
  }
  tile->SetLocalPosition({position.x, tile->localPosition().y, position.z});
  return tile;
}

engine::GameObject* MapScripts::CreateFort(int type, engine::Vec3 position, const std::string& name, int k, int row, int col) {
  engine::GameObject* fort = scene().Instantiate(kFortPrefabs[static_cast<size_t>(type - 2)].path, grounds);
  if (!fort) return nullptr;
  if (NumChange* troops = fort->GetComponent<NumChange>()) {
    troops->SetName(name);
    if (!sili.empty()) troops->SetGroudBackCol(sili[static_cast<size_t>(k + 1) % std::min<size_t>(sili.size(), 4)]);
  }
  fort->set_name("Fort");
  // The handlers run before the fort is moved to its cell, so its position is not final for them.
  scene().events().Publish(FortPlaced{&gameObject(), fort});
  fort->SetLocalPosition({position.x, fort->localPosition().y, position.z});

  const std::string& camp = fort->tag();
  if (camp == "Our" && (gamemode == 1 || gamemode == 3 || gamemode == 4)) GetSkill(*fort, row, col, k, -1);
  // Passing 0 for num gets past GetSkill's region test, so a fort in any region gets the chosen
  // subject that bears its name.
  if (camp == "Our" && gamemode == 4)
    for (int subject : BossData::GetInstance().nowchoosenum)
      if (SkillData::GetSubName(subject) == name) GetSkill(*fort, row, col, 0, subject);
  if (camp == "Enemy1" && gamemode == 4) GetBossSkill(*fort, row, col);
  if (gamemode == 2 || gamemode == 5) GetSkill(*fort, row, col, 0, SkillData::GetInstance().GetSubId(name));
  return fort;
}

// A skillnum of -1 asks for the mode's own subject in modes 1 and 3; any other number is passed on
// as it is. The result is also 0 when no handler attached a behaviour.
int MapScripts::GetSkill(engine::GameObject& fort, int row, int col, int num, int skillnum) {
  // Only the player's main fort of region 1 receives the player's subject; checking
  // that first keeps a retry subject for the fort it was meant for.
  if (num != 0) return 0;
  if (skillnum == -1) {
    SkillData& skills = SkillData::GetInstance();
    if (gamemode == 1) {
      skillnum = PlayerData::GetInstance().GetSubSelect();
      if (skills.subretry > 0) {
        skillnum = skills.subretry;
        skills.subretry = 0;
      }
    } else if (gamemode == 3) {
      skillnum = GameData::GetInstance().mainsubnum;
    }
  }
  return scene().events().Publish(SubjectSkillWanted{&fort, skillnum, row, col}).attached ? skillnum : 0;
}

void MapScripts::GetBossSkill(engine::GameObject& fort, int row, int col) {
  scene().events().Publish(BossSkillWanted{&fort, BossData::GetInstance().nowchosseboss, row, col});
}

// The lists in namenum are complete only now, so the grid receives them here. EndBuild comes
// before BoardBuilt so that handlers find the camera back in place and isloading false.
void MapScripts::FinishBuild() {
  NodeManager& grid = NodeManager::GetInstance();
  grid.UpdateCity();
  grid.DistributionCity(namenum);
  SkillData::GetInstance().RetCampAttribute();
  GameData& data = GameData::GetInstance();
  if (gamemode != 2) data.gameisstart = true;
  data.isstop = false;
  EndBuild();
  scene().events().Publish(BoardBuilt{&gameObject(), ""});
  // The tutorial (campaign progress 3 or less) starts here once the guide is built.
  if (gamemode == 5) GetScuSkill();
  startAI();
  if (gamemode == 1) scene().events().Publish(CheatGuideWanted{CheatGuidesp});
}

// A build ended before its first row has not moved the camera, which is why stepnum is tested
// before it is reset.
void MapScripts::EndBuild() {
  // The camera looked away from the first row on; it looks back at the board.
  if (camera && stepnum > 0) camera->gameObject().SetPosition(camera->gameObject().position() + engine::Vec3{kBuildShift, 0, 0});
  startup = false;
  stepnum = 0;
  timer = 0;
  if (loading) loading->SetActive(false);
  GameData::GetInstance().isloading = false;
}

void MapScripts::startAI() {
  AnalyticsHelp::GetInstance().ReportBattleStarted();
  if (background) background->SetActive(false);
  if (playBtn) playBtn->SetActive(false);
  if (gameObject().name().find("Map") != std::string::npos)
    scene().events().Publish(BattleStarted{&gameObject()});
}

void MapScripts::GetScuSkill() {
  scene().Instantiate("Prefabs/scuskill/scuskill" + std::to_string(ScuffleData::GetInstance().scufflenum), scuskill);
}

void MapScripts::GetEquipSkill(int skillnum) {
  if (skillnum == 1) scene().Instantiate("Prefabs/scuskill/equipskill", scuskill);
}

void MapScripts::VictoryCamera(int way) { StartSequence(VictorySequence(way)); }

// The closing camera is the only sequence the map builder runs.
void MapScripts::EndVictoryCamera() { StopAllSequences(); }

// Way 2 is a win, way 1 a loss, and other values do nothing. Stopped before its end, the sequence
// publishes no BattleDecided.
engine::Sequence MapScripts::VictorySequence(int way) {
  if (way == 2) {
    co_await engine::Wait(0.4);
    // The steps add to the current size, so a zoom is kept: framed at 10 and zoomed to 8, the view
    // ends at 13.
    for (int step = 0; step < 6; ++step) {
      // Half as wide again as the board's framing, in six steps.
      if (camera) camera->orthographicSize += framedSize * kClosingWiden / 6;
      co_await engine::Wait(0.05);
    }
    GameData::GetInstance().difnum = 0;
    scene().events().Publish(BattleDecided{true});
  } else if (way == 1) {
    co_await engine::Wait(0.3);
    scene().events().Publish(BattleDecided{false});
  }
}
