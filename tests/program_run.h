#pragma once
// Runs the built xueba program and collects what it prints, for tests of the command line.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ProgramRun {
  int code = -1;
  std::string out;
};

// Runs the built program with the given arguments (stderr joined to stdout), behind
// `prefix` when given: variables to set, or a `timeout` for a run that might not end.
inline ProgramRun RunXueba(const std::string& args, const std::string& prefix = "") {
  const std::string command = prefix + " " + std::string(XUEBA_BINARY_DIR) + "/xueba " + args + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
  return run;
}
