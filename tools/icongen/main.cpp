// icongen: writes the game's icon for the desktop menus, one PNG per size, laid out like
// an icon theme's folders (<out>/<N>x<N>/apps/xueba.png).
//   icongen --out build/icons/hicolor --size 64 --size 128 --size 256
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "render/app_icon.h"

int main(int argc, char** argv) {
  CLI::App app{"Writes the desktop icon of 学霸争夺战 (Xueba)"};
  std::string folder;
  std::vector<int> sizes;
  app.add_option("--out", folder, "Theme folder to write <N>x<N>/apps/xueba.png into")->required();
  app.add_option("--size", sizes, "Icon size in pixels (repeatable)")->required()->check(CLI::Range(16, 1024));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  for (int size : sizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path apps = std::filesystem::path(folder) / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(apps, ec);
    std::string error;
    if (!render::WriteAppIconPng(size, (apps / "xueba.png").string(), &error)) {
      std::fprintf(stderr, "icongen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
