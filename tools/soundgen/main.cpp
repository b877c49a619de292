// soundgen: writes the game's sounds.
//   soundgen --out assets/sounds
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/soundgen/sound_plan.h"

// Parses the required --out folder and has WriteGameSounds fill it. Exits 0 on success or after
// --help, 2 for bad arguments, and 1 when a sound cannot be written, with its path on stderr.
int main(int argc, char** argv) {
  CLI::App app{"Writes the sounds of 学霸争夺战 (Xueba)"};
  std::string folder;
  app.add_option("--out", folder, "Folder to write the WAV files into")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  std::string failed;
  if (!WriteGameSounds(folder, failed)) {
    std::fprintf(stderr, "soundgen: cannot write %s\n", failed.c_str());
    return 1;
  }
  return 0;
}
