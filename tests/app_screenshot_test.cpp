// xueba screenshot: a PNG of the start screen or of a battle at a battle time.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/program_run.h"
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

}  // namespace
