/*
 * Reads and writes the item counts straight through the progress store with no copy kept here; one
 * range test guards each key before it is built.
 */
#include "items/cheat_data.h"

#include "data/progress_store.h"

namespace {

bool IsCheat(int cheatnum) { return cheatnum >= 1 && cheatnum <= CheatData::kCheats; }

}  // namespace

int CheatData::GetCheatNum(int cheatnum) {
  return IsCheat(cheatnum) ? ProgressStore().Get(IndexedKey("CheatNum", cheatnum)) : 0;
}

void CheatData::SetCheatNum(int cheatnum, int value) {
  if (IsCheat(cheatnum)) ProgressStore().Set(IndexedKey("CheatNum", cheatnum), value);
}

// Nothing stops the sum at 0: a stock of 1 with value -3 is stored as -2. Callers that ask whether
// an item is left must therefore test for <= 0.
void CheatData::AddCheatNum(int cheatnum, int value) { SetCheatNum(cheatnum, SaturatingAdd(GetCheatNum(cheatnum), value)); }

int CheatData::GetCheatUnlock(int cheatnum) {
  return IsCheat(cheatnum) ? ProgressStore().Get(IndexedKey("CheatUnlock", cheatnum)) : 0;
}

void CheatData::SetCheatUnlock(int cheatnum, int value) {
  if (IsCheat(cheatnum)) ProgressStore().Set(IndexedKey("CheatUnlock", cheatnum), value);
}

int CheatData::GetUnlockLevel(int num) {
  switch (num) {
    case 1:
      return 5;
    case 2:
      return 7;
    default:
      return 0;
  }
}
