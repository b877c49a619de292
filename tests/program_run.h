#pragma once
// Runs the built xueba program and collects what it prints, for tests of the command line.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// The same without a shell: `prepare` runs in the child just before the program starts
// (limits, signal dispositions), and a program still running after `seconds` is ended
// by its alarm, so a hang shows as a failed run (code -1) instead of a stuck test.
inline ProgramRun RunXuebaPrepared(const std::vector<std::string>& args, const std::function<void()>& prepare = {},
                                   unsigned seconds = 120) {
  ProgramRun run;
  int output[2];
  if (pipe(output) != 0) return run;
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    close(output[0]);
    close(output[1]);
    const std::string program = std::string(XUEBA_BINARY_DIR) + "/xueba";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    if (prepare) prepare();
    alarm(seconds);  // kept across exec
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(output[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(output[0], buffer, sizeof buffer)) > 0) run.out.append(buffer, static_cast<size_t>(n));
  close(output[0]);
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.code = WEXITSTATUS(status);
  return run;
}
