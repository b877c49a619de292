/*
 * Keeps one arrow image per sending fort and lays it between two world points projected to the
 * screen. arrowgolist and arrowlist run in parallel: entry i of one belongs to entry i of the
 * other, so both must grow and shrink together. SetArrow creates an image on a fort's first call
 * and afterwards only adjusts it, until a close method destroys it.
 */
#include "units/drag_arrows.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "units/soldier.h"

namespace {
constexpr float kHalfCell = 0.5f;
}  // namespace

DragArrows* DragArrows::Of(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (auto* arrows = o->GetComponent<DragArrows>()) return arrows;
  return nullptr;
}

engine::Vec3 DragArrows::AimPoint(engine::Vec3 start, engine::Vec3 fort) {
  const float dx = fort.x - start.x, dz = fort.z - start.z;
  const float distance = std::sqrt(dx * dx + dz * dz);
  // Nothing is left to shorten this close, and returning here keeps the division below away from a
  // zero distance.
  if (distance <= kHalfCell) return fort;
  // With the start at x 0 and the fort at x 4, keep is 3.5 / 4 = 0.875 and the arrow ends at x
  // 3.5.
  const float keep = (distance - kHalfCell) / distance;
  return {start.x + dx * keep, fort.y, start.z + dz * keep};
}

void DragArrows::SetArrow(engine::GameObject& tr, engine::Vec3 start, engine::Vec3 end, bool /*on_off*/) {
  const engine::Camera* camera = scene().mainCamera();
  engine::GameObject* container = arrlist.get();
  if (!camera || !container) return;
  engine::ScreenSize screen = scene().screen();
  engine::Vec3 centre{static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2), 0};
  // The arrow is laid out in reference pixels, the unit of its 2000-long picture, so the
  // screen points are taken into them before anything is measured.
  const float scale = scene().ui().ScaleFactor();
  auto reference = [&](engine::Vec3 world) {
    engine::Vec3 p = camera->WorldToScreenPoint(world) - centre;
    return engine::Vec3{p.x / scale, p.y / scale, p.z};
  };
  engine::Vec3 s = reference(start);
  engine::Vec3 e = reference(end);
  s.z += centre.z;
  float dx = e.x - s.x, dy = e.y - s.y;
  float length = std::sqrt(dx * dx + dy * dy + (e.z - s.z) * (e.z - s.z));
  const float angle = Soldier::GetAngle(dx, dy);

  engine::GameObject* image = nullptr;
  for (size_t i = 0; i < arrowgolist.size(); ++i)
    if (arrowgolist[i].Is(&tr)) image = arrowlist[i].get();
  if (!image) {
    image = scene().Instantiate(arrow, container);
    if (!image) return;
    arrowgolist.push_back(tr.handle());
    arrowlist.push_back(image->handle());
  }
  // A length of 1000 fills 0.5 - 0.01 = 0.49 of the picture; at a length of 100 or less the fill
  // is no more than 0.04 and the arrow is hidden below.
  float fill = length / 2000.0f - 0.01f;
  if (auto* picture = image->GetComponent<engine::Image>()) picture->fillAmount = fill;
  image->SetLocalEulerAngles({0, 0, angle});
  // The image is placed 1000 units, half the picture, back from the end point: from (0, 0) to
  // (500, 0) it sits at x -500. The zero tests also avoid 0 / 0 when both points coincide.
  float x = dx == 0 ? s.x : e.x - dx * 1000.0f / length;
  float y = dy == 0 ? s.y : e.y - dy * 1000.0f / length;
  if (auto* rect = image->GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = {x, y};
  } else {
    image->SetLocalPosition({x, y, s.z});
  }
  image->SetActive(fill > 0.04f);
}

void DragArrows::CloseArrow(const engine::GameObject& tr) {
  // Runs backwards so that erasing an entry does not shift those still to be visited; entries
  // whose fort is gone are cleared along the way.
  for (size_t i = arrowgolist.size(); i-- > 0;) {
    bool gone = !arrowgolist[i];
    if (!gone && !arrowgolist[i].Is(&tr)) continue;
    if (auto* image = arrowlist[i].get()) scene().Destroy(*image);
    arrowgolist.erase(arrowgolist.begin() + static_cast<long>(i));
    arrowlist.erase(arrowlist.begin() + static_cast<long>(i));
  }
}

void DragArrows::CloseAllArrows() {
  for (auto& h : arrowlist)
    if (auto* image = h.get()) scene().Destroy(*image);
  arrowlist.clear();
  arrowgolist.clear();
}
