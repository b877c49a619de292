#pragma once
// A won battle's result buttons on their way to the player. The battle controller offers
// them; in the campaign the skill trial takes them first (`TrialOffered`), then the quiz
// (`QuizWanted`). Whoever takes an offer sets `taken` and shows the buttons when it is
// done; buttons nobody takes show at once.

namespace engine {
class GameObject;
}

// After a won campaign battle: the skill trial may keep the player a moment first.
struct TrialOffered {
  engine::GameObject* first;
  engine::GameObject* second;
  bool taken = false;
};

// The quiz asks its question, pays, and then shows the buttons.
struct QuizWanted {
  engine::GameObject* first;
  engine::GameObject* second;
  bool taken = false;
};
