#include "units/camp_controller.h"

#include "engine/game_object.h"
#include "units/drag_arrows.h"
#include "units/enemy_squar.h"
#include "units/our_squar.h"

void AttachCampController(engine::GameObject& fort) {
  // The controller comes set up with its soldier template, as a fort prefab carries it.
  if (fort.CompareTag("Our"))
    fort.AddComponent<OurSquar>().getSoldier();
  else
    fort.AddComponent<EnemySquar>().getSoldier();
}

void SwapCampController(engine::GameObject& fort) {
  auto* own = fort.GetComponent<OurSquar>();
  auto* enemy = fort.GetComponent<EnemySquar>();
  auto dropOwn = [&] {
    if (!own) return;
    if (auto* arrows = DragArrows::Of(fort)) arrows->CloseArrow(fort);
    fort.RemoveComponent(*own);
  };
  auto dropEnemy = [&] {
    if (!enemy) return;
    enemy->UndataAI();
    fort.RemoveComponent(*enemy);
  };
  if (fort.CompareTag("Our")) {
    if (!own) fort.AddComponent<OurSquar>().getSoldier();
    dropEnemy();
  } else if (fort.CompareTag("Fort")) {
    dropEnemy();
    dropOwn();
  } else {
    // From one enemy camp to another the dispatch stays; its running order ends by itself.
    if (!enemy) fort.AddComponent<EnemySquar>().getSoldier();
    dropOwn();
  }
}
