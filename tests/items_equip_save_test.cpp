// Wearing and taking off on a real save: what the equipment screen shows after the game is
// closed and started again is what it showed before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/equip_data.h"
#include "endless_fixture.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "items/equip_main.h"
#include "temp_folder.h"

namespace {

// One start of the game on the save file: the store opened, the game over it, the endless
// screen and then its equipment screen opened through their buttons.
class SaveSession {
 public:
  explicit SaveSession(const std::string& path) : store_(engine::SqliteKvStore::Open(path, log_)) {
    EXPECT_TRUE(store_) << "cannot open " << path;
    engine::Services services = engine::Services::Get();
    services.store = store_.get();
    engine::Services::Install(services);  // the game's own fakes give way to the save
    store_->Set("levelInfo", 10);
    OpenEndless(game_);
    EXPECT_TRUE(game_.Press("artifactbtn"));
  }
  EquipMain& screen() { return *game_.Find("artifactpanel")->GetComponent<EquipMain>(); }
  engine::KvStore& store() { return *store_; }
  FlowGame& game() { return game_; }

  // Worn codes of the four slots, then the bag's codes in their places.
  std::vector<int> Slots() {
    std::vector<int> codes;
    for (int slot = 1; slot <= 4; ++slot) codes.push_back(EquipData::GetInstance().GetNowEquip(slot));
    return codes;
  }
  std::vector<int> Bag() {
    std::vector<int> codes;
    for (const EquipData::Piece& piece : EquipData::GetInstance().GetBagList()) codes.push_back(piece.first * 1000 + piece.second);
    return codes;
  }

 private:
  engine::StreamLog log_;
  std::unique_ptr<engine::SqliteKvStore> store_;
  FlowGame game_;  // goes before the store it plays on
};

}  // namespace

TEST(EquipSave, WearingAndTakingOffKeepBagAndSlotsTogetherAcrossAReopenedSave) {
  const TempFolder folder;
  const std::string path = folder / "save.db";
  {
    SaveSession first(path);
    for (auto [key, value] : StoredValues{{"NowEquipLock1", 1}, {"NowEquipLock2", 1}, {"BagEquip0", 5003},
                                          {"BagEquip1", 1002}, {"BagEquip2", 2001}})
      first.store().Set(key, value);
  }
  struct Step {
    const char* what;
    std::function<void(EquipMain&)> act;
    std::vector<int> slots, bag;
  };
  // The bag sorted by level, then kind: eraser 3, pencil 2, tape 1.
  const Step steps[] = {
      {"wear the eraser", [](EquipMain& s) { s.ChooseBag(0), s.UpEquip(); }, {5003, 0, 0, 0}, {1002, 2001}},
      {"wear the pencil", [](EquipMain& s) { s.ChooseBag(0), s.UpEquip(); }, {5003, 1002, 0, 0}, {2001}},
      {"take the eraser off", [](EquipMain& s) { s.ChooseEquip(1, true), s.DownEquip(); }, {0, 1002, 0, 0}, {5003, 2001}},
      {"take the pencil off", [](EquipMain& s) { s.ChooseEquip(2, true), s.DownEquip(); }, {0, 0, 0, 0}, {5003, 1002, 2001}},
  };
  for (const Step& step : steps) {
    {
      SaveSession session(path);
      step.act(session.screen());
      EXPECT_EQ(session.Slots(), step.slots) << step.what;
      EXPECT_EQ(session.Bag(), step.bag) << step.what;
    }
    SaveSession reopened(path);
    EXPECT_EQ(reopened.Slots(), step.slots) << "after " << step.what << ", reopened";
    EXPECT_EQ(reopened.Bag(), step.bag) << "after " << step.what << ", reopened";
    EXPECT_EQ(reopened.store().Get("BagEquip" + std::to_string(step.bag.size())), 0) << "a place past the bag kept a piece";
    // The screen shows the same: one tile per piece and the add tile.
    EXPECT_EQ(reopened.game().LiveEntries("baglistinter"), step.bag.size() + 1) << step.what;
  }
}
