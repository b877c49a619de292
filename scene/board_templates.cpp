#include "scene/board_templates.h"

#include "scene/board_palette.h"
#include "scene/board_walls.h"

#include <iterator>
#include <string>

#include "board/board_prefabs.h"
#include "board/ground_script.h"
#include "board/num_change.h"
#include "engine/resources.h"
#include "engine/triggers.h"
#include "engine/visual.h"
#include "units/camp_controller.h"
#include "units/shake.h"

namespace {

using engine::Color;

// Trigger and pointer volumes: a fort's as tall as its cube; a tile's low, just above the
// bottom of a walking soldier (0.18).
constexpr float kFortVolumeHeight = 0.7f;
constexpr float kTileVolumeHeight = 0.25f;

// Camp materials by camp number: "Material/<tag>" for forts, "Material/Round<n>" for tiles.
void RegisterMaterials(engine::Resources& resources) {
  const char* const tags[] = {"Fort", "Our", "Enemy1", "Enemy2", "Enemy3"};
  for (size_t camp = 0; camp < std::size(tags); ++camp) {
    resources.RegisterMaterial(std::string("Material/") + tags[camp], {board_palette::kCampColours[camp]});
    resources.RegisterMaterial("Material/Round" + std::to_string(camp), {board_palette::kTileColours[camp]});
  }
  resources.RegisterMaterial("Material/sili", {board_palette::kChosenTile});
}

engine::Visual& AddVisual(engine::GameObject& parent, const char* name, engine::Visual::Kind kind, engine::Vec3 size,
                          Color color, int order) {
  engine::GameObject& child = parent.CreateChild(name);
  auto& visual = child.AddComponent<engine::Visual>();
  visual.kind = kind;
  visual.size = size;
  visual.color = color;
  visual.order = order;
  return visual;
}

// The parts every fort and tile has: a region-coloured back plate, the troop count over
// its middle and its name along the lower edge of the cell, so that under the tilted
// camera the labels of one row stay clear of the next row's; a standing trigger volume
// the soldiers and the pointer hit, as tall as what is drawn (a flat tile's must not hide
// the lower half of the fort behind it from the pointer), and never below the soldiers'
// walking height.
struct CountLabel {
  engine::Vec3 at;
  float size;
};
// Seen from the tilted camera a cell's upper part holds the count, its lower part the
// name (up to two lines); a main fort's count stands on its block.
constexpr CountLabel kFortCount{{0, 0.7f, -0.31f}, 0.3f};
constexpr CountLabel kTileCount{{0, 0.1f, 0.25f}, 0.28f};
constexpr engine::Vec3 kNameAt{0, 0.02f, -0.2f};

void AddFortParts(engine::GameObject& object, const CountLabel& count, float volumeHeight) {
  AddVisual(object, "Back", engine::Visual::Kind::Plate, {1, 0.02f, 1}, {0.9f, 0.9f, 0.88f, 1}, 0);
  engine::GameObject& troops = object.CreateChild("NumText");
  troops.SetLocalPosition(count.at);
  troops.AddComponent<engine::Label>().size = count.size;
  engine::GameObject& name = object.CreateChild("NameText");
  name.SetLocalPosition(kNameAt);
  name.AddComponent<engine::Label>();  // sized by the fort when it is named
  auto& volume = object.AddComponent<engine::Collider>();
  volume.set_size({0.9f, volumeHeight, 0.9f});
  volume.set_center({0, volumeHeight / 2, 0});
}

void BuildFort(engine::GameObject& fort, const FortPrefab& camp, int mark, const engine::Resources& resources) {
  fort.set_tag(camp.tag);
  const std::string material = std::string("Material/") + camp.tag;
  const engine::Material* colour = resources.LoadMaterial(material);
  engine::Visual& cube = AddVisual(fort, "citycube", engine::Visual::Kind::Box, {0.7f, 0.7f, 0.7f},
                                   colour ? colour->color : Color{}, 1);
  cube.mark = mark;
  cube.gameObject().SetLocalPosition({0, kFortCubeHeight, 0});
  // The glow under a fort the player aims a drag at.
  AddVisual(fort, "Light", engine::Visual::Kind::Disc, {1.1f, 1.1f, 1.1f}, {1.0f, 0.92f, 0.3f, 0.8f}, 0)
      .gameObject().SetActive(false);
  AddFortParts(fort, kFortCount, kFortVolumeHeight);
  fort.AddComponent<NumChange>();
  fort.AddComponent<Shake>().shakegame = &cube.gameObject();
  AttachCampController(fort);
}

void BuildGround(engine::GameObject& tile, const engine::Resources& resources) {
  tile.set_tag("Fort");
  const engine::Material* colour = resources.LoadMaterial("Material/Round0");
  engine::Visual& model = AddVisual(tile, "Model", engine::Visual::Kind::Disc, {1, 1, 1},
                                    colour ? colour->color : Color{}, 1);
  model.gameObject().SetLocalScale({0.8f, 0.1f, 0.8f});
  AddFortParts(tile, kTileCount, kTileVolumeHeight);
  tile.AddComponent<NumChange>();
  tile.AddComponent<GroundScript>();
}

// A wall cell's bricks: flat on the ground like the plates, so they are drawn with the
// board's static layer; nothing stands on a wall or is aimed at it.
void BuildWall(engine::GameObject& wall) {
  wall.set_name("Wall");
  auto& bricks = wall.AddComponent<engine::Visual>();
  bricks.kind = engine::Visual::Kind::Plate;
  bricks.size = {0.96f, 0.02f, 0.96f};
  bricks.color = board_palette::kWall;
  bricks.picture = "Texture/wall";
}

}  // namespace

void RegisterBoardTemplates(engine::Scene& scene) {
  RegisterMaterials(scene.resources());
  const engine::Resources& resources = scene.resources();
  for (size_t i = 0; i < kFortPrefabs.size(); ++i) {
    const FortPrefab& camp = kFortPrefabs[i];
    const int mark = i < 4 ? static_cast<int>(i) + 1 : 0;  // camp marks 1..4, none for neutral
    scene.RegisterTemplate(camp.path, [&camp, mark, &resources](engine::GameObject& fort) { BuildFort(fort, camp, mark, resources); });
  }
  scene.RegisterTemplate(kGroundPrefab, [&resources](engine::GameObject& tile) { BuildGround(tile, resources); });
  scene.RegisterTemplate(kWallPrefab, BuildWall);
}
