#pragma once
// The table loader: turns a table name into a file of the data folder, reads it whole,
// cleans it and cuts it into lines. Consumers split the lines into fields themselves.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/singleton.h"

// Lines of one file. Shared and never changed, so a consumer that keeps the array
// keeps valid lines while later reads replace the loader's own.
using TableLines = std::shared_ptr<const std::vector<std::string>>;

class LocalData : public engine::Singleton<LocalData> {
 public:
  TableLines infoDatas = std::make_shared<const std::vector<std::string>>();

  // Reads table `name` ("map" numbered by `num`) into a new infoDatas.
  void InitInfo(std::string_view name, int num);
  // The whole text of a file of the data folder; empty when it cannot be read.
  std::string LoadFile(std::string_view filePath) const;

  // The tables other than the maps, each in a file of its name with ".csv".
  static constexpr std::string_view kTables[] = {"name", "question", "knowledgeunlock", "equipattr"};

  // The table's path in the data folder; "map" follows the current game mode.
  // Empty for an unknown table.
  static std::string TablePath(std::string_view name, int num);
  // Drops a leading byte-order mark, carriage returns and double quotes, then cuts at every line feed, keeping
  // empty pieces (a final line break gives a last empty line).
  static std::vector<std::string> CutLines(std::string_view text);
};
