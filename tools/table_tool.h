#pragma once
// The command line of a tool that writes one shipped table: `--out FILE`, the text written
// whole; exit 1 when the file cannot be written, 2 for bad arguments.
#include <cstdio>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

inline int WriteTableTool(int argc, char** argv, const char* program, const std::string& about, const std::string& text) {
  CLI::App app{about};
  std::string path;
  app.add_option("--out", path, "File to write")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
    return 1;
  }
  return 0;
}
