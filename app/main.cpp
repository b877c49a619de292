// The xueba program: without a sub-command it opens the game window.
#include <cstdio>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/commands.h"
#include "app/device_services.h"

namespace {

// Bad arguments end with 2 whatever CLI11 numbers them; help and version end with 0.
constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"学霸争夺战 (Xueba)"};
  app.name("xueba");
  // Global: given before or after the sub-command.
  app.fallthrough();
  // Option callbacks run before any sub-command's, so the switch is set in time.
  app.add_flag_callback("--no-analytics", [] { AnalyticsEnabled() = false; }, "Record no analytics events");
  AddSaveInfoCommand(app);
  AddCheckDataCommand(app);
  AddSimCommand(app);
  AddBalanceCommand(app);
  AddScreenshotCommand(app);
  AddReplayCommand(app);
  const std::function<int()> runWindow = AddWindowOptions(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& e) {
    // A command that failed after starting: it chose its own code and, maybe, a message.
    if (std::string(e.what()) != CLI::RuntimeError().what()) std::fprintf(stderr, "xueba: %s\n", e.what());
    return e.get_exit_code();
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kBadArguments;
  }
  if (app.get_subcommands().empty()) return runWindow();
  return 0;
}
