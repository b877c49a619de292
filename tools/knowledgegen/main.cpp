// knowledgegen: writes the shipped knowledge-point conditions.
//   knowledgegen --out assets/data/knowledgeunlock.csv
#include <cstdio>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/knowledgegen/knowledge_plan.h"

int main(int argc, char** argv) {
  CLI::App app{"Writes the knowledge-point conditions of 学霸争夺战 (Xueba)"};
  std::string path;
  app.add_option("--out", path, "File to write")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  std::ofstream out(path, std::ios::binary);
  out << KnowledgeTableText();
  out.close();
  if (!out) {
    std::fprintf(stderr, "knowledgegen: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
