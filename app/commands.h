#pragma once
// The sub-commands of the xueba program; each registers itself on the top-level app.
// Declared only: including CLI11 costs every file that does, so the command files do it.
#include <functional>

namespace CLI {
class App;
}

void AddSaveInfoCommand(CLI::App& app);
void AddCheckDataCommand(CLI::App& app);
void AddSimCommand(CLI::App& app);
void AddBalanceCommand(CLI::App& app);
void AddScreenshotCommand(CLI::App& app);
void AddReplayCommand(CLI::App& app);
// Without a sub-command the program opens the game window: its options; the function
// returned opens the window with them once they are parsed.
std::function<int()> AddWindowOptions(CLI::App& app);
