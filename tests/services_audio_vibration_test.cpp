/*
 * Checks which sounds, music and vibration pulses reach the fake devices when the managers, the
 * settings switches, the result panels and the forts are driven. Effects pile up in audio.sounds,
 * while audio.music holds just the current track, so tests clear the former before the action they
 * measure. Sound and vibration have separate switches, reachable through the managers, the
 * settings buttons or the stored values. A new game or board is built for each case, so that a
 * switch left off does not leak into the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "data/player_data.h"
#include "data/progress_store.h"
#include "data/sp_data.h"
#include "flow_fixture.h"
#include "meta/canvas_ui.h"
#include "services/audio_manager.h"
#include "services/vibration_util.h"

namespace {

// Reads the pointer at each call instead of keeping a reference, so it follows the game that
// stands now. It is dereferenced unchecked: a FlowGame must exist first.
AudioManager& Audio() { return *SpData::GetInstance().audiosp; }

TEST(AudioManager, NamedSoundsFollowTheSoundSettingAndTheTrackPlaysRegardless) {
  struct Case { bool soundOn; std::string name; std::vector<std::string> sounds; };
  // Names must match exactly, including case: "Touch" and the unlisted "bell" play nothing and do
  // not fail.
  const std::vector<Case> cases{
      {true, "touch", {"Music/touch"}},       {true, "cubeclick", {"Music/cubeclick"}},
      {true, "victory", {"Music/victory"}},   {true, "death", {"Music/death"}},
      {true, "Touch", {}},                    {true, "bell", {}},
      {true, "", {}},                         {false, "touch", {}},
      {false, "cubeclick", {}},               {false, "victory", {}},
      {false, "death", {}},
  };
  for (const Case& c : cases) {
    FlowGame g;
    Audio().SetAudioState(c.soundOn);
    Audio().PlaySoundByName(c.name);
    EXPECT_EQ(g.services().audio.sounds, c.sounds) << c.soundOn << " " << c.name;
    // Of the names tried, only death also yields a sound object, and only with sound on. A null
    // result therefore does not mean that the name is silent: touch plays and still returns null.
    EXPECT_EQ(Audio().GetSoundByName(c.name) != nullptr, c.soundOn && c.name == "death") << c.name;
    // Selects track 1, which gives the clip name its ending, and has to come before PlayAudio.
    Audio().perLoadAudio(1);
    Audio().PlayAudio();
    EXPECT_EQ(g.services().audio.music, "Music/s_conon_1") << "the track plays whatever the setting";
    Audio().stopAudio();
    EXPECT_EQ(g.services().audio.music, "");
  }
}

// Unlike the numbered track above, the background music obeys the sound setting at the moment it
// is asked to play.
TEST(AudioManager, BackgroundMusicPlaysOnlyWithSoundOnAndStops) {
  FlowGame g;
  Audio().SetAudioState(false);
  Audio().PlayBackgroundMusic();
  EXPECT_EQ(g.services().audio.music, "");
  Audio().SetAudioState(true);
  Audio().PlayBackgroundMusic();
  EXPECT_EQ(g.services().audio.music, "Music/background");
  EXPECT_TRUE(g.services().audio.looping);
  Audio().StopBackgroundMusic();
  EXPECT_EQ(g.services().audio.music, "");
  // Loading alone sets the clip, with the number at its end; nothing has to play for this check.
  Audio().perLoadAudio(7);
  EXPECT_EQ(Audio().mapSound.clip, "Music/s_conon_7");
}

// Forts the player takes pulse the device once each, as the vibration switch allows;
// enemy captures and the build of the board never do.
TEST(VibrationUtil, OnePulsePerFortThePlayerTakesWhileSwitchedOn) {
  // Soldiers arrive through SoidCome, the other two through CheatCome, so both ways of taking a
  // fort are covered.
  enum class Taker { Soldiers, ClassItem, Enemy };
  struct Case { bool on; Taker taker; int pulses; };
  for (auto c : {Case{true, Taker::Soldiers, 1}, {true, Taker::ClassItem, 1}, {true, Taker::Enemy, 0},
                 {false, Taker::Soldiers, 0}, {false, Taker::ClassItem, 0}, {false, Taker::Enemy, 0}}) {
    Board board = Board::FromFixture("two_forts.csv");
    EXPECT_EQ(board.services().vibration.pulses, 0) << "building the board pulses nothing";
    VibrationUtil::GetInstance().SetShockSwitch(c.on);
    NumChange& target = Board::Troops(board.Fort("Fort"));
    // A garrison of 1 lets a force of 5 change the owner in a single call.
    target.nums = 1;
    if (c.taker == Taker::Soldiers) {
      engine::GameObject& soldier = board.scene().CreateObject("Soldier", &board.Fort("Our"));
      soldier.set_tag("Our");
      target.SoidCome("Our", soldier, 5);
      board.scene().DestroyImmediate(soldier);
    } else {
      target.CheatCome(c.taker == Taker::Enemy ? "Enemy1" : "Our", 5);
    }
    EXPECT_EQ(target.gameObject().tag(), c.taker == Taker::Enemy ? "Enemy1" : "Our");
    EXPECT_EQ(board.services().vibration.pulses, c.pulses) << c.on << " " << int(c.taker);
    NumChange& second = Board::Troops(board.Fort("Enemy1"));
    // One more than the garrison is enough to take the fort whatever it holds. A pulse is due here
    // even after the enemy's capture, as the player is now the taker.
    second.CheatCome("Our", second.GetNum() + 1);  // each further fort taken pulses once more
    EXPECT_EQ(board.services().vibration.pulses, c.pulses + (c.on ? 1 : 0)) << c.on << " " << int(c.taker);
  }
}

TEST(CanvasUI, EverySettingsSwitchPlaysTouchFirst) {
  for (const char* name : {"AudioON", "ShakeON", "ShakeOFF", "settingopen", "CloseButton", "anything"}) {
    FlowGame g;
    g.StartUp();
    // The switch is told apart by the object's name, so a bare object is enough, and an unknown
    // name still clicks.
    engine::GameObject& pressed = g.scene().CreateObject(name);
    g.services().audio.sounds.clear();
    SpData::GetInstance().GetCanvasUI()->SiwtchBtnState(pressed);
    ASSERT_FALSE(g.services().audio.sounds.empty()) << name;
    // AudioON turns the sound off, so its own touch is heard only because it plays before the
    // setting changes.
    EXPECT_EQ(g.services().audio.sounds.front(), "Music/touch") << name;
  }
}

TEST(CanvasUI, TheSwitchesSetTheSoundAndTheVibration) {
  FlowGame g;
  g.StartUp();
  CanvasUI& canvas = *SpData::GetInstance().GetCanvasUI();
  EXPECT_EQ(g.services().audio.music, "Music/background") << "the game starts with its music";
  // The buttons are named after the state they end: pressing AudioON switches the sound off and
  // AudioOFF switches it on. The vibration pair works the same way.
  canvas.SiwtchBtnState(*canvas.AudioON);
  EXPECT_FALSE(Audio().soundIsOn);
  EXPECT_EQ(g.services().audio.music, "");
  EXPECT_FALSE(g.services().audio.muted) << "the device itself stays unmuted";
  canvas.SiwtchBtnState(*canvas.AudioOFF);
  EXPECT_TRUE(Audio().soundIsOn);
  EXPECT_EQ(g.services().audio.music, "Music/background");
  canvas.SiwtchBtnState(*canvas.ShakeON);
  EXPECT_FALSE(VibrationUtil::GetInstance().shockIsOn);
  canvas.SiwtchBtnState(*canvas.ShakeOFF);
  EXPECT_TRUE(VibrationUtil::GetInstance().shockIsOn);
}

// Index 0 holds the sound and index 1 the vibration. Only a stored 1 means off; 0 and even 2 count
// as on, and the cases mix them to show that neither setting affects the other.
TEST(CanvasUI, RestSettingFollowsTheStoredSettings) {
  struct Case { int sound, shake; };
  for (auto c : {Case{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}}) {
    FlowGame g;
    g.store().Set(IndexedKey("setting", 0), c.sound);
    g.store().Set(IndexedKey("setting", 1), c.shake);
    SpData::GetInstance().GetCanvasUI()->RestSetting();
    EXPECT_EQ(Audio().soundIsOn, c.sound != 1) << c.sound;
    EXPECT_EQ(g.services().audio.music, c.sound != 1 ? "Music/background" : "") << c.sound;
    EXPECT_EQ(VibrationUtil::GetInstance().shockIsOn, c.shake != 1) << c.shake;
  }
}

}  // namespace

namespace {

TEST(SceneSounds, TheResultPanelsRingTheBellOrBuzz) {
  struct Case { bool won; const char* sound; };
  for (auto c : {Case{true, "Music/victory"}, Case{false, "Music/death"}}) {
    FlowGame g;
    g.StartUp();
    g.FinishBuild();
    g.Play();
    // Drops whatever start-up and play have sounded, because the check below expects exactly one
    // sound.
    g.services().audio.sounds.clear();
    g.EndBattle(c.won);
    // Leaves the result panel time to appear and make its sound.
    g.loop().RunSeconds(10);
    EXPECT_EQ(g.services().audio.sounds, std::vector<std::string>{c.sound}) << c.won;
  }
}

TEST(SceneSounds, PressingAnOwnFortClicksAndOtherFortsDoNot) {
  struct Case { const char* camp; size_t clicks; };
  for (auto c : {Case{"Our", 1}, Case{"Enemy1", 0}, Case{"Fort", 0}}) {
    Board board = Board::FromFixture("two_forts.csv");
    board.services().audio.sounds.clear();
    board.Pointer(true, board.Screen(board.Fort(c.camp)), 1);
    board.Pointer(false, board.Screen(board.Fort(c.camp)), 1);
    const auto& sounds = board.services().audio.sounds;
    // Counts only the click, so other sounds caused by the press do not matter.
    EXPECT_EQ(static_cast<size_t>(std::count(sounds.begin(), sounds.end(), "Music/cubeclick")), c.clicks) << c.camp;
  }
}

}  // namespace
