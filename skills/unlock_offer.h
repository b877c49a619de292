#pragma once
// The unlock panel the start-subject and skin screens share: a locked entry under the
// cursor offers "coinunlock" (1000 coins) and the reward gate instead of the choose button.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

inline constexpr int kUnlockPrice = 1000;

// A locked entry shows the unlock panel, its coin button clickable only with enough coins
// (otherwise the notice shows); an open one shows the choose button.
void ShowUnlockOffer(bool locked, engine::GameObject* unlockbtn, engine::GameObject* selectbtn,
                     engine::GameObject* nocointext);
// Takes the price and refreshes the coin display; false, taking nothing, with fewer coins.
bool PayUnlockPrice(engine::Scene& scene);
// The entry opened: its cover goes and the choose button replaces the unlock panel and its notice.
void ShowUnlocked(engine::GameObject* entry, engine::GameObject* unlockbtn, engine::GameObject* selectbtn,
                  engine::GameObject* nocointext);
