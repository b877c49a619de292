// xueba check-data: checks every map and table of a data folder before the game relies on it.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/commands.h"
#include "app/data_dir.h"
#include "board/data_check.h"

namespace {

// Every regular file below `root`, as a relative path with "/" separators, sorted.
std::vector<std::string> FilesBelow(const std::string& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), root, ec).generic_string());
  std::sort(files.begin(), files.end());
  return files;
}

void CheckDataFolder(const std::string& root) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) throw CLI::RuntimeError("no data folder at " + root, 1);
  const DataReport report = CheckData(engine::DataFolder(root), FilesBelow(root));
  for (const std::string& line : ReportLines(report)) std::cout << line << '\n';
  std::cout.flush();
  if (!report.faults.empty()) throw CLI::RuntimeError(1);
}

}  // namespace

void AddCheckDataCommand(CLI::App& app) {
  auto* command = app.add_subcommand("check-data", "Check every map and table of the data folder");
  auto root = std::make_shared<std::string>();
  command->add_option("--data", *root, "Data folder (default: assets/data beside the program)");
  command->callback([root] { CheckDataFolder(root->empty() ? DefaultDataDir() : *root); });
}
