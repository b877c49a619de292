/*
 * Checks how pointer events fed to an Input turn into button states per frame. Events go in
 * through PointerDown, PointerMove and PointerUp, Sample then starts a frame, and Frame spells out
 * what the three button queries answer for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"

using engine::Input;

namespace {
// One letter per state of a frame: P pressed, H held, R released, '-' nothing.
std::string Frame(const Input& in) {
  std::string s;
  if (in.GetMouseButtonDown()) s += 'P';
  if (in.GetMouseButton()) s += 'H';
  if (in.GetMouseButtonUp()) s += 'R';
  return s.empty() ? "-" : s;
}
}  // namespace

TEST(EngineInput, EdgesOfPressHoldAndRelease) {
  Input in;
  in.Sample();
  EXPECT_EQ(Frame(in), "-");
  in.PointerDown({10, 20});
  in.Sample();
  // The press edge and the held state show in the same frame; one sample later the edge is gone
  // and H stays alone.
  EXPECT_EQ(Frame(in), "PH");
  in.PointerMove({30, 40});
  in.Sample();
  EXPECT_EQ(Frame(in), "H");
  EXPECT_EQ(in.mousePosition().x, 30);
  EXPECT_EQ(in.mousePosition().y, 40);
  in.PointerUp({50, 60});
  in.Sample();
  EXPECT_EQ(Frame(in), "R");
  EXPECT_EQ(in.mousePosition().x, 50);
  in.Sample();
  EXPECT_EQ(Frame(in), "-");
}

TEST(EngineInput, EventsBetweenTwoFramesEachShowForAFrame) {
  struct Case { const char* name; const char* feed; const char* frames; };
  // feed: d down, u up, '|' a frame sample. frames: the states seen at each sample.
  for (auto c : {Case{"tap between frames", "du|||", "PH R -"},
                 Case{"release and press again while held", "d|ud|||", "PH R PH H"},
                 Case{"two taps collapse to one", "dudu|||", "PH R -"},
                 Case{"press, release, press", "dud|||", "PH H H"},
                 Case{"tap while a tap is still releasing", "du|du|||", "PH R PH R"}}) {
    // A new Input per case, so no press carries over. In "dud|||" the release drops out, while in
    // "d|ud|||" it gets a frame of its own: PH, then R, PH, H.
    Input in;
    std::string seen;
    for (const char* f = c.feed; *f; ++f) {
      if (*f == 'd') in.PointerDown({1, 1});
      if (*f == 'u') in.PointerUp({1, 1});
      if (*f == '|') {
        in.Sample();
        seen += (seen.empty() ? "" : " ") + Frame(in);
      }
    }
    EXPECT_EQ(seen, c.frames) << c.name;
  }
}
