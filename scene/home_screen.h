#pragma once
// The bottom bar's home button: the start screen again, over whatever screen is up, the
// battle held behind it; its play button goes back to where the player was.
void ShowHomeScreen();
