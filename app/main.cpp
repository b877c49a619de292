// The xueba program: without a sub-command it opens the game window.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/commands.h"

namespace {

// Bad arguments end with 2 whatever CLI11 numbers them; help and version end with 0.
constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"学霸争夺战 (Xueba)"};
  app.name("xueba");
  AddSaveInfoCommand(app);
  AddScreenshotCommand(app);
  AddWindowOptions(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& e) {
    // A command that failed after starting: it chose its own code and, maybe, a message.
    if (std::string(e.what()) != CLI::RuntimeError().what()) std::fprintf(stderr, "xueba: %s\n", e.what());
    return e.get_exit_code();
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kBadArguments;
  }
  if (app.get_subcommands().empty()) return RunWindowCommand();
  return 0;
}
