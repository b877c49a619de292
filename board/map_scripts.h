#pragma once
// The map builder: reads a battle's map, sets its growth tables, builds the board row by
// row behind a loading indicator, frames the camera and plays the closing camera move.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/city_list.h"
#include "board/map_scripts_framing.h"
#include "board/map_check.h"
#include "board/node_manager.h"
#include "board/region_names.h"
#include "data/local_data.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/sequence.h"

class CheatGuide;

class MapScripts : public engine::Component {
 public:
  float widht = 1;   // distance between cell centres along x
  float height = 1;  // along z
  float column = 0;  // grid rows of the current map
  float line = 0;    // cells per grid row
  int gamemode = 1;
  RegionNameGrid regionrandname;
  TableLines infoDatas;
  bool startup = false;
  int stepnum = 0;
  double timer = 0;  // summed in double so row timing is exact in frames
  RegionLists namenum;
  std::vector<engine::Material> sili;  // region colours; region number mod count picks one

  // Set by the scene.
  engine::Camera* camera = nullptr;
  engine::GameObject* grounds = nullptr;     // holder of forts and tiles ("Grounds")
  engine::GameObject* scuskill = nullptr;    // holder of scene effects ("scuskill")
  engine::GameObject* loading = nullptr;     // loading indicator
  engine::GameObject* background = nullptr;  // board background hidden when the AI starts
  engine::GameObject* playBtn = nullptr;
  CheatGuide* CheatGuidesp = nullptr;        // the class items' unlock guide on the map root
  std::function<PlayArea()> playArea;        // where a board may lie on screen; empty: the whole play area

  // When the scene starts, the equipment data reads its level table.
  void Start() override;
  // Builds rows while a build is in progress.
  void Update(float dt) override;

  void DelayInt();
  void initGrounds();
  void SetRandName();
  RegionNameGrid GetRandName();
  void startAI();
  void VictoryCamera(int way);
  // The closing camera belongs to the board it was started for: once that board is
  // cleared, or the player has asked for another battle, it ends without handing over.
  void EndVictoryCamera();
  void GetEquipSkill(int skillnum);
  void GetScuSkill();
  void SetMapRiseMessage();
  // The subject whose behaviour the fort receives, 0 for none.
  int GetSkill(engine::GameObject& fort, int row, int col, int num, int skillnum);
  void GetBossSkill(engine::GameObject& fort, int row, int col);
  engine::GameObject* createGround(std::string_view path, engine::Vec3 position, engine::GameObject* parent,
                                   const std::string& name, int k);

  // Where the centre of cell (`col`, `row`) lies under the ground holder.
  engine::Vec3 CellPosition(int col, int row) const;

  // Why the last map was refused ("maps/map3.csv:5: ..."), empty when it was accepted.
  const std::string& lastMapError() const { return last_map_error_; }
  bool mapRefused() const { return !last_map_error_.empty(); }

 private:
  void BuildRow(int i);
  void FrameCamera(int fields);
  // The player's scroll or pinch zooms the board about the pointer.
  void FollowZoom();
  void FinishBuild();
  void EndBuild();
  engine::GameObject* CreateFort(int type, engine::Vec3 position, const std::string& name, int k, int row, int col);
  engine::Sequence VictorySequence(int way);
  float framedSize = 10;         // the view size the board was framed at
  engine::Vec3 framedAt{};       // and where the camera stood
  RegionNames region_names_;
  std::string last_map_error_;
};
