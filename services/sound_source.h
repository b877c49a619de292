#pragma once
// One source of the scene's sounds: the sound resource it holds ("Music/...") and whether
// it plays as the one music track of the device or as a short sound over it.
#include <string>

class SoundSource {
 public:
  enum class Kind { Sound, Music };

  std::string clip;  // a sound resource path; empty plays nothing
  Kind kind = Kind::Sound;
  bool loop = false;  // music only

  void Play();
  // A music source stops the device's music only while it is the one playing.
  void Stop();
  bool playing() const { return playing_; }

 private:
  bool playing_ = false;
};
