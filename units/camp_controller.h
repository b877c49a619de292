#pragma once
// Which controller a main fort carries: the player's command (OurSquar) for "Our", the
// enemy dispatch (EnemySquar) for every other camp, neutral included.
namespace engine {
class GameObject;
}

// For a fort template: the controller of its starting camp.
void AttachCampController(engine::GameObject& fort);
// After a change of camp: swaps the controller for the fort's new tag. A controller is
// added only when absent and removed only when present, so a second capture in a row
// (a class item right after a soldier) cannot double or lose one; a fort that turns
// neutral loses the player's command and its arrows.
void SwapCampController(engine::GameObject& fort);
