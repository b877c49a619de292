#pragma once
// What the player's forts tell the screens above the board.

namespace engine {
class GameObject;
}

// One of the player's forts is sending soldiers in this frame.
struct OwnFortSending {
  engine::GameObject* fort;
};
