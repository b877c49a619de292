// xueba save-info: prints the stored progress, one key=value per line, sorted by key.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/commands.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace {

void PrintSaveInfo(const std::string& path) {
  // Looking must not leave an empty save behind where there was none.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  engine::StreamLog log;
  auto store = engine::SqliteKvStore::Open(path, log);
  if (!store) throw CLI::RuntimeError("cannot open save " + path, 1);
  for (const auto& [key, value] : store->All()) std::cout << key << '=' << value << '\n';
  std::cout.flush();
}

}  // namespace

void AddSaveInfoCommand(CLI::App& app) {
  auto* command = app.add_subcommand("save-info", "Print the stored progress keys as key=value, sorted");
  auto path = std::make_shared<std::string>();
  command->add_option("--save", *path, "Save file (default: " + engine::DefaultSavePath() + ")");
  command->callback([path] { PrintSaveInfo(path->empty() ? engine::DefaultSavePath() : *path); });
}
