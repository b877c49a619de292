#pragma once
// The window's size when the player gives none: portrait, about two thirds of the
// display's usable height (never less than 540x960 where the display has room for it).

struct WindowSize {
  int width = 540;
  int height = 960;
};

// `displayWidth` and `displayHeight` are the usable area; zero when it is not known.
WindowSize DefaultWindowSize(int displayWidth, int displayHeight);
