/*
 * Ties sound names to files and builds the object "Audio", whose AudioManager is published through
 * SpData. One table feeds both the scene's sound resources and the manager's named clips, so a new
 * sound needs one new row. ResultSounds sits on the same object, waits for BattleDecided and plays
 * through the manager beside it.
 */
#include "scene/scene_audio.h"

#include <string>

#include "board/board_events.h"
#include "data/sp_data.h"
#include "engine/event_hub.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "services/audio_manager.h"

namespace {

struct SceneSound {
  const char* resource;
  const char* file;
};

// The files come from tools/soundgen; the background tune and the track loop as music.
constexpr SceneSound kSceneSounds[] = {
    {"Music/touch", "sounds/touch.wav"},           {"Music/cubeclick", "sounds/cubeclick.wav"},
    {"Music/victory", "sounds/victory.wav"},       {"Music/death", "sounds/death.wav"},
    {"Music/background", "sounds/background.wav"}, {"Music/s_conon_1", "sounds/s_conon_1.wav"},
};

// The result panels sound as they open: the bell for a won battle, the buzz for a lost one.
class ResultSounds : public engine::Component {
 public:
  void Awake() override {
    decided_ = scene().events().Subscribe<BattleDecided>([this](BattleDecided& e) {
      // The manager is looked up at each event; without one the result stays silent.
      if (auto* audio = gameObject().GetComponent<AudioManager>()) audio->PlaySoundByName(e.victory ? "victory" : "death");
    });
  }

 private:
  // Held as a member so that the subscription lasts as long as the component whose pointer the
  // handler captures.
  engine::Subscription decided_;
};

}  // namespace

void RegisterSceneSounds(engine::Scene& scene) {
  for (const SceneSound& sound : kSceneSounds) scene.resources().RegisterSound(sound.resource, {sound.file});
}

void BuildSceneAudio(engine::Scene& scene) {
  RegisterSceneSounds(scene);
  engine::GameObject& holder = scene.CreateObject("Audio");
  auto& audio = holder.AddComponent<AudioManager>();
  // The clip names here have to match resource names in the table above.
  audio.backgroundMusic.clip = "Music/background";
  audio.backgroundMusic.kind = SoundSource::Kind::Music;
  audio.backgroundMusic.loop = true;
  audio.touchSound.clip = "Music/touch";
  audio.cubeclick.clip = "Music/cubeclick";
  audio.victorySound.clip = "Music/victory";
  audio.deathSound.clip = "Music/death";
  audio.perLoadAudio(1);
  for (const SceneSound& sound : kSceneSounds) audio.namedAudioClips.emplace(sound.resource, sound.file);
  holder.AddComponent<ResultSounds>();
  SpData::GetInstance().audiosp = &audio;
}
