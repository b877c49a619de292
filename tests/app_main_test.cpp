/*
 * Runs the built program itself and checks what a user meets at the command line: the help text,
 * and exit code 2 with a message for bad arguments.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/program_run.h"

TEST(XuebaProgram, HelpNamesTheGameAndItsCommands) {
  const ProgramRun run = RunXueba("--help");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("学霸争夺战 (Xueba)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("save-info"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("--renderer"), std::string::npos) << run.out;
}

TEST(XuebaProgram, BadArgumentsEndWithTwoAndSayWhy) {
  // An unknown option, an option without its value, a stray word, and a value that the option does
  // not accept.
  for (const char* args : {"--no-such-option", "save-info --save", "save-info extra", "--renderer opengl"}) {
    const ProgramRun run = RunXueba(args);
    EXPECT_EQ(run.code, 2) << args << "\n" << run.out;
    EXPECT_FALSE(run.out.empty()) << args;
  }
}
