// Map files: whatever the check accepts builds in every mode and plays a few hundred frames;
// whatever it refuses builds nothing and is named as refused.
#include <algorithm>
#include <string>

#include "app/battle_runner.h"
#include "board/map_check.h"
#include "board/map_scripts.h"
#include "data/local_data.h"
#include "engine/game_object.h"
#include "fuzz/harness/targets.h"

namespace fuzz {

namespace {

constexpr int kModes = 5;
constexpr int kScuffleScenes = 5;
constexpr int kBattleFrames = 240;
// The builder lays the board over frames, a few to a row: 20 a row is well past what the
// largest board takes, so a build still running then hangs.
constexpr int kBuildFrameBudget = 20 * kMaxGridSide;

// Where the level-1 battle of a mode reads its map (exam subject 1, the scene given).
std::string MapPathOfMode(int mode, int scuffleScene) {
  switch (mode) {
    case 3: return "sub1/map1.csv";
    case 4: return "bosslevel/map1.csv";
    case 5: return "Scuffle/scuffle" + std::to_string(scuffleScene) + "/map1.csv";
    default: return "maps/map1.csv";
  }
}

size_t LiveChildren(engine::GameObject* holder) {
  size_t count = 0;
  if (holder)
    for (engine::GameObject* child : holder->children()) count += child->destroying() ? 0 : 1;
  return count;
}

// One battle of the mode on the map; what did not hold, or empty.
std::string PlayMode(Workspace& workspace, int mode, int scuffleScene, bool accepted) {
  BattleOptions options;
  options.mode = mode;
  options.level = 1;
  options.subject = mode == 3 ? 1 : 0;
  options.dataDir = workspace.dataDir();
  options.scuffleScene = scuffleScene;
  BattleRunner runner(options);
  const std::string where = " (mode " + std::to_string(mode) + ")";
  const BattleRunner::Result begun = runner.Begin();
  auto* map = runner.scene().root().GetComponentInChildren<MapScripts>();
  if (!accepted) {
    if (begun != BattleRunner::Result::Refused) return "a map the check refuses was not refused" + where;
    if (runner.refusal().rfind("map refused: ", 0) != 0) return "refused for another reason: " + runner.refusal() + where;
    if (map && LiveChildren(map->grounds)) return "a refused map built forts or tiles" + where;
    return {};
  }
  if (begun != BattleRunner::Result::Running) return "a map the check accepts was refused: " + runner.refusal() + where;
  int buildFrames = 0;
  for (; map && map->startup; ++buildFrames) {
    if (buildFrames >= kBuildFrameBudget) return "the board build did not finish" + where;
    runner.Step();
  }
  if (map && map->mapRefused()) return "the builder refused an accepted map: " + map->lastMapError() + where;
  for (int frame = 0; frame < kBattleFrames; ++frame)
    if (runner.Step() == BattleRunner::Result::Refused) return "the battle turned refused" + where;
  return {};
}

}  // namespace

std::string MapInput(Workspace& workspace, std::string_view bytes) {
  const std::vector<std::string> lines = LocalData::CutLines(bytes);
  const std::vector<MapFault> faults = CheckMap(lines);
  // A row the file lacks (the header's three) is named at the line where it belongs.
  const int lineCount = static_cast<int>(MapLineCount(lines));
  const int lastLine = std::max(lineCount, 3);
  for (const MapFault& fault : faults)
    if (fault.line < 1 || fault.line > lastLine || fault.reason.empty())
      return "fault at line " + std::to_string(fault.line) + " of " + std::to_string(lineCount) + ": " + fault.reason;
  const bool accepted = faults.empty();
  const int scuffleScene = 1 + static_cast<int>(bytes.size() % kScuffleScenes);
  std::string verdict;
  // A refused map is cheap to turn down; one mode is enough to see that nothing is built.
  const int firstMode = accepted ? 1 : 1 + static_cast<int>(bytes.size() % kModes);
  const int lastMode = accepted ? kModes : firstMode;
  for (int mode = firstMode; mode <= lastMode && verdict.empty(); ++mode) {
    const std::string path = MapPathOfMode(mode, scuffleScene);
    workspace.WriteData(path, bytes);
    verdict = PlayMode(workspace, mode, scuffleScene, accepted);
    workspace.RestoreData(path);
  }
  return verdict;
}

}  // namespace fuzz
