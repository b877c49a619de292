// The game's icon: one drawing for the window and the desktop menus, written as PNG files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "render/app_icon.h"
#include "tests/temp_folder.h"

namespace {

// Checks the icon as drawn in memory and as written to a PNG file. The drawing at size 128 is also
// the expected content of the file, so both are brought to the same layout, four bytes per pixel
// in the order red, green, blue, alpha. The last test makes writing fail and looks at the message.
struct Rgba {
  int r, g, b, a;
};

Rgba At(const render::Pixels& pixels, int x, int y) {
  // Rows follow each other without padding: at width 64, pixel (63, 63) starts at byte (63 * 64 +
  // 63) * 4 = 16380.
  const uint8_t* p = &pixels.rgba[(size_t(y) * pixels.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(RenderAppIcon, TheIconIsARoundBlueBadgeAtEverySize) {
  for (int size : {64, 128, 256}) {
    const render::Pixels icon = render::AppIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    EXPECT_EQ(At(icon, 0, 0).a, 0) << size;                // rounded corners stay clear
    EXPECT_EQ(At(icon, size - 1, size - 1).a, 0) << size;
    const Rgba centre = At(icon, size / 2, size / 2);
    EXPECT_EQ(centre.a, 255) << size;
    EXPECT_GT(centre.b, centre.r + 60) << size;           // our camp's blue
  }
}

TEST(RenderAppIcon, AWrittenIconReadsBackAsTheDrawing) {
  const TempFolder folder;
  const std::string path = folder / "xueba.png";
  std::string error;
  ASSERT_TRUE(render::WriteAppIconPng(128, path, &error)) << error;
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_TRUE(png);
  // A loaded PNG can come in another pixel format; RGBA32 puts the bytes in the drawing's order on
  // any processor.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(png);
  ASSERT_TRUE(rgba);
  const render::Pixels drawn = render::AppIcon(128);
  EXPECT_EQ(rgba->w, 128);
  EXPECT_EQ(rgba->h, 128);
  // Row by row, because the surface's pitch may be longer than the drawing's 128 * 4 = 512 bytes.
  for (int y = 0; y < rgba->h; ++y)
    ASSERT_EQ(0, std::memcmp(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, &drawn.rgba[size_t(y) * 128 * 4],
                             128 * 4))
        << "row " << y;
  SDL_FreeSurface(rgba);
}

TEST(RenderAppIcon, AnIconThatCannotBeWrittenSaysWhereAndWhy) {
  struct Case {
    const char* path;
    const char* reason;
  };
  // The first path fails on opening; /dev/full opens but refuses the bytes, so a failure while
  // writing must be reported too.
  for (const Case& c : {Case{"/nonexistent-folder/xueba.png", "/nonexistent-folder/xueba.png"},
                        Case{"/dev/full", "No space left on device"}}) {
    std::string error;
    EXPECT_FALSE(render::WriteAppIconPng(64, c.path, &error)) << c.path;
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
