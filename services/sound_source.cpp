#include "services/sound_source.h"

#include "engine/services.h"

void SoundSource::Play() {
  engine::Audio* device = engine::Services::Get().audio;
  if (!device || clip.empty()) return;
  if (kind == Kind::Sound) {
    device->PlaySound(clip);
    return;
  }
  // A looping tune already on keeps going rather than starting over.
  if (playing_ && loop) return;
  device->PlayMusic(clip, loop);
  playing_ = true;
}

void SoundSource::Stop() {
  if (kind == Kind::Sound || !playing_) return;
  playing_ = false;
  if (engine::Audio* device = engine::Services::Get().audio) device->StopMusic();
}
