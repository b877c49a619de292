// mapgen: writes the generated campaign maps (levels 6-70, 95, 1000, 1001), with
// --exams the exam maps (sub<S>/map1-10.csv) and with --scuffle-out the scuffle maps.
//   mapgen --out assets/data/maps [--exams assets/data] [--scuffle-out assets/data/Scuffle] [--seed S]
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/mapgen/exam_plan.h"
#include "tools/mapgen/map_generator.h"
#include "tools/mapgen/scuffle_plan.h"

// The exit code is 0 when all the requested maps are written, 1 when a file cannot be written and
// 2 for bad arguments. The first failing step ends the run, and maps written before it stay on
// disk.
int main(int argc, char** argv) {
  CLI::App app{"Writes the generated campaign maps of 学霸争夺战 (Xueba)"};
  std::string folder;
  std::string exams;
  uint32_t seed = kShippedMapSeed;
  app.add_option("--out", folder, "Folder to write map<N>.csv into")->required()->check(CLI::ExistingDirectory);
  app.add_option("--exams", exams, "Data folder to write the exam maps sub<S>/map<N>.csv into")
      ->check(CLI::ExistingDirectory);
  std::string scuffleFolder;
  app.add_option("--scuffle-out", scuffleFolder, "Folder to write scuffle<S>/map<N>.csv into")->check(CLI::ExistingDirectory);
  app.add_option("--seed", seed, "Seed of the layouts")->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for --help also arrives as an exception: app.exit prints the text and returns 0
    // for it, while CLI11's various error codes all become 2.
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!WriteGeneratedMaps(folder, seed)) {
    std::fprintf(stderr, "mapgen: cannot write into %s\n", folder.c_str());
    return 1;
  }
  // An empty string means the option was not given, since ExistingDirectory turns down an empty
  // path.
  if (!exams.empty() && !WriteExamMaps(exams, seed)) {
    std::fprintf(stderr, "mapgen: cannot write the exam maps into %s\n", exams.c_str());
    return 1;
  }
  if (!scuffleFolder.empty() && !WriteScuffleMaps(scuffleFolder, seed)) {
    std::fprintf(stderr, "mapgen: cannot write into %s\n", scuffleFolder.c_str());
    return 1;
  }
  return 0;
}
