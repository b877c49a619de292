// xueba screenshot: a PNG of the start screen or of a battle at a battle time.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/program_run.h"
#include "tests/shipped_data_copy.h"
#include "tests/temp_folder.h"

namespace {

TEST(XuebaScreenshot, WritesAPictureOfTheAskedSize) {
  struct Case {
    std::string args;
    int width, height;
  };
  for (const Case& c : {Case{"", 540, 960}, Case{"--level 1 --at 2 --screen 300x400", 300, 400}}) {
    const TempFolder folder;
    const std::string out = folder / "screen.png";
    const ProgramRun run = RunXueba("screenshot --out " + out + " " + c.args);
    ASSERT_EQ(run.code, 0) << c.args << "\n" << run.out;
    SDL_Surface* png = IMG_Load(out.c_str());
    ASSERT_TRUE(png) << c.args;
    EXPECT_EQ(png->w, c.width);
    EXPECT_EQ(png->h, c.height);
    SDL_FreeSurface(png);
  }
}

TEST(XuebaScreenshot, RefusesBadArgumentsAndUnwritableFiles) {
  struct Case {
    std::string args;
    int code;
  };
  for (const Case& c : {Case{"", 2},  // no --out
                        Case{"--out /tmp/x.png --screen big", 2}, Case{"--out /tmp/x.png --screen 0x10", 2},
                        Case{"--out /tmp/x.png --bot clever", 2},
                        Case{"--out /no-such-folder/x.png", 1}, Case{"--out /dev/full", 1},
                        Case{"--out /dev/full --level 1", 1}}) {
    const ProgramRun run = RunXueba("screenshot " + c.args);
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.out;
    EXPECT_FALSE(run.out.empty()) << c.args;
  }
}


// The colour at a point of a written picture, as 0xRRGGBB.
uint32_t PixelAt(const std::string& png, int x, int y) {
  SDL_Surface* surface = IMG_Load(png.c_str());
  if (!surface) return 0xffffffffu;
  uint8_t r = 0, g = 0, b = 0;
  SDL_LockSurface(surface);
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
  uint32_t value = 0;
  std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

TEST(XuebaScreenshot, PressesButtonsByNameAndWaitsForWhatTheyOpen) {
  struct Case {
    std::string args;
    int code;
    std::string said;  // what a refusal names
  };
  for (const Case& c : {Case{"--press playBtn,modebtn --show campaignbtn", 0, ""},
                        Case{"--press playBtn,modebtn --show gamemodeselect/campaignbtn", 0, ""},
                        Case{"--show campaignbtn", 1, "'campaignbtn' was not shown within 60 seconds"},
                        Case{"--press playBtn,campaignbtn", 1, "cannot press campaignbtn: button 'campaignbtn' is hidden"},
                        Case{"--press playBtn,nosuch", 1, "cannot press nosuch: button 'nosuch' is missing"},
                        Case{"--level 1 --at 1 --press nosuch/1", 1, "button 'nosuch/1' is missing"},
                        Case{"--level 1 --at 1 --press modebtn --show campaignbtn", 0, ""},
                        // The wait goes on past the end of the battle, to the result panel.
                        Case{"--level 1 --at 1 --show youwon", 0, ""}}) {
    const TempFolder folder;
    const ProgramRun run = RunXueba("screenshot --out " + (folder / "shot.png") + " " + c.args);
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.out;
    EXPECT_NE(run.out.find(c.said), std::string::npos) << c.args << "\n" << run.out;
  }
}

TEST(XuebaScreenshot, ATapJustBeforeThePicturePressesWhatLiesThere) {
  // The first level opens with its guide; its button closes it and the board shows.
  const TempFolder folder;
  const std::string guide = folder / "guide.png", board = folder / "board.png";
  ASSERT_EQ(RunXueba("screenshot --press playBtn --out " + guide).code, 0);
  ASSERT_EQ(RunXueba("screenshot --press playBtn --tap 270,720 --out " + board).code, 0);
  const uint32_t guidePanel = PixelAt(guide, 450, 300);
  EXPECT_EQ(guidePanel, 0xfaf5e6u);  // the paper of the panels
  EXPECT_NE(PixelAt(board, 450, 300), guidePanel);
  for (const char* tap : {"--tap 540,10", "--tap 10", "--tap -1,5", "--tap 1,2,3"}) {
    const ProgramRun run = RunXueba("screenshot --out " + guide + " " + tap);
    EXPECT_EQ(run.code, 2) << tap;
    EXPECT_NE(run.out.find("--tap wants X,Y inside the 540x960 picture"), std::string::npos) << tap << run.out;
  }
}

TEST(XuebaScreenshot, PlaysOnTheSaveGiven) {
  // The start screen and a battle both keep their progress in the save, as sim does.
  struct Case {
    std::string args, key;
  };
  for (const Case& c : {Case{"", "IsFirstGame=1"}, Case{"--level 1 --at 1", "maxlevel=30"}}) {
    const TempFolder folder;
    const std::string save = folder / "s.db";
    const ProgramRun shot = RunXueba("screenshot --save " + save + " --out " + (folder / "x.png") + " " + c.args);
    ASSERT_EQ(shot.code, 0) << c.args << shot.out;
    const ProgramRun info = RunXueba("save-info --save " + save);
    EXPECT_NE(info.out.find(c.key), std::string::npos) << c.args << "\n" << info.out;
  }
}

TEST(XuebaScreenshot, TakesTheModeAndSubjectAsSimDoes) {
  // A mode's map folder is the one asked for: a board of another mode would be refused otherwise.
  const TempFolder folder;
  ShippedDataCopy data;
  data.Remove("bosslevel/map1.csv");
  const ProgramRun boss = RunXueba("screenshot --mode boss --data " + data.path() + " --out " + (folder / "x.png"));
  EXPECT_EQ(boss.code, 2);
  EXPECT_NE(boss.out.find("bosslevel/map1.csv"), std::string::npos) << boss.out;
  const ProgramRun subject = RunXueba("screenshot --mode campaign --subject 18 --out " + (folder / "x.png"));
  EXPECT_EQ(subject.code, 2) << subject.out;
  // An endless layer begins from the endless screen's start button, as a player begins it.
  const ProgramRun endless = RunXueba("screenshot --mode endless --at 1 --out " + (folder / "e.png"), "timeout 60");
  EXPECT_EQ(endless.code, 0) << endless.out;
  EXPECT_NE(endless.out.find("at battle_seconds=1"), std::string::npos) << endless.out;
}

}  // namespace
