#include "items/equip_skill1.h"

#include <algorithm>
#include <vector>

#include "board/node_manager.h"
#include "board/num_change.h"
#include "data/equip_data.h"
#include "engine/camera.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/tween.h"
#include "units/battle_rules.h"

namespace {

constexpr engine::Vec3 kDropFrom{3, 5, 6};  // above the target, where the projectile starts
// Kept clear at the screen's edges, in shares of its width and height: the bars at the top
// of the battle screen cover about a seventh of it.
constexpr float kSideMargin = 0.04f;
constexpr float kTopAndBottomMargin = 0.15f;

// Where the drop starts: (3, 5, 6) above the target, or as far along that way as the view
// still shows it, so the projectile is on screen from its first frame.
engine::Vec3 DropStart(const engine::Scene& scene, engine::Vec3 target) {
  const engine::Camera* camera = scene.mainCamera();
  const engine::ScreenSize screen = scene.screen();
  if (!camera || screen.width <= 0 || screen.height <= 0) return target + kDropFrom;
  const engine::Vec3 from = camera->WorldToScreenPoint(target), to = camera->WorldToScreenPoint(target + kDropFrom);
  float share = 1;
  // The screen point moves in a straight line from `from` to `to`: on each axis, the share of
  // the way that stays short of the edge it heads for (none when the target is past it).
  const auto keepWithin = [&share](float start, float end, float size, float margin) {
    const float low = margin * size, high = size - margin * size;
    if (end > high) share = std::min(share, start >= high ? 0.0f : (high - start) / (end - start));
    if (end < low) share = std::min(share, start <= low ? 0.0f : (start - low) / (start - end));
  };
  keepWithin(from.x, to.x, static_cast<float>(screen.width), kSideMargin);
  keepWithin(from.y, to.y, static_cast<float>(screen.height), kTopAndBottomMargin);
  return target + kDropFrom * share;
}

}  // namespace

void EquipSkill1::Update(float dt) {
  if (!BattleRunning()) return;
  if (isstart) {
    isstart = false;
    maxrow = NodeManager::GetInstance().GetMaxY();
    maxcol = NodeManager::GetInstance().GetMaxX();
    SetPar();
  }
  timer += dt;
  const float interval = static_cast<float>(skilpar[0]) / 100.0f;
  if (interval > 0 && timer > interval) {
    timer -= interval;
    ReshNum();
  }
}

void EquipSkill1::SetPar() {
  skilpar[0] = EquipData::GetInstance().GetEquipAttr(1);
  skilpar[1] = EquipData::GetEquipParameter(1, 0)[1];
}

void EquipSkill1::ReshNum() {
  std::vector<engine::GameObject*> targets;
  for (int row = 0; row < maxrow; ++row)
    for (int col = 0; col < maxcol; ++col) {
      engine::GameObject* cell = NodeManager::GetInstance().GetCube(col, row);
      if (cell && cell->name().find("Fort") != std::string::npos && cell->tag() != "Our") targets.push_back(cell);
    }
  if (targets.empty()) return;
  const int pick = engine::Services::Get().random->RangeInclusive(0, static_cast<int>(targets.size()) - 1);
  Release(*targets[static_cast<size_t>(pick)]);
}

void EquipSkill1::Release(engine::GameObject& target) { StartSequence(Strike(target.handle())); }

engine::Sequence EquipSkill1::Strike(engine::Handle<engine::GameObject> target) {
  engine::GameObject* fort = target.get();
  if (!fort) co_return;
  const engine::Vec3 at = fort->position();
  engine::GameObject* projectile = scene().Instantiate(kProjectile, &gameObject());
  engine::Handle<engine::GameObject> dropped = projectile ? projectile->handle() : engine::Handle<engine::GameObject>{};
  if (projectile) {
    projectile->SetPosition(DropStart(scene(), at));
    scene().tweens().MoveTo(*projectile, at, kDropSeconds);
  }
  co_await engine::Wait(kDropSeconds);
  engine::GameObject* hit = effect.empty() ? nullptr : scene().Instantiate(effect, &gameObject());
  if (hit) hit->SetPosition(at);
  engine::Handle<engine::GameObject> shown = hit ? hit->handle() : engine::Handle<engine::GameObject>{};
  co_await engine::Wait(kHitSeconds);
  if (engine::GameObject* over = shown.get()) scene().Destroy(*over);
  if (engine::GameObject* struck = target.get())
    if (auto* numbers = struck->GetComponent<NumChange>()) {
      const int troops = numbers->GetNum();
      numbers->AddNum(-static_cast<int>(static_cast<float>(troops) / 100.0f * static_cast<float>(skilpar[1])), true);
    }
  if (engine::GameObject* gone = dropped.get()) scene().Destroy(*gone);
}
