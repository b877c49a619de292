#pragma once
// A region's ground tiles, held by handle so a cleared board leaves no dangling reference.
#include <vector>

#include "engine/game_object.h"

using CityList = std::vector<engine::Handle<engine::GameObject>>;
