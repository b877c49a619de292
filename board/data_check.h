#pragma once
// Checks a whole data folder: every map of every mode and the tables beside them.
#include <string>
#include <vector>

#include "engine/data_folder.h"

struct DataFault {
  std::string file;  // relative to the data folder
  int line = 0;      // from 1; 0 for a fault of the whole file (missing, not a regular file, ...)
  std::string reason;
  bool refusesPlay = true;  // false for what the game plays without (the quiz skips a missing table)
};

struct DataReport {
  std::vector<DataFault> faults;
  int campaign_maps = 0;
  int exam_maps = 0;
  int boss_maps = 0;
  int scuffle_maps = 0;
  int subjects = 0;
  int questions = 0;
  int knowledge_rows = 0;
  int equip_levels = 0;
  std::vector<std::string> notes;  // what the game does without an optional table, not faults
};

// The campaign plays maps 1 to kLastCampaignMap in order and these besides it.
constexpr int kLastCampaignMap = 70;
constexpr int kSpecialCampaignMaps[] = {95, 1000, 1001};

// Every file of the folder that is a map ("maps/map1.csv", "sub4/map2.csv", ...) or a
// known table; files that are neither are left alone. The campaign's maps and the name
// table must be there.
DataReport CheckData(const engine::DataFolder& folder);
// Why a folder cannot be played: "no data folder at ROOT" or the first fault of its report
// that the game cannot play with; empty when it can be.
std::string DataRefusal(const engine::DataFolder& folder);
// "file:line: reason" ("file: reason" for a whole file) per fault, or the notes and the one
// "data ok: ..." line.
std::vector<std::string> ReportLines(const DataReport& report);
