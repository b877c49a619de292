#pragma once
// The game's sounds, played through the device as the player's sound setting allows:
// the four named sounds, the background music and a loaded track. One component in the
// scene, registered as SpData.audiosp; the scene gives the sources their clips.
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "services/sound_source.h"

class AudioManager : public engine::Component {
 public:
  SoundSource backgroundMusic;
  SoundSource mapSound;
  std::map<std::string, std::string> namedAudioClips;  // kept for the scene; the operations do not read it
  bool soundIsOn = true;
  SoundSource touchSound;
  SoundSource cubeclick;
  SoundSource victorySound;
  SoundSource deathSound;

  // "touch", "cubeclick", "victory" or "death", while sound is on; any other name plays nothing.
  void PlaySoundByName(std::string_view name);
  // deathSound while sound is on and the name is "death", else none.
  SoundSource* GetSoundByName(std::string_view name);
  void PlayBackgroundMusic();
  void StopBackgroundMusic();
  // Loads the track "Music/s_conon_<index>" into mapSound.
  void perLoadAudio(int index);
  // The loaded track plays and stops whatever the sound setting says.
  void PlayAudio() { mapSound.Play(); }
  void stopAudio() { mapSound.Stop(); }
  void SetAudioState(bool v) { soundIsOn = v; }
};
