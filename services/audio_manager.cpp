/*
 * Maps sound names to sources and checks the sound switch before playing named sounds or
 * background music, but not when loading a track.
 */
#include "services/audio_manager.h"

#include <string>

void AudioManager::PlaySoundByName(std::string_view name) {
  if (!soundIsOn) return;
  if (name == "touch") touchSound.Play();
  else if (name == "cubeclick") cubeclick.Play();
  else if (name == "victory") victorySound.Play();
  else if (name == "death") deathSound.Play();
}

SoundSource* AudioManager::GetSoundByName(std::string_view name) {
  return soundIsOn && name == "death" ? &deathSound : nullptr;
}

void AudioManager::PlayBackgroundMusic() {
  if (soundIsOn) backgroundMusic.Play();
}

// Ignores the switch, so music begun before sound was turned off can still be stopped.
void AudioManager::StopBackgroundMusic() { backgroundMusic.Stop(); }

void AudioManager::perLoadAudio(int index) {
  mapSound.clip = "Music/s_conon_" + std::to_string(index);
  mapSound.kind = SoundSource::Kind::Music;
}
