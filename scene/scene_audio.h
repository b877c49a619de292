#pragma once
// The scene's sounds: the sound resources with their files under assets/sounds/, the
// audio manager holding them (SpData.audiosp), and the result panels' sounds.
namespace engine {
class Scene;
}

// Every sound resource the scene's sources name, with its file under the assets folder.
void RegisterSceneSounds(engine::Scene& scene);
// Registers the sounds, builds the object "Audio" with the audio manager and its sources.
void BuildSceneAudio(engine::Scene& scene);
