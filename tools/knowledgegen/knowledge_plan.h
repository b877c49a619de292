#pragma once
// The shipped knowledge-point conditions: for every subject of the display order fifteen
// points, the first five opened by campaign levels of chapter 1, the later ones by the
// other modes, the quiz, unlocks, and at the end the late campaign levels.
#include <string>

// The whole text of knowledgeunlock.csv, header first, one line per point.
std::string KnowledgeTableText();
