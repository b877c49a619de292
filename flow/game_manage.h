#pragma once
// The battle controller: runs the program's start-up, prepares and clears boards, shows
// the end-of-battle panels, pays the progress of a won battle, chains to the next level,
// returns to the level lists and offers a lower difficulty after repeated replays.
#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"
#include "engine/math.h"

class GameManage : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* map = nullptr;     // the board: map builder, "Grounds", "scuskill"
  engine::GameObject* canvas = nullptr;  // the main canvas, holder of "arrowlist"
  engine::GameObject* gameOver = nullptr;
  engine::GameObject* levelText = nullptr;
  engine::GameObject* playBtn = nullptr;
  engine::GameObject* rePlayBtn = nullptr;
  engine::GameObject* nextBtn = nullptr;
  engine::GameObject* endBtn = nullptr;
  engine::GameObject* backgroundwin = nullptr;
  engine::GameObject* backgroundlose = nullptr;
  engine::GameObject* youwon = nullptr;
  engine::GameObject* chooselist = nullptr;     // campaign level list
  engine::GameObject* subchooselist = nullptr;  // exam list
  engine::GameObject* endless = nullptr;
  engine::GameObject* losedir = nullptr;  // the offer of a lower difficulty
  engine::GameObject* takeall = nullptr;
  engine::GameObject* damagedir = nullptr;  // boss damage panel
  engine::GameObject* bossdir = nullptr;    // boss selection
  engine::GameObject* bossdamagenum = nullptr;
  engine::GameObject* startpanel = nullptr;
  engine::GameObject* battlestats = nullptr;   // the victory panel's figures of the battle
  engine::GameObject* levelbackBtn = nullptr;  // the defeat panel's way back to the level list  // the start screen: the game's name over the play button

  int losenum = 0;  // replay requests since the difficulty offer was last shown

  // Hears the end of its battles: the next level after a victory, the result after a defeat.
  void Awake() override;
  // The program's start-up, once, when the game's scene starts (a battle built
  // directly for a test or a single simulated battle skips it).
  void StartUp();

  // The play button: the start screen goes and the first battle, built and held behind
  // it, goes on; level 1 opens its explanation first.
  void StartGame();
  void initMap();
  void cleanMap();
  void initUI();
  void Replay();
  void ReduceDif();
  void IsReduceDif(bool on_off);
  void GameOver();
  void showNextLevel();
  void ReturnBossDir();
  void ReturnChoose();
  void FirstGameResh();
  void ShowBossDamage();
  // Resets the board's enemy AI (through the registry).
  void ClearEnemyAI();

  // The resting scale the result panels grow to, read once at start-up before any
  // entrance has zeroed a panel.
  engine::Vec3 panelscale{1, 1, 1};

 private:
  // Asks the map builder for the board of the current mode and level. A refused map
  // builds nothing and starts no battle: the player is told and goes back to the mode's
  // list (the notice of the main canvas tells the player). Returns whether the board is being built.
  bool BuildBoard();
  void PanelEntrance(engine::GameObject* panel);
  // Hands the result panel's buttons on: later the skill trial and the quiz come first.
  void OfferButtons(engine::GameObject* first, engine::GameObject* second);
  void ClearHolder(engine::GameObject* holder);
  void EndVictoryCamera();
  engine::Subscription decided_;
  engine::Subscription built_;
};
