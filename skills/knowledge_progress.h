#pragma once
// How far the player has come towards a knowledge point's condition, by condition type.

// The progress value of condition `type` for subject `subject` with parameter `param`:
// -1 for type 0 (no achievement opens the point) and for a type outside 0 to 8.
int KnowledgeProgress(int type, int subject, int param);
