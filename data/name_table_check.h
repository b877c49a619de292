#pragma once
// Checks the name table before the game relies on it: the subjects and bosses it lists
// and enough knowledge-point names for every region that can be dealt.
#include <optional>
#include <string>
#include <vector>

#include "engine/data_folder.h"

struct NameTableFault {
  int line = 0;  // line number in the file, from 1
  std::string reason;
};

struct NameTableReport {
  std::vector<NameTableFault> faults;  // in line order; empty when the table is usable
  int subjects = 0;                    // distinct subject ids 1 to 17 listed
};

// A region deals this many ground-tile names from its list.
constexpr int kMinKnowledgeNames = 15;

NameTableReport CheckNameTable(const std::vector<std::string>& lines);
// Checks "name.csv" of the folder, cleaned and cut as the table loader does;
// nothing when the folder has no such file.
std::optional<NameTableReport> CheckNameTableFile(const engine::DataFolder& folder);
