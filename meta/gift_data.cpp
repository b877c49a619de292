/*
 * Looks up the gifts in a constant table and keeps the player's gift progress in ProgressStore.
 * DueGift only computes from its arguments; recording a gift as taken is a separate call to
 * SetLevleGiftNum.
 */
#include "meta/gift_data.h"

#include "data/progress_store.h"

namespace {

constexpr int kGiftCoins = 500;
constexpr int kLastGiftLevel = 60;  // beyond it no gift is due any more

struct Gift {
  int subject, skin, afterLevel;  // due once the campaign progress is above afterLevel
};
constexpr std::array<Gift, GiftData::kGifts> kGiftTable = {
    Gift{8, 3, 3}, Gift{10, 1, 7}, Gift{4, 2, 11}, Gift{2, 4, 15}, Gift{5, 5, 19}, Gift{13, 6, 29}};

bool IsGift(int n) { return n >= 1 && n <= GiftData::kGifts; }

}  // namespace

std::array<int, 3> GiftData::GetGiftMessage(int levelgiftnum) {
  if (!IsGift(levelgiftnum)) return {0, 0, 0};
  const Gift& gift = kGiftTable[static_cast<size_t>(levelgiftnum - 1)];
  return {kGiftCoins, gift.subject, gift.skin};
}

// Gifts come strictly in order, one at a time. With 1 taken, gift 2 needs progress above 7, so 8
// gives 2 and 7 gives 0; with all 6 taken, next is 7 and the result is 0.
int GiftData::DueGift(int progress, int taken) {
  const int next = taken + 1;
  if (!IsGift(next) || progress > kLastGiftLevel) return 0;
  return progress > kGiftTable[static_cast<size_t>(next - 1)].afterLevel ? next : 0;
}

int GiftData::GetLevleGiftNum() { return ProgressStore().Get("LevleGiftNum"); }

void GiftData::SetLevleGiftNum(int num) { ProgressStore().Set("LevleGiftNum", num); }

int GiftData::GetFirstGiftOut(int giftnum) { return ProgressStore().Get(IndexedKey("FirstGiftOut", giftnum)); }

void GiftData::SetFirstGiftOut(int giftnum, int num) { ProgressStore().Set(IndexedKey("FirstGiftOut", giftnum), num); }
