#pragma once
// Equipment: the level table of "equipattr.csv", the four worn slots and their locks, the
// bag of pieces not worn, the favour gift flags, and the attribute sums the rules read.
// A piece is one code, kind * 1000 + level; 0 is none. Slots ("NowEquip" + s), locks
// ("NowEquipLock" + s), bag places ("BagEquip" + i, 0 to 49) and gift flags
// ("GetGiftOver" + n) live in the store; the table and the sums are rebuilt in memory.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/singleton.h"

class EquipData : public engine::Singleton<EquipData> {
 public:
  static constexpr int kKinds = 10;
  static constexpr int kSlots = 4;
  static constexpr int kBagPlaces = 50;
  static constexpr int kGifts = 6;
  static constexpr int kStrikePercent = 10;  // of a fort's troops, per pencil strike

  using Piece = std::pair<int, int>;  // (kind, level)

  std::vector<int> layerquiplist;                // threshold of each level, file order
  std::vector<std::vector<int>> equiplevelattr;  // per level, the values of kinds 1, 2, ...
  std::array<int, kKinds + 1> equipgrowupattr{};  // index 1: pencil levels; k: sum of kind k's values
  std::vector<Piece> bagequiplist;               // sorted: level, then kind, highest first

  // Loads the level table through the table loader, then recomputes the sums.
  void ReadEquipAttr();
  // The same from lines already cut (line 0 a header).
  void ReadEquipLines(const std::vector<std::string>& lines);

  // The level a settlement at `layernum` pays, 0 for none.
  int JudgeEquipLevel(int layernum) const;
  static std::string GetEquipName(int num);
  // The piece's description; "" for a kind or level the table does not hold.
  std::string GetEquipMes(int num, int level) const;
  // Five integers; for kind 1 element 1 is the per cent one strike removes.
  static std::array<int, 5> GetEquipParameter(int num, int showtype);
  // Kind k's value at `level`; 0 outside the table.
  int TableValue(int level, int kind) const;

  int GetNowEquip(int numst) const;
  // Stores kind * 1000 + level in the slot (0, 0 empties it) and recomputes the sums.
  void SetNowEquip(int numst, int equipid, int equiplevel);
  int GetNowEquipLock(int numst) const;
  void SetNowEquipLock(int numst, int islock);

  void Addattr();
  int GetEquipAttr(int buffid) const;

  void SetBagList();
  const std::vector<Piece>& GetBagList();
  bool BagFull() const { return static_cast<int>(bagequiplist.size()) >= kBagPlaces; }
  // Inserts the piece in sorted order and stores the changed places together. False, with
  // nothing changed, when the bag already holds 50 pieces.
  bool AddBagList(int equipid);
  // Removes the piece at that place and stores the changed places together.
  void DelBagList(int bagequiplistnum);
  int GetBagEquip(int numst) const;
  // Places outside 0-49 are not part of the stored bag and are ignored.
  void SetBagEquip(int numst, int equipid, int equiplevel);

  int GetGetGiftOver(int giftnum) const;
  void SetGetGiftOver(int giftnum, int num);

 private:
  void StoreBagFrom(size_t place);
};
