#pragma once
// The class items' lasting counts: the stock of each item ("CheatNum" + n) and whether its
// unlock guide has run ("CheatUnlock" + n). Items are 1 (抢课) and 2 (拖堂); other numbers
// read 0 and are not written.
#include "engine/singleton.h"

class CheatData : public engine::Singleton<CheatData> {
 public:
  static constexpr int kCheats = 2;

  int GetCheatNum(int cheatnum);
  void SetCheatNum(int cheatnum, int value);
  // Stock + value (value may be negative), written back; saturates at the 32-bit range.
  void AddCheatNum(int cheatnum, int value);
  int GetCheatUnlock(int cheatnum);
  void SetCheatUnlock(int cheatnum, int value);
  // The campaign level whose battles introduce item `num`: 5 for item 1, 7 for item 2, else 0.
  static int GetUnlockLevel(int num);
};
