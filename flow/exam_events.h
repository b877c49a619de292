#pragma once
// What the battle controller and the list entries ask of the exam screen above them, on
// the scene's event hub.
namespace engine {
class GameObject;
}

// Back to the exam list after an exam battle: the screen rebuilds its chapter list.
struct ExamListWanted {};

// An entry of a list that is not the campaign's was pressed: `owner` is the screen three
// levels above the entry; the exam screen takes it when it is that screen.
struct ExamEntryPressed {
  engine::GameObject* owner = nullptr;
  int itemtype = 0;  // 1 a level, anything else a chapter
  int number = 0;
};

// The reward cover ("Ad") of such an entry was pressed.
struct ExamCoverPressed {
  engine::GameObject* owner = nullptr;
  int number = 0;
  engine::GameObject* cover = nullptr;
};
