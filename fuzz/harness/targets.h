#pragma once
// The fuzz targets' bodies, one per reader of outside data. Each takes one input and says
// what did not hold for it (empty when everything did); a crash or undefined behaviour is
// left to the sanitizers. The libFuzzer programs and the regression test both call these.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/harness/fuzz_workspace.h"

namespace fuzz {

// A map file: checked, then built and played a few hundred frames in every mode when the
// check accepts it; a refused map builds nothing.
std::string MapInput(Workspace& workspace, std::string_view bytes);
// The name table: checked, then read and dealt in every mode.
std::string NameTableInput(Workspace& workspace, std::string_view bytes);
// The settings file, read for the keys it names and the analytics key.
std::string SettingsInput(Workspace& workspace, std::string_view bytes);
// The JSON string writer: its literal must be JSON that reads back as the text.
std::string JsonStringInput(Workspace& workspace, std::string_view bytes);
// A save built from rows the input spells, opened by the store.
std::string SaveRowsInput(Workspace& workspace, std::string_view bytes);
// A data folder: the shipped one with files the input lays over it, through the data check.
std::string DataFolderInput(Workspace& workspace, std::string_view bytes);

struct Target {
  const char* name;  // also the folder of its regression cases and the program's suffix
  std::string (*run)(Workspace&, std::string_view);
};

const std::vector<Target>& Targets();
// The target of that name, or nullptr.
const Target* FindTarget(std::string_view name);

}  // namespace fuzz
