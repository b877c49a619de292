// xueba check-data: checks every map and table of a data folder before the game relies on it.
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/commands.h"
#include "app/data_dir.h"
#include "board/data_check.h"

namespace {

// Prints the report and ends with exit code 1 on a missing folder or on faults. Only the missing
// folder carries a message, as the faults are already in the printed lines.
void CheckDataFolder(const std::string& root) {
  const engine::DataFolder folder(root);
  if (!folder.Exists()) throw CLI::RuntimeError(DataRefusal(folder), 1);
  const DataReport report = CheckData(folder);
  for (const std::string& line : ReportLines(report)) std::cout << line << '\n';
  std::cout.flush();
  if (!report.faults.empty()) throw CLI::RuntimeError(1);
}

}  // namespace

void AddCheckDataCommand(CLI::App& app) {
  auto* command = app.add_subcommand("check-data", "Check every map and table of the data folder");
  // Shared with the callback, because CLI11 writes the option and runs the callback after this
  // function has returned.
  auto root = std::make_shared<std::string>();
  command->add_option("--data", *root, "Data folder (default: assets/data beside the program)");
  command->callback([root] { CheckDataFolder(root->empty() ? DefaultDataDir() : *root); });
}
