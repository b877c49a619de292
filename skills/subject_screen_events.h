#pragma once
// What the subject screens (start subject, upgrade, skins) tell the main canvas above them.

// A screen that held the battle has closed: the battle goes on if nothing else holds it.
struct SubjectScreenClosed {};

// Coins were spent: the coin display shows the new total.
struct CoinsChanged {};
