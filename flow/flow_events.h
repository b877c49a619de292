#pragma once
// What the battle controller and the level lists ask of the screens above them (the main
// canvas and its coin display), on the scene's event hub.

struct CanvasWanted {
  enum class What {
    StartUp,       // the program starts: scale, settings, coins and skin button restored
    SkinButton,    // the skin button follows the current mode
    GuidePicture,  // the first campaign level opens the guide picture
    ModeMenu,      // back to the mode menu
  };
  What what;
};
