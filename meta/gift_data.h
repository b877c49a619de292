#pragma once
// The six level gifts along the campaign: what each holds, when it is due, and in the
// persistent store the last gift taken and which gifts' panels have opened by themselves.
#include <array>

#include "engine/singleton.h"

class GiftData : public engine::Singleton<GiftData> {
 public:
  static constexpr int kGifts = 6;

  // Coins, subject id and skin number of a gift; zeros for any number outside 1 to 6.
  static std::array<int, 3> GetGiftMessage(int levelgiftnum);
  // The gift due at campaign progress `progress` with gifts up to `taken` taken: the next
  // one once its threshold is passed, 0 for none. Past level 60 no gift is due.
  static int DueGift(int progress, int taken);

  int GetLevleGiftNum();
  void SetLevleGiftNum(int num);
  int GetFirstGiftOut(int giftnum);
  void SetFirstGiftOut(int giftnum, int num);
};
