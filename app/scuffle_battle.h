#pragma once
// What the command line asks of a scuffle battle: a scene of 1 to 5 and a level of 1 to
// 10, opened in memory as for a player who has come that far, or by the save's progress.
#include <string>

// Why the options cannot name a scuffle battle; empty when they can (or name no scuffle).
std::string ScuffleOptionsFault(int mode, int scene, int level);
// In memory: the scene's progress reaches the level, as the scuffle screen would offer it.
void ReachScuffleLevel(int scene, int level);
// On a save: why the scene's level is not open yet; empty when it is.
std::string WhyScuffleLevelClosed(int scene, int level);
