#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ProgramRun {
  int code = -1;
  std::string out;
};

// Runs the built program with the given arguments (stderr joined to stdout).
ProgramRun RunXueba(const std::string& args) {
  const std::string command = std::string(XUEBA_BINARY_DIR) + "/xueba " + args + " 2>&1";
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

}  // namespace

TEST(XuebaProgram, HelpNamesTheGameAndItsCommands) {
  const ProgramRun run = RunXueba("--help");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("学霸争夺战 (Xueba)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("save-info"), std::string::npos) << run.out;
}

TEST(XuebaProgram, BadArgumentsEndWithTwoAndSayWhy) {
  for (const char* args : {"--no-such-option", "save-info --save", "save-info extra"}) {
    const ProgramRun run = RunXueba(args);
    EXPECT_EQ(run.code, 2) << args << "\n" << run.out;
    EXPECT_FALSE(run.out.empty()) << args;
  }
}
