#include "render/sdl_audio.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace render {
namespace {
constexpr int kRate = 44100;
}

std::vector<Uint8> MakeChime(std::string_view name) {
  // Notes of a pentatonic scale, so any two chimes sound well together.
  static constexpr float kScale[] = {523.25f, 587.33f, 659.25f, 783.99f, 880.0f, 1046.5f};
  uint32_t h = 2166136261u;  // FNV-1a: the same chime for a name on every platform
  for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
  float first = kScale[h % 6], second = kScale[(h / 6) % 6];
  const int length = kRate * 18 / 100;
  std::vector<Sint16> samples(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) {
    float t = float(i) / kRate;
    float f = i < length / 2 ? first : second;
    float envelope = std::exp(-t * 14.0f) * std::min(1.0f, t * 400.0f);
    float v = std::sin(2 * 3.14159265f * f * t) * 0.8f + std::sin(4 * 3.14159265f * f * t) * 0.2f;
    samples[size_t(i)] = Sint16(v * envelope * 9000);
  }
  // A WAV file in memory: SDL_mixer converts it to whatever the device plays.
  const Uint32 dataBytes = Uint32(samples.size() * sizeof(Sint16));
  std::vector<Uint8> wav(44 + dataBytes);
  auto put32 = [&wav](size_t at, Uint32 v) { for (int i = 0; i < 4; ++i) wav[at + i] = Uint8(v >> (8 * i)); };
  auto put16 = [&wav](size_t at, Uint16 v) { wav[at] = Uint8(v); wav[at + 1] = Uint8(v >> 8); };
  std::memcpy(&wav[0], "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(&wav[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, kRate);
  put32(28, kRate * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&wav[36], "data", 4);
  put32(40, dataBytes);
  for (size_t i = 0; i < samples.size(); ++i) put16(44 + 2 * i, Uint16(samples[i]));
  return wav;
}

SdlAudio::SdlAudio(std::string assetsDir) : assets_dir_(std::move(assetsDir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // Without a sound device the subsystem stays up until the end all the same: shutting it
  // down waits on SDL's device threads, some tenth of a second that would delay the window.
  initialised_ = true;
  open_ = Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : clips_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::FileOf(std::string_view soundPath) const {
  const engine::Sound* sound = resources_ ? resources_->LoadSound(soundPath) : nullptr;
  return sound && !sound->file.empty() ? assets_dir_ + "/" + sound->file : std::string();
}

void SdlAudio::ReportUnreadable(const std::string& file) {
  if (engine::Log* log = engine::Services::Get().log) log->Write("sound file missing or unreadable, a chime plays instead: " + file);
}

Mix_Chunk* SdlAudio::Chunk(std::string_view soundPath) {
  auto found = clips_.find(soundPath);
  if (found != clips_.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  std::string file = FileOf(soundPath);
  if (!file.empty() && !(chunk = Mix_LoadWAV(file.c_str()))) ReportUnreadable(file);
  if (!chunk) {
    std::vector<Uint8> wav = MakeChime(soundPath);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  }
  clips_.emplace(std::string(soundPath), chunk);  // a failed load stays null: not retried
  return chunk;
}

void SdlAudio::PlayMusic(std::string_view soundPath, bool loop) {
  if (!open_) return;
  StopMusic();
  std::string file = FileOf(soundPath);
  if (file.empty()) return;  // no recording: the game plays without music
  if (!(music_ = Mix_LoadMUS(file.c_str()))) {
    // A recording named but missing or broken: its chime, and the file named once in the log.
    if (!muted_)
      if (Mix_Chunk* chunk = Chunk(soundPath)) Mix_PlayChannel(-1, chunk, 0);
    return;
  }
  Mix_PlayMusic(music_, loop ? -1 : 1);
  if (muted_) Mix_PauseMusic();
}

void SdlAudio::StopMusic() {
  if (!open_ || !music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void SdlAudio::PlaySound(std::string_view soundPath) {
  if (!open_ || muted_) return;
  if (Mix_Chunk* chunk = Chunk(soundPath)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::SetMuted(bool muted) {
  muted_ = muted;
  if (!open_) return;
  if (muted) {
    Mix_HaltChannel(-1);
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

}  // namespace render
