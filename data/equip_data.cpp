/*
 * Manages equipment as packed codes in the progress store: pieces worn in slots, pieces in the
 * bag, and the attribute totals the worn ones add up to. The level table has to be read before the
 * totals mean anything, so both loading it and changing a slot recompute them. Bag changes reread
 * the stored bag into a list, edit the list in sorted order and write back the places that moved.
 */
#include "data/equip_data.h"

#include "data/endless_data.h"
#include "data/equip_table.h"
#include "data/local_data.h"
#include "data/progress_store.h"
#include "engine/log.h"

namespace {

// A code is kind * 1000 + level: kind 3 at level 12 is 3012. Levels must stay below 1000 for the
// division and remainder to split it again.
constexpr int kCodeBase = 1000;

bool IsSlot(int numst) { return numst >= 1 && numst <= EquipData::kSlots; }
bool IsPlace(int numst) { return numst >= 0 && numst < EquipData::kBagPlaces; }
bool IsGift(int giftnum) { return giftnum >= 1 && giftnum <= EquipData::kGifts; }
int Code(int kind, int level) { return kind * kCodeBase + level; }

// A whole number of hundredths in its shortest decimal form: 714 is "7.14", 50 is "0.5".
std::string Hundredths(int value) {
  const bool negative = value < 0;
  // Widened before the sign changes, since negating the smallest int would overflow.
  const long long magnitude = negative ? -static_cast<long long>(value) : value;
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
  int cents = static_cast<int>(magnitude % 100);
  if (cents == 0) return text;
  // Both digits are written first, so 5 becomes ".05" and not ".5". As cents is not 0 here, at
  // most one trailing zero needs dropping.
  std::string fraction = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10)};
  if (fraction.back() == '0') fraction.pop_back();
  return text + "." + fraction;
}

}  // namespace

void EquipData::ReadEquipAttr() {
  LocalData& loader = LocalData::GetInstance();
  loader.InitInfo("equipattr", 1);
  const TableLines lines = loader.infoDatas;
  ReadEquipLines(*lines);
}

void EquipData::ReadEquipLines(const std::vector<std::string>& lines) {
  // Lines the reader could not use are reported in `unreadable`; they go to the log if there is
  // one, and loading carries on.
  EquipLevels table = ReadEquipLevels(lines);
  if (engine::Log* log = engine::Services::Get().log)
    for (const std::string& line : table.unreadable) log->Write(line);
  layerquiplist = std::move(table.thresholds);
  equiplevelattr = std::move(table.values);
  // The totals were summed from the old table, so they are rebuilt once the new values are in
  // place.
  Addattr();
}

int EquipData::JudgeEquipLevel(int layernum) const {
  // Level 0 stands for no equipment: with start layer 1, layers below 10 give none.
  if (layernum < EndlessData::GetInstance().GetStartLayer() + 9) return 0;
  // The level is the place, from 1, of the first threshold above the layer, which relies on rising
  // thresholds. With 20, 40 and 60, layer 45 gives level 3, and so does layer 40. Past the last
  // threshold the level stays at the number of thresholds.
  for (size_t i = 0; i < layerquiplist.size(); ++i)
    if (layerquiplist[i] > layernum) return static_cast<int>(i) + 1;
  return static_cast<int>(layerquiplist.size());
}

std::string EquipData::GetEquipName(int num) {
  static constexpr const char* kNames[kKinds] = {"铅笔", "修正带", "修正液", "卷笔刀", "橡皮擦",
                                                 "直尺", "固体胶", "订书机", "文件袋", "笔芯"};
  return num >= 1 && num <= kKinds ? kNames[num - 1] : "";
}

int EquipData::TableValue(int level, int kind) const {
  // Unknown levels and kinds give 0, so a stored code the table does not cover adds nothing in
  // Addattr.
  if (level < 1 || level > static_cast<int>(equiplevelattr.size()) || kind < 1) return 0;
  const std::vector<int>& row = equiplevelattr[static_cast<size_t>(level - 1)];
  return kind <= static_cast<int>(row.size()) ? row[static_cast<size_t>(kind - 1)] : 0;
}

std::string EquipData::GetEquipMes(int num, int level) const {
  if (num < 1 || num > kKinds || level < 1 || level > static_cast<int>(equiplevelattr.size())) return "";
  const std::vector<int>& row = equiplevelattr[static_cast<size_t>(level - 1)];
  // Table rows may be shorter than the number of kinds; a missing value gives no text.
  if (num > static_cast<int>(row.size())) return "";
  const int v = row[static_cast<size_t>(num - 1)];
  const std::string whole = std::to_string(v);
  switch (num) {
    case 1: return "每过" + Hundredths(v) + "秒,对随机据点造成" + std::to_string(GetEquipParameter(1, 0)[1]) + "%伤害。";
    case 2: return "每个小据点额外增加" + whole + "点成长上限。";
    case 3: return "每个小据点额外增加" + whole + "%成长速度。";
    case 4: return "增加" + whole + "%支援速度。";
    case 5: return "复读后跳过前" + Hundredths(v) + "个关卡，获得相应资源。";
    case 6: return "复读获得的学分提升" + whole + "%。";
    case 7: return "无限模式广告获取兵力提升" + whole + "%。";
    case 8: return "占领小据点后" + whole + "%概率额外占领一个同属小据点";
    case 9: return "无限模式复读获取额外获得装备概率提升" + whole + "%。";
    // Only kind 10 gets here, as the range was checked above.
    default: return "游戏作者好感度增加" + whole + "。";
  }
}

std::array<int, 5> EquipData::GetEquipParameter(int num, int /*showtype*/) {
  std::array<int, 5> parameter{};
  // Only kind 1 has a parameter, at index 1, which GetEquipMes prints as the damage percentage.
  if (num == 1) parameter[1] = kStrikePercent;
  return parameter;
}

int EquipData::GetNowEquip(int numst) const { return IsSlot(numst) ? ProgressStore().Get(IndexedKey("NowEquip", numst)) : 0; }

void EquipData::SetNowEquip(int numst, int equipid, int equiplevel) {
  if (!IsSlot(numst)) return;
  // Kind 0 with level 0 stores code 0, which Addattr passes over as an empty slot.
  ProgressStore().Set(IndexedKey("NowEquip", numst), Code(equipid, equiplevel));
  Addattr();
}

int EquipData::GetNowEquipLock(int numst) const {
  // The lock has a key of its own, so changing the piece in a slot leaves it as it was.
  return IsSlot(numst) ? ProgressStore().Get(IndexedKey("NowEquipLock", numst)) : 0;
}

void EquipData::SetNowEquipLock(int numst, int islock) {
  if (IsSlot(numst)) ProgressStore().Set(IndexedKey("NowEquipLock", numst), islock);
}

void EquipData::Addattr() {
  // Summed afresh from every slot, so a replaced piece leaves nothing behind in the totals.
  equipgrowupattr.fill(0);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int code = GetNowEquip(slot);
    const int kind = code / kCodeBase;
    const int level = code % kCodeBase;
    // Kind 1 adds up levels instead of table values: levels 3 and 4 make 7, which GetEquipAttr
    // turns into an interval with PencilInterval.
    if (kind == 1)
      equipgrowupattr[1] += level;
    else if (kind >= 2 && kind <= kKinds)
      equipgrowupattr[static_cast<size_t>(kind)] = SaturatingAdd(equipgrowupattr[static_cast<size_t>(kind)], TableValue(level, kind));
  }
}

int EquipData::GetEquipAttr(int buffid) const {
  if (buffid == 1) return PencilInterval(equipgrowupattr[1]);
  if (buffid < 2 || buffid > kKinds) return 0;
  return equipgrowupattr[static_cast<size_t>(buffid)];
}

void EquipData::SetBagList() {
  // Empty places are skipped, so an index in the list counts pieces.
  bagequiplist.clear();
  for (int place = 0; place < kBagPlaces; ++place)
    if (const int code = GetBagEquip(place); code > 0) bagequiplist.emplace_back(code / kCodeBase, code % kCodeBase);
}

const std::vector<EquipData::Piece>& EquipData::GetBagList() {
  SetBagList();
  // The reference is to the member list, which the next bag call clears and refills; copy it to
  // keep it across changes.
  return bagequiplist;
}

bool EquipData::AddBagList(int equipid) {
  // The list mirrors the stored bag: read it afresh so a change never writes over a place it
  // has not seen.
  SetBagList();
  if (BagFull()) return false;
  // `equipid` is a whole packed code here, while SetBagEquip takes kind and level apart.
  const Piece piece{equipid / kCodeBase, equipid % kCodeBase};
  size_t at = 0;
  while (at < bagequiplist.size()) {
    const Piece& here = bagequiplist[at];
    // The bag runs from high level to low, and within a level from high kind to low. Among 3007,
    // 4005 and 1005, a new 2005 goes in before 1005.
    if (here.second < piece.second || (here.second == piece.second && here.first <= piece.first)) break;
    ++at;
  }
  bagequiplist.insert(bagequiplist.begin() + static_cast<std::ptrdiff_t>(at), piece);
  // Places before `at` have not changed, so writing starts there.
  StoreBagFrom(at);
  return true;
}

void EquipData::DelBagList(int bagequiplistnum) {
  SetBagList();
  if (bagequiplistnum < 0 || bagequiplistnum >= static_cast<int>(bagequiplist.size())) return;
  const size_t at = static_cast<size_t>(bagequiplistnum);
  bagequiplist.erase(bagequiplist.begin() + static_cast<std::ptrdiff_t>(at));
  // Opened before StoreBagFrom so that it spans both the moved pieces and the cleared place.
  engine::StoreBatch batch(&ProgressStore());
  StoreBagFrom(at);
  // The list is one shorter now, so its size is the index of the old last place. Removing piece 1
  // of 5 rewrites places 1 to 3 and empties place 4; otherwise the last piece would be there
  // twice.
  SetBagEquip(static_cast<int>(bagequiplist.size()), 0, 0);
}

// Writes the list from `place` to its end and touches nothing behind it; a caller that shortened
// the list clears the freed place itself.
void EquipData::StoreBagFrom(size_t place) {
  engine::StoreBatch batch(&ProgressStore());
  for (size_t i = place; i < bagequiplist.size(); ++i)
    SetBagEquip(static_cast<int>(i), bagequiplist[i].first, bagequiplist[i].second);
}

int EquipData::GetBagEquip(int numst) const { return IsPlace(numst) ? ProgressStore().Get(IndexedKey("BagEquip", numst)) : 0; }

void EquipData::SetBagEquip(int numst, int equipid, int equiplevel) {
  if (IsPlace(numst)) ProgressStore().Set(IndexedKey("BagEquip", numst), Code(equipid, equiplevel));
}

int EquipData::GetGetGiftOver(int giftnum) const {
  return IsGift(giftnum) ? ProgressStore().Get(IndexedKey("GetGiftOver", giftnum)) : 0;
}

void EquipData::SetGetGiftOver(int giftnum, int num) {
  // Unknown gift numbers are dropped here and read as 0 above.
  if (IsGift(giftnum)) ProgressStore().Set(IndexedKey("GetGiftOver", giftnum), num);
}
