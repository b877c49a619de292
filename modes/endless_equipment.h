#pragma once
// What worn equipment does to an endless run, and the pieces a settlement pays.
#include <string>
#include <vector>

// Layers a new run skips: kind 5's sum / 100.
int SkippedLayers();
// The energy of one reward-gate grant of `base`, raised by kind 7's per cent.
int RaisedGrant(int base);
// A settlement's study points, raised by kind 6's per cent.
int RaisedStudyPoints(int points);
// The confirmation's line: "获得G级神器。", empty when the layer pays none.
std::string EquipLevelNote(int layer);
// Applies worn equipment to the layer about to start: the pencil strike, and kinds 2, 3,
// 4 and 8 on the player's camp attributes.
void JudgeEquip();

// One piece a settlement paid, as its result panel shows it.
struct PaidPiece {
  int kind = 0;
  int level = 0;
  bool brokenDown = false;  // the bag was full: it became level * 10 study points at once
  std::string caption;
};
// The pieces of a settlement at `layer` (none, one, or two with kind 9's chance), each
// added to the bag, or broken down when the bag is full.
std::vector<PaidPiece> PaySettlementPieces(int layer);
