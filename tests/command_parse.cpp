/*
 * Parses one command line against a fresh CLI app while std::cout writes into a string, and turns
 * a CLI11 error into fields of the result.
 */
#include "tests/command_parse.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

ParsedCommand ParseCommand(void (*add)(CLI::App&), std::vector<std::string> args) {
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
    parsed.error = e.get_name();
    parsed.message = e.what();
  }
  // Put back before `captured` is destroyed, or std::cout would keep a dangling buffer.
  std::cout.rdbuf(previous);
  parsed.out = captured.str();
  return parsed;
}
