/*
 * Carries an item from the tap on its button to its effect on a fort. UseCheat checks the battle
 * and the stock, picks a random fort of the right camp, and the effect method takes one from the
 * stock and starts a sequence. After a short wait the sequence looks at the fort again and either
 * acts or gives the item back. A tap with no stock leads to the reward ad, whose callback adds
 * one. The stock itself lives in CheatData, so each change made here is followed by ReshCheatNum
 * to redraw the buttons.
 */
#include "items/cheat_script.h"

#include "board/board_events.h"
#include "board/node_manager.h"
#include "board/num_change.h"
#include "data/game_data.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "items/cheat_data.h"
#include "items/cheat_guide.h"
#include "services/ad_function_script.h"

namespace {

// The reward gate's scene numbers of the two items.
constexpr int kRewardScene1 = 13;
constexpr int kRewardScene2 = 14;
constexpr int kEffect2Troops = 100;

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Asked twice per use: at the tap, and again when the effect lands, since the battle can pause or
// end during the wait.
bool BattleRunning() {
  const GameData& data = GameData::GetInstance();
  return data.gameisstart && !data.isstop;
}

}  // namespace

void CheatScript::Awake() {
  // Stock paid elsewhere (gifts, rewards) shows on every new board.
  built_ = scene().events().Subscribe<BoardBuilt>([this](BoardBuilt& e) {
    if (e.refusal.empty()) ReshCheatNum();
  });
}

void CheatScript::Start() {
  IsUnlock();
  ReshCheatNum();
}

void CheatScript::IsUnlock() {
  for (engine::GameObject* lock : lockimag) Show(lock, true);
}

void CheatScript::ReshCheatNum() {
  CheatData& cheats = CheatData::GetInstance();
  for (int n = 1; n <= CheatData::kCheats; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    const int stock = cheats.GetCheatNum(n);
    Show(cheatnum[i], stock > 0);
    Show(cheatad[i], stock <= 0);
    engine::GameObject* text = cheatnum[i] ? cheatnum[i]->Find("Text") : nullptr;
    // At a stock of 0 the label keeps its old number, which stays unseen because the counter
    // around it is hidden.
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr; label && stock > 0)
      label->text = std::to_string(stock);
  }
}

void CheatScript::ADMessage1() {
  CheatData::GetInstance().AddCheatNum(1, 1);
  ReshCheatNum();
}

void CheatScript::ADMessage2() {
  CheatData::GetInstance().AddCheatNum(2, 1);
  ReshCheatNum();
}

std::vector<engine::GameObject*> CheatScript::Candidates(const NodeManager& grid, std::string_view tag, int maxrow,
                                                         int maxcol) {
  std::vector<engine::GameObject*> found;
  for (int row = 0; row < maxrow; ++row)
    for (int col = 0; col < maxcol; ++col) {
      // GetCube takes the column first, although the outer loop runs over rows.
      engine::GameObject* cube = grid.GetCube(col, row);
      // "Fort" has two roles: as a tag it is the neutral camp, in the name it marks a main fort.
      // An own main fort has the tag "Our" and still passes the name test.
      if (cube && cube->tag() == tag && !cube->destroying() && cube->name().find("Fort") != std::string::npos)
        found.push_back(cube);
    }
  return found;
}

void CheatScript::UseCheat(int n) {
  CheatData& cheats = CheatData::GetInstance();
  // The guided use costs nothing: the guide ends and the battle goes on.
  if (cheatsp && cheatsp->GetGuideNum() > 0) {
    // Must come before the BattleRunning test below: ComeHand paused the battle through isstop,
    // and the guided tap would otherwise be turned away.
    cheatsp->StopGuide();
    // Offsets the one that the effect takes: a stock of 3 goes to 4 and back to 3. It also lets a
    // guided tap at stock 0 pass the stock test instead of asking for an ad.
    cheats.AddCheatNum(n, 1);
    ReshCheatNum();
  }
  const size_t i = static_cast<size_t>(n - 1);
  if (!BattleRunning() || isusing[i]) return;
  if (cheats.GetCheatNum(n) <= 0) {
    // The ad may outlast this component, so the callback holds a handle and adds nothing once the
    // script is gone.
    auto self = handle<CheatScript>();
    AdFunctionScript::GetInstance().ShowRewardAd(
        [self, n] {
          if (CheatScript* script = self.get()) n == 1 ? script->ADMessage1() : script->ADMessage2();
        },
        n == 1 ? kRewardScene1 : kRewardScene2);
    return;
  }
  const NodeManager& grid = NodeManager::GetInstance();
  maxrow = grid.GetMaxY();
  maxcol = grid.GetMaxX();
  const std::vector<engine::GameObject*> found = Candidates(grid, n == 1 ? "Fort" : "Our", maxrow, maxcol);
  // Nothing has been taken from the stock yet, so a board without a matching fort costs no item.
  // The test also keeps the random pick below from an empty range.
  if (found.empty()) return;
  engine::GameObject& tr =
      *found[static_cast<size_t>(engine::Services::Get().random->Range(0, static_cast<int>(found.size())))];
  n == 1 ? Cheat1Effect(tr) : Cheat2Effect(tr);
}

// Gives an empty handle when no copy could be made. The sequences test the handle before they
// destroy it, so the item still works without its picture.
engine::Handle<engine::GameObject> CheatScript::ShowEffect(const std::string& effect, const engine::GameObject& tr) {
  engine::GameObject* copy = scene().Instantiate(effect, &gameObject());
  if (!copy) return {};
  copy->SetPosition(tr.position());
  return copy->handle();
}

void CheatScript::Cheat1Effect(engine::GameObject& tr) {
  // Set before the wait begins, so a second tap on the same item returns early in UseCheat and
  // cannot take another from the stock.
  isusing[0] = true;
  CheatData::GetInstance().AddCheatNum(1, -1);
  ReshCheatNum();
  StartSequence(Cheat1Resolve(tr.handle(), ShowEffect(effect1, tr)));
}

void CheatScript::Cheat2Effect(engine::GameObject& tr) {
  isusing[1] = true;
  CheatData::GetInstance().AddCheatNum(2, -1);
  ReshCheatNum();
  // Removal of the picture runs apart from the effect: the troops come after 0.3 s while the copy
  // stays 2 s. The item is free again at 0.3 s, so two copies can be on screen at once.
  StartSequence(RemoveLater(ShowEffect(effect2, tr), kEffect2Seconds));
  StartSequence(Cheat2Resolve(tr.handle()));
}

// The handle covers a fort that went away during the wait. The NumChange test lets both sequences
// use that component without a null check of their own.
bool CheatScript::CanAct(const engine::Handle<engine::GameObject>& fort) {
  return fort && !fort->destroying() && fort->GetComponent<NumChange>() && BattleRunning();
}

void CheatScript::GiveBack(int n) {
  CheatData::GetInstance().AddCheatNum(n, 1);
  ReshCheatNum();
}

engine::Sequence CheatScript::Cheat1Resolve(engine::Handle<engine::GameObject> fort,
                                            engine::Handle<engine::GameObject> copy) {
  co_await engine::Wait(kEffectSeconds);
  if (copy) scene().Destroy(*copy);
  // Only a fort that is still neutral is taken: one that fell meanwhile is no neutral fort.
  if (CanAct(fort) && fort->tag() == "Fort") {
    fort->set_tag("Our");
    NumChange& troops = *fort->GetComponent<NumChange>();
    troops.ChangeCamp();
    troops.setRise();
    troops.UpdataRiseMessage();
  } else {
    GiveBack(1);
  }
  // Reached on both outcomes, taken or given back; without it the button would stay dead.
  isusing[0] = false;
}

engine::Sequence CheatScript::Cheat2Resolve(engine::Handle<engine::GameObject> fort) {
  co_await engine::Wait(kEffectSeconds);
  if (CanAct(fort))
    fort->GetComponent<NumChange>()->CheatCome("Our", kEffect2Troops);
  else
    GiveBack(2);
  isusing[1] = false;
}

engine::Sequence CheatScript::RemoveLater(engine::Handle<engine::GameObject> copy, double seconds) {
  co_await engine::Wait(seconds);
  if (copy) scene().Destroy(*copy);
}
