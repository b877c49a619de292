/*
 * Checks that the sound generator reproduces the sound files in the assets folder, that its files
 * are small mono 16-bit waves, that its sine is accurate, and that the audio manager's clips lead
 * to files on disk. The first test writes a fresh set into a temporary folder and compares it with
 * the assets folder by content and by name.
 */
#include "tools/soundgen/sound_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/sp_data.h"
#include "engine/resources.h"
#include "flow_fixture.h"
#include "services/audio_manager.h"
#include "temp_folder.h"
#include "tools/soundgen/wave_synth.h"

namespace {

const std::string kAssets = std::string(XUEBA_SOURCE_DIR) + "/assets";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SoundGenerator, RegeneratedSoundsAreTheShippedFilesByteForByte) {
  TempFolder folder;
  std::string failed;
  ASSERT_TRUE(WriteGameSounds(folder.path(), failed)) << failed;
  std::set<std::string> shipped, made;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets + "/sounds")) shipped.insert(entry.path().filename());
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename();
    made.insert(name);
    EXPECT_EQ(ReadAll(entry.path()), ReadAll(kAssets + "/sounds/" + name)) << name << " differs: rerun soundgen --out assets/sounds";
  }
  // The byte comparison above only visits generated files; comparing the name sets also catches a
  // shipped file the generator no longer makes.
  EXPECT_EQ(made, shipped);
}

TEST(SoundGenerator, EverySoundIsAShortMonoSixteenBitWave) {
  for (const SoundFile& sound : GameSoundFiles()) {
    // A plain wave header takes 44 bytes, so a longer file holds samples too. The assertion also
    // keeps the byte reads at 22 and 34 in range.
    ASSERT_GT(sound.bytes.size(), 44u) << sound.name;
    EXPECT_EQ(sound.bytes.substr(0, 4), "RIFF") << sound.name;
    EXPECT_EQ(sound.bytes[22], 1) << sound.name << " is mono";
    EXPECT_EQ(sound.bytes[34], 16) << sound.name << " has 16-bit samples";
    EXPECT_LT(sound.bytes.size(), 200000u) << sound.name;
  }
}

TEST(SoundGenerator, TheSineIsCloseEverywhere) {
  struct Case { double turns; float sine; };
  // Whole turns must drop out: 10.375 turns equals 0.375, where the sine is 0.7071068, and -0.25
  // equals 0.75, where it is -1.
  for (auto c : {Case{0, 0}, {0.25, 1}, {0.5, 0}, {0.75, -1}, {1.125, 0.7071068f}, {-0.25, -1}, {10.375, 0.7071068f}})
    EXPECT_NEAR(soundgen::Sine(c.turns), c.sine, 1e-6) << c.turns;
}

TEST(SceneSounds, EverySourceOfTheAudioManagerNamesAShippedFile) {
  FlowGame g;
  AudioManager& audio = *SpData::GetInstance().audiosp;
  for (const SoundSource* source : {&audio.backgroundMusic, &audio.mapSound, &audio.touchSound, &audio.cubeclick,
                                    &audio.victorySound, &audio.deathSound}) {
    const engine::Sound* sound = g.scene().resources().LoadSound(source->clip);
    ASSERT_NE(sound, nullptr) << source->clip;
    EXPECT_TRUE(std::filesystem::is_regular_file(kAssets + "/" + sound->file)) << sound->file;
  }
}

}  // namespace
