#pragma once
// Where the shipped pictures and sounds are: the folder that holds the data folder.
#include <string>

std::string AssetsDir();
