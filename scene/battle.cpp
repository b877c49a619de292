/*
 * Hands the battle's members to current_ on entering, and has them forgotten before they are
 * destroyed.
 */
#include "scene/battle.h"

Battle::~Battle() {
  current_.Forget(gameData, nodeManager, aStar, trace, registry, tables, skills, boss, scuffle, pointerPick, vibration);
}

void Battle::Enter() {
  current_.Enter(gameData, nodeManager, aStar, trace, registry, tables, skills, boss, scuffle, pointerPick, vibration);
}

void Battle::Leave() { current_.Leave(); }
