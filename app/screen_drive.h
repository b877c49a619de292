#pragma once
// Driving a running screen from the command line as a player would: buttons pressed by
// name, an object waited for. Frames run while a command waits.
#include <functional>
#include <string>

#include "engine/frame_loop.h"
#include "engine/scene.h"

// How long a screen may take to show what is waited for (a board build, a panel's
// entrance, the closing camera): far more than any of them needs.
constexpr int kShowPatienceFrames = 60 * 60;

struct ScreenDrive {
  engine::Scene& scene;
  engine::FrameLoop& loop;
  std::function<void()> step;  // one frame as the screen runs them (a battle feeds its bot first)
};

// "a/b/N": the first object named a, the first named b below it, then the first named N
// below that (entry N of a list). nullptr when any part is missing.
engine::GameObject* FindByPath(const engine::Scene& scene, const std::string& path);

// Presses the button at `path` once it can be pressed, running frames until then;
// why it could not be within the patience, or an empty text.
std::string PressWhenReady(ScreenDrive& drive, const std::string& path);

// Runs frames until the object at `path` is shown and its entrance (a growth, a slide) is
// over; why it did not show within the patience, or empty.
std::string WaitUntilShown(ScreenDrive& drive, const std::string& path);

