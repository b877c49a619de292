#pragma once
// Where the shipped assets are: the "assets" folder beside the program, or one folder up
// from a build folder; "assets" in the working folder when neither exists.
#include <string>

std::string AssetsDir();
// The shipped data folder (maps and tables) inside the assets.
inline std::string DefaultDataDir() { return AssetsDir() + "/data"; }
