#pragma once
// Runs one sub-command in-process, parsed by CLI11 as the program parses its command
// line, and keeps what it printed to stdout, for tests of the command line.
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

struct ParsedCommand {
  int code = 0;
  std::string out;
};

// `add` registers the sub-command; args are in command-line order ("save-info", "--save", …).
inline ParsedCommand ParseCommand(void (*add)(CLI::App&), std::vector<std::string> args) {
  CLI::App app{"test"};
  add(app);
  std::ostringstream captured;
  auto* previous = std::cout.rdbuf(captured.rdbuf());
  ParsedCommand parsed;
  std::reverse(args.begin(), args.end());  // CLI11 takes a vector in reverse order
  try {
    app.parse(args);
  } catch (const CLI::Error& e) {
    parsed.code = e.get_exit_code();
  }
  std::cout.rdbuf(previous);
  parsed.out = captured.str();
  return parsed;
}
