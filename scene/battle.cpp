#include "scene/battle.h"

Battle::~Battle() {
  current_.Forget(gameData, nodeManager, aStar, trace, registry, tables, skills, boss, scuffle, pointerPick);
}

void Battle::Enter() {
  current_.Enter(gameData, nodeManager, aStar, trace, registry, tables, skills, boss, scuffle, pointerPick);
}

void Battle::Leave() { current_.Leave(); }
