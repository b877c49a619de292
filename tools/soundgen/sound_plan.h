#pragma once
// The game's own sounds, made from nothing but arithmetic: each file of assets/sounds/
// with its bytes.
#include <string>
#include <vector>

struct SoundFile {
  std::string name;   // file name under assets/sounds/
  std::string bytes;  // a 16-bit mono WAV file
};

std::vector<SoundFile> GameSoundFiles();
// Writes every sound into `folder` (made if missing); false with the file that failed.
bool WriteGameSounds(const std::string& folder, std::string& failed);
