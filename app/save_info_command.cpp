// xueba save-info: prints the stored progress, one key=value per line, sorted by key.
// It only looks: the save is read as it lies, even while a game owns it, and nothing is
// made, moved or repaired; a damaged or unreadable save is reported with exit code 1.
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/commands.h"
#include "engine/paths.h"
#include "engine/save_snapshot.h"

namespace {

constexpr int kSaveNotReadable = 1;

void PrintSaveInfo(const std::string& path) {
  const engine::SaveSnapshot save = engine::ReadSaveSnapshot(path);
  using State = engine::SaveSnapshot::State;
  switch (save.state) {
    case State::kAbsent: return;
    case State::kDamaged: throw CLI::RuntimeError("the save " + path + " is damaged: " + save.reason, kSaveNotReadable);
    case State::kUnusable: throw CLI::RuntimeError("cannot read the save " + path + ": " + save.reason, kSaveNotReadable);
    case State::kRead: break;
  }
  for (const auto& [key, value] : save.entries) std::cout << key << '=' << value << '\n';
  std::cout.flush();
}

}  // namespace

void AddSaveInfoCommand(CLI::App& app) {
  auto* command = app.add_subcommand("save-info", "Print the stored progress keys as key=value, sorted");
  auto path = std::make_shared<std::string>();
  command->add_option("--save", *path, "Save file (default: " + engine::DefaultSavePath() + ")");
  command->callback([path] { PrintSaveInfo(path->empty() ? engine::DefaultSavePath() : *path); });
}
