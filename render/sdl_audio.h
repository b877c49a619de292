#pragma once
// The device's sound through SDL_mixer. Sound and music paths ("Music/...") are looked up
// in the scene's resources; a sound without a file plays a short chime made in code, so
// the game is never silent for want of recordings; a file named but missing or unreadable
// plays the chime too and is named once in the log. Without an audio device nothing plays.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"
#include "engine/services.h"

namespace render {

class SdlAudio : public engine::Audio {
 public:
  explicit SdlAudio(std::string assetsDir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Where sound paths are looked up (the playing scene's resources).
  void UseResources(const engine::Resources* resources) { resources_ = resources; }
  bool open() const { return open_; }

  void PlayMusic(std::string_view soundPath, bool loop) override;
  void StopMusic() override;
  void PlaySound(std::string_view soundPath) override;
  void SetMuted(bool muted) override;

 private:
  std::string FileOf(std::string_view soundPath) const;
  Mix_Chunk* Chunk(std::string_view soundPath);
  static void ReportUnreadable(const std::string& file);

  std::string assets_dir_;
  const engine::Resources* resources_ = nullptr;
  bool initialised_ = false;  // SDL's audio subsystem is up
  bool open_ = false;
  bool muted_ = false;
  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*, std::less<>> clips_;
};

// A short two-note chime whose pitch follows the name: a mono 16-bit 44.1 kHz WAV file.
std::vector<Uint8> MakeChime(std::string_view name);

}  // namespace render
