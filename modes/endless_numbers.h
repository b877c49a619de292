#pragma once
// The numbers of an endless run that the science levels set, in single precision and
// truncated toward zero in this order, as the science screen promises them.

#include <string>

// Energy a won layer pays at science item 1's level.
int RewardPerLayer(int s1);
// Energy one troop or speed step costs at science item 4's level.
int PurchasePrice(int s4);
// What one troop (item 2) or speed (item 3) step adds at that item's level.
int UpgradeStep(int level);
// A value kept in hundredths as the player reads it: 250 is "2.5", 300 is "3".
std::string Hundredths(int value);
