#pragma once
// Where the shipped data folder is when the command line does not say.
#include <string>

// The installed one under the program's own prefix (<bin>/../share/xueba/data), else
// "assets/data" beside the program (or one folder up, for a build folder inside the
// source tree), else in the current folder, else the one of the sources it was built from.
std::string DefaultDataDir();
