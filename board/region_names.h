#pragma once
// Region names: reads the name table into the subject catalogue and the boss data once,
// and deals every battle a fresh set of names to the 17 regions.
#include <array>
#include <string>
#include <vector>

#include "data/name_lists.h"

// Row i is region i + 1: column 0 names its main fort, columns 1 to 15 its ground
// tiles in build order. Rows 17 to 19 stay empty.
using RegionNameGrid = std::array<std::array<std::string, 16>, 20>;

// The name table cut into its four lists, in file order.
struct NameTable {
  NameList subjects;
  NameList bosses;
  KnowledgeLists knowledge;      // by subject id
  KnowledgeLists bossKnowledge;  // by boss id - kBossIdBase
};

class RegionNames {
 public:
  static constexpr int kRegions = 17;
  static constexpr int kGroundNames = 15;

  RegionNameGrid regionrandname;  // the names of the last dealing

  // Reads "name.csv" and hands its lists to SkillData and BossData.
  void SetRandName();
  // Deals the names of one battle: the player's region gets the chosen subject, the
  // others are drawn without repetition, and so are the tile names within a region.
  RegionNameGrid GetRandName();

  // Lines that are short, have no numeric id, or file names under an id that has no
  // list are skipped.
  static NameTable ReadNameTable(const std::vector<std::string>& lines);
};
