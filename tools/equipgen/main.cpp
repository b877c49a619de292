// equipgen: writes the shipped equipment level table.
//   equipgen --out assets/data/equipattr.csv
#include <cstdio>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/equipgen/equip_plan.h"

int main(int argc, char** argv) {
  CLI::App app{"Writes the equipment level table of 学霸争夺战 (Xueba)"};
  std::string path;
  app.add_option("--out", path, "File to write")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  std::ofstream out(path, std::ios::binary);
  out << EquipTableText();
  out.close();
  if (!out) {
    std::fprintf(stderr, "equipgen: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
