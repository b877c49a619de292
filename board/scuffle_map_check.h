#pragma once
// What a scuffle map must hold beyond any map: a scene of 1 to 5 and a level of 1 to 10,
// ground tiles where the scene reverts them and walls where its soldiers walk through them.
#include <string>
#include <vector>

#include "board/map_check.h"

// The faults of "Scuffle/scuffle<S>/map<N>.csv" with these lines; empty when it is sound.
std::vector<MapFault> CheckScuffleMap(const std::string& path, const std::vector<std::string>& lines);
