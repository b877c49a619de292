#pragma once
// Template paths of the board's objects, shared by the scene that registers them and
// the map builder that creates them.
#include <array>

struct FortPrefab {
  const char* path;
  const char* tag;
};

// Main forts by map cell type 2 to 6.
inline constexpr std::array<FortPrefab, 5> kFortPrefabs = {{
    {"Prefabs/Fort/our", "Our"},
    {"Prefabs/Fort/enemy1", "Enemy1"},
    {"Prefabs/Fort/enemy2", "Enemy2"},
    {"Prefabs/Fort/enemy3", "Enemy3"},
    {"Prefabs/Fort/fort", "Fort"},
}};
inline constexpr const char* kGroundPrefab = "Prefabs/Ground";

// How high a main fort's cube ("citycube") stands over the fort while nobody aims at it:
// its resting height, wherever a drag has sunk it at the moment.
inline constexpr float kFortCubeHeight = 0.35f;
