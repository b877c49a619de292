#include "tools/soundgen/sound_plan.h"

#include <filesystem>
#include <fstream>

#include "tools/soundgen/wave_synth.h"

namespace {

using soundgen::AddNoise;
using soundgen::AddNote;
using soundgen::AddSlide;
using soundgen::At;
using soundgen::Note;
using soundgen::Samples;

// Equal-tempered pitch of a MIDI note number, by halving and doubling from A4 and a
// table of the twelve steps (no library power).
double Pitch(int midi) {
  static constexpr double kSteps[12] = {1.0,      1.059463, 1.122462, 1.189207, 1.259921, 1.334840,
                                        1.414214, 1.498307, 1.587401, 1.681793, 1.781797, 1.887749};
  int offset = midi - 69;
  double hz = 440.0;
  while (offset < 0) {
    offset += 12;
    hz /= 2;
  }
  while (offset >= 12) {
    offset -= 12;
    hz *= 2;
  }
  return hz * kSteps[offset];
}

// A stick of chalk tapped on the board: a scratchy burst over a dull knock.
Samples ChalkTap() {
  Samples s;
  AddNoise(s, 0, 0.05, 0.008, 0.55f, 7u);
  AddNote(s, 0, {1800, 0.04, {{1.0, 1.0f}}, 0.001, 0.006}, 0.25f);
  return s;
}

// A wooden block: two short inharmonic partials, damped fast.
Samples WoodenClick() {
  Samples s;
  AddNote(s, 0, {820, 0.09, {{1.0, 1.0f}, {2.41, 0.5f}, {3.9, 0.2f}}, 0.0008, 0.018}, 0.55f);
  AddNoise(s, 0, 0.012, 0.003, 0.2f, 11u);
  return s;
}

// The bell at the end of a lesson: four rising bell strokes, the last one ringing on.
Samples SchoolBell() {
  Samples s;
  const std::vector<std::pair<double, float>> bell{{1.0, 1.0f}, {2.0, 0.5f}, {2.76, 0.35f}, {5.4, 0.15f}};
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const double length = i == 3 ? 0.9 : 0.3;
    AddNote(s, At(0.16 * i), {Pitch(notes[i]), length, bell, 0.002, i == 3 ? 0.35 : 0.12}, 0.3f);
  }
  return s;
}

// A low buzz that sinks: the battle is lost.
Samples FallingBuzz() {
  Samples s;
  AddSlide(s, 0, 0.8, 220, 70, 0.35f);
  return s;
}

// A tune in the pentatonic scale, as many beats long as `melody`, with a bass on every
// other beat; it ends where it began, so it loops without a seam.
Samples Tune(const std::vector<int>& melody, const std::vector<int>& bass, double beat) {
  Samples s(At(beat * static_cast<double>(melody.size())), 0.0f);
  for (size_t i = 0; i < melody.size(); ++i) {
    if (melody[i] > 0)
      AddNote(s, At(beat * static_cast<double>(i)), {Pitch(melody[i]), beat * 0.95, {{1.0, 1.0f}, {2.0, 0.25f}}, 0.01, 0.25}, 0.22f);
    if (i % 2 == 0 && !bass.empty())
      AddNote(s, At(beat * static_cast<double>(i)), {Pitch(bass[(i / 2) % bass.size()]), beat * 1.9, {{1.0, 1.0f}}, 0.02, 0.5}, 0.15f);
  }
  s.resize(At(beat * static_cast<double>(melody.size())));  // a ringing note never spills past the loop
  return s;
}

Samples BackgroundTune() {
  return Tune({67, 69, 72, 69, 67, 64, 62, 64, 67, 72, 74, 72, 69, 67, 64, 67}, {48, 55, 45, 52, 48, 43, 45, 48}, 0.25);
}

Samples CononTrack() {
  return Tune({72, 0, 76, 74, 72, 69, 67, 0, 69, 72, 74, 76, 79, 76, 72, 0}, {45, 52, 48, 55, 45, 52, 48, 43}, 0.2);
}

}  // namespace

std::vector<SoundFile> GameSoundFiles() {
  return {
      {"touch.wav", soundgen::WavBytes(ChalkTap())},
      {"cubeclick.wav", soundgen::WavBytes(WoodenClick())},
      {"victory.wav", soundgen::WavBytes(SchoolBell())},
      {"death.wav", soundgen::WavBytes(FallingBuzz())},
      {"background.wav", soundgen::WavBytes(BackgroundTune())},
      {"s_conon_1.wav", soundgen::WavBytes(CononTrack())},
  };
}

bool WriteGameSounds(const std::string& folder, std::string& failed) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  for (const SoundFile& sound : GameSoundFiles()) {
    const std::string path = folder + "/" + sound.name;
    std::ofstream out(path, std::ios::binary);
    out << sound.bytes;
    out.close();
    if (!out) {
      failed = path;
      return false;
    }
  }
  return true;
}
