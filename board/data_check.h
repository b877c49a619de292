#pragma once
// Checks a whole data folder: every map of every mode and the tables beside them.
#include <string>
#include <vector>

#include "engine/data_folder.h"

struct DataFault {
  std::string file;  // relative to the data folder
  int line = 0;
  std::string reason;
};

struct DataReport {
  std::vector<DataFault> faults;
  int campaign_maps = 0;
  int exam_maps = 0;
  int boss_maps = 0;
  int scuffle_maps = 0;
  int subjects = 0;
  int questions = 0;
};

// `files` lists the folder's files by relative path ("maps/map1.csv", "sub4/map2.csv");
// files that are neither maps nor known tables are left alone.
DataReport CheckData(const engine::DataFolder& folder, const std::vector<std::string>& files);
// "file:line: reason" per fault, or the one "data ok: ..." line.
std::vector<std::string> ReportLines(const DataReport& report);
