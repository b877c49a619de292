#pragma once
// A campaign board for the class items: the progress stands at a chosen level before the
// board is finished, so the unlock guide sees it, and the item buttons are pressed only
// when a player could press them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/ui.h"
#include "items/cheat_data.h"
#include "items/cheat_guide.h"
#include "items/cheat_script.h"

struct ItemBoardSetup {
  int progress = 1;      // campaign progress (levelInfo) the guide reads
  int stock1 = 0, stock2 = 0;
  int unlock1 = 0, unlock2 = 0;
};

class ItemBoard {
 public:
  explicit ItemBoard(const std::string& fixture, ItemBoardSetup setup = {})
      : board_(Board::Prepare(ReadFixture(fixture), {.mode = 1, .level = setup.progress})) {
    engine::MemoryKvStore& store = board_.services().store;
    store.Set("levelInfo", setup.progress);
    PlayerData::GetInstance().GetMaxUnlocklevel();
    CheatData& cheats = CheatData::GetInstance();
    cheats.SetCheatNum(1, setup.stock1);
    cheats.SetCheatNum(2, setup.stock2);
    cheats.SetCheatUnlock(1, setup.unlock1);
    cheats.SetCheatUnlock(2, setup.unlock2);
    board_.FinishBuild();
  }

  Board& board() { return board_; }
  CheatScript& script() { return *SpData::GetInstance().GetCheatScript(); }
  CheatGuide& guide() { return *board_.map().CheatGuidesp; }
  GameData& data() { return GameData::GetInstance(); }
  int Stock(int n) { return CheatData::GetInstance().GetCheatNum(n); }

  engine::GameObject* Find(const std::string& name) { return board_.scene().FindDeep(name); }
  bool Shown(const std::string& name) {
    engine::GameObject* object = Find(name);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(engine::GameObject* object) {
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
  }
  ::testing::AssertionResult Press(const std::string& name) {
    engine::GameObject* object = Find(name);
    if (!object) return ::testing::AssertionFailure() << "no " << name;
    if (!object->activeInHierarchy()) return ::testing::AssertionFailure() << name << " is hidden";
    auto* button = object->GetComponent<engine::Button>();
    if (!button || !button->interactable) return ::testing::AssertionFailure() << name << " is not pressable";
    button->Click();
    return ::testing::AssertionSuccess();
  }
  // The unlock panel grown and its confirm pressed: the hand points at the item.
  void ConfirmUnlock() {
    board_.RunSeconds(CheatGuide::kUnlockSeconds);
    EXPECT_TRUE(Press("cheatok"));
  }
  // The troops of every fort on the board, in board order.
  std::vector<int> AllTroops() {
    std::vector<int> troops;
    for (engine::GameObject* fort : board_.grounds().children())
      if (auto* n = fort->destroying() ? nullptr : fort->GetComponent<NumChange>()) troops.push_back(n->GetNum());
    return troops;
  }
  // The troops of every main fort of a camp together.
  int CampTroops(const std::string& tag) {
    int sum = 0;
    for (engine::GameObject* fort : board_.Forts(tag)) sum += Board::Troops(*fort).GetNum();
    return sum;
  }

 private:
  Board board_;
};
