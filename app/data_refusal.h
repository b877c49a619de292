#pragma once
// Every command that plays checks its whole data folder first: a game that starts on bad
// data stops in the middle of a campaign, or plays without names and skills.
#include <string>

constexpr int kDataRefused = 2;  // the exit code of a refused data folder

// "data refused: maps/map2.csv: missing: ...", or empty when the folder can be played.
std::string DataRefusalMessage(const std::string& root);
// Ends the command with kDataRefused and that message when the folder cannot be played.
void RefuseUnsoundData(const std::string& root);
