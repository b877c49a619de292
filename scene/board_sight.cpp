/*
 * Reads the board from the scene tree by object names and troop labels, without asking the game's
 * own data. SeeForts and SeeSoldiers each walk down from the root, skip what is inactive and
 * return a fresh snapshot in tree order. Troop counts are therefore as coarse as their labels.
 */
#include "scene/board_sight.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/visual.h"

namespace {
// A fort may carry several labels, such as its name; the first that reads as a count wins, and -1
// means none does.
int LabelTroops(const engine::GameObject& fort) {
  for (auto* child : fort.children())
    if (auto* label = child->GetComponent<engine::Label>()) {
      int troops = ReadTroopLabel(label->text);
      if (troops >= 0) return troops;
    }
  return -1;
}

void CollectForts(const engine::GameObject& object, std::vector<const engine::GameObject*>& out) {
  for (auto* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    // Forts and tiles are what shows a troop count; the tiles' holder shows none.
    bool fort = child->name() == "Fort" || child->name().find("Ground") != std::string::npos;
    if (fort && LabelTroops(*child) >= 0)
      out.push_back(child);
    else
      CollectForts(*child, out);
  }
}

// A soldier already being destroyed is left out, and the walk does not go below a soldier, so its
// parts are not counted as more soldiers.
void CollectSoldiers(const engine::GameObject& object, std::vector<SeenSoldier>& out) {
  for (auto* child : object.children()) {
    if (!child->activeInHierarchy() || child->destroying()) continue;
    if (child->name().find("Soldier") != std::string::npos)
      out.push_back({child, child->tag(), child->position()});
    else
      CollectSoldiers(*child, out);
  }
}
}  // namespace

// The whole text must match: "12K" gives 12000, while "K", "12a" and "12K3" all give -1.
int ReadTroopLabel(const std::string& label) {
  if (label.empty()) return -1;
  int value = 0;
  size_t i = 0;
  for (; i < label.size() && label[i] >= '0' && label[i] <= '9'; ++i) value = value * 10 + (label[i] - '0');
  if (i == 0) return -1;
  if (i == label.size()) return value;
  if (i + 1 == label.size() && label[i] == 'K') return value * 1000;
  return -1;
}

std::vector<SeenFort> SeeForts(engine::Scene& scene) {
  std::vector<SeenFort> seen;
  const engine::Camera* camera = scene.mainCamera();
  // Without a camera there are no screen positions, so the list is empty even when forts stand.
  if (!camera) return seen;
  std::vector<const engine::GameObject*> forts;
  CollectForts(scene.root(), forts);

  for (const auto* fort : forts) {
    int troops = LabelTroops(*fort);
    if (troops < 0) continue;
    // Aim at the middle of the fort as it stands, not at its foot, which a nearer fort may hide.
    engine::Vec3 p = camera->WorldToScreenPoint(fort->position() + engine::Vec3{0, 0.5f, 0});
    // Whatever was collected under another name than "Fort" matched "Ground".
    bool ground = fort->name() != "Fort";
    seen.push_back({const_cast<engine::GameObject*>(fort), fort->tag(), troops, {p.x, p.y}, ground});
  }
  return seen;
}

std::vector<SeenSoldier> SeeSoldiers(engine::Scene& scene) {
  std::vector<SeenSoldier> seen;
  CollectSoldiers(scene.root(), seen);
  return seen;
}
