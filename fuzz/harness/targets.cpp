/*
 * Maps target names to their functions; FindTarget scans the table built on the first Targets()
 * call, and its pointers stay valid because that table is static and const.
 */
#include "fuzz/harness/targets.h"

namespace fuzz {

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"map", MapInput},
      {"name_table", NameTableInput},
      {"settings", SettingsInput},
      {"json_string", JsonStringInput},
      {"save_rows", SaveRowsInput},
      {"data_folder", DataFolderInput},
  };
  return targets;
}

const Target* FindTarget(std::string_view name) {
  for (const Target& target : Targets())
    if (name == target.name) return &target;
  return nullptr;
}

}  // namespace fuzz
