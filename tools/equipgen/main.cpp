// equipgen: writes the shipped equipment level table.
//   equipgen --out assets/data/equipattr.csv
#include "tools/equipgen/equip_plan.h"
#include "tools/table_tool.h"

int main(int argc, char** argv) {
  return WriteTableTool(argc, argv, "equipgen", "Writes the equipment level table of 学霸争夺战 (Xueba)", EquipTableText());
}
