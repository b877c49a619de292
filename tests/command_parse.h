#pragma once
// Runs one sub-command in-process, parsed by CLI11 as the program parses its command
// line, and keeps what it printed to stdout, for tests of the command line.
#include <string>
#include <vector>

#include "app/commands.h"

struct ParsedCommand {
  int code = 0;          // the exit code the program would end with
  std::string error;     // the kind of parse error ("ValidationError", ...), empty without one
  std::string message;   // what the error says
  std::string out;
};

// `add` registers the sub-command; args are in command-line order ("save-info", "--save", …).
ParsedCommand ParseCommand(void (*add)(CLI::App&), std::vector<std::string> args);
