/*
 * Turns a table name into lines in one chain: TablePath picks the file, LoadFile reads it,
 * CutLines cleans and cuts it, and InitInfo publishes the result. A file that cannot be read
 * becomes empty text and ends as a single empty line.
 */
#include "data/local_data.h"

#include "data/game_data.h"
#include "data/scuffle_data.h"
#include "engine/services.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Depends on the current mode, so mode, subject and scuffle number must be set before a map is
// loaded. In mode 3 with subject 5, map 2 is "sub5/map2.csv".
std::string MapPath(int num) {
  const GameData& game = GameData::GetInstance();
  const std::string file = "/map" + std::to_string(num) + ".csv";
  switch (game.gamemode) {
    case 1:
    case 2: return "maps" + file;
    case 3: return "sub" + std::to_string(game.mainsubnum) + file;
    case 4: return "bosslevel" + file;
    case 5: return "Scuffle/scuffle" + std::to_string(ScuffleData::GetInstance().scufflenum) + file;
    default: return {};
  }
}

}  // namespace

std::string LocalData::TablePath(std::string_view name, int num) {
  if (name == "map") return MapPath(num);
  for (std::string_view table : kTables)
    if (name == table) return std::string(table) + ".csv";
  return {};
}

void LocalData::InitInfo(std::string_view name, int num) {
  // Builds a new array and swaps the pointer; refilling the old one would change lines that
  // consumers still hold.
  infoDatas = std::make_shared<const std::vector<std::string>>(CutLines(LoadFile(TablePath(name, num))));
}

std::string LocalData::LoadFile(std::string_view filePath) const {
  return engine::Services::Get().data->ReadText(filePath).value_or(std::string());
}

std::vector<std::string> LocalData::CutLines(std::string_view text) {
  // Editors on some systems start UTF-8 files with a byte-order mark; it is no text.
  if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
  // Starts with one empty line so that back() is valid from the first character; "a\n" gives "a"
  // and "".
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r' || c == '"') continue;
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}
