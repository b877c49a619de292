/*
 * Checks that log lines are appended to xueba.log in the save's folder, and that they fall back to
 * the terminal log when that file cannot be opened.
 */
#include <gtest/gtest.h>

#include "app/game_log.h"
#include "temp_folder.h"

TEST(GameLog, TheGamesLinesGoToAFileBesideTheSaveAndNotToTheTerminal) {
  TempFolder folder;
  EXPECT_EQ(GameLogPath(folder / "progress.db"), folder / "xueba.log");
  engine::RecordingLog terminal;
  {
    FileLog log(GameLogPath(folder / "progress.db"), terminal);
    ASSERT_TRUE(log.opened());
    log.Write("ad preload: reward_normal_v");
  }
  {
    // Opened on the same path once the first log is closed: the earlier line must survive, so the
    // file is appended to and not emptied.
    FileLog again(folder / "xueba.log", terminal);
    again.Write("maps/map3.csv:4: no such region");
  }
  EXPECT_EQ(ReadBytes(folder / "xueba.log"), "ad preload: reward_normal_v\nmaps/map3.csv:4: no such region\n");
  EXPECT_TRUE(terminal.lines.empty());
}

TEST(GameLog, ALogThatCannotBeWrittenSaysSoAndKeepsItsLinesOnTheTerminal) {
  TempFolder folder;
  engine::RecordingLog terminal;
  // The folder "missing" does not exist and is not created, so opening fails. The terminal then
  // gets the notice first and the written line second.
  FileLog log(folder / "missing/xueba.log", terminal);
  EXPECT_FALSE(log.opened());
  log.Write("ad preload: reward_normal_v");
  ASSERT_EQ(terminal.lines.size(), 2u);
  EXPECT_NE(terminal.lines[0].find("cannot write the log"), std::string::npos);
  EXPECT_EQ(terminal.lines[1], "ad preload: reward_normal_v");
}
