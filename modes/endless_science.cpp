/*
 * Runs the science screen: it builds the item list from a template, shows the chosen item's
 * present and next value, sells levels and exchanges coins for study points. A press reaches
 * ChooseOne through ScienceItem; ChooseOne stores the item and its level, and ShowDetail and
 * LevelUp work from those two fields. Purchases and the exchange draw on the same study points in
 * EndlessData, so both rewrite the total on show. Closing the screen refreshes the endless panel,
 * whose prices and rewards depend on the levels.
 */
#include "modes/endless_science.h"

#include <cstdint>
#include <limits>
#include <string>

#include "data/endless_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/ui_helpers.h"
#include "meta/coin_resh.h"
#include "modes/endless_mode.h"
#include "modes/endless_numbers.h"
#include "modes/science_item.h"

namespace {

constexpr int kPriceType = 1;

int Price(int level) { return EndlessData::GetNowScienceMessage(kPriceType, level); }

// The amount typed: digits only, at most nine of them; anything else is no amount (-1).
int64_t WholeAmount(const std::string& text) {
  // Nine digits stay below the int limit, so the sum cannot overflow and Exchange can narrow the
  // result without loss.
  if (text.empty() || text.size() > 9) return -1;
  int64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    value = value * 10 + (ch - '0');
  }
  return value;
}

}  // namespace

std::string EndlessScience::ValueText(int item, int level) {
  // Type 1 of the science table is the price, so the values of item 1 are type 2, and so on. A
  // stored 9090 reads "90.9%".
  return Hundredths(EndlessData::GetNowScienceMessage(item + 1, level)) + "%";
}

engine::GameObject* EndlessScience::Item(int number) const {
  if (!sciencelist) return nullptr;
  // ComeScienve destroys the old entries and creates new ones under the same names; skipping those
  // being destroyed keeps an old entry from being found in place of the new one.
  for (engine::GameObject* entry : sciencelist->children())
    if (!entry->destroying() && entry->name() == std::to_string(number)) return entry;
  return nullptr;
}

void EndlessScience::ComeScienve() {
  SetShown(exchangeinter, false);
  if (sciencelist) {
    for (engine::GameObject* entry : sciencelist->children()) scene().Destroy(*entry);
    EndlessData& endless = EndlessData::GetInstance();
    for (int m = 1; m <= sciencenum; ++m) {
      engine::GameObject* entry = scene().Instantiate(scienceitem, sciencelist);
      if (!entry) continue;
      // The name is the item's identity: Item() searches by it and ScienceItem reads its number
      // from it.
      entry->set_name(std::to_string(m));
      // Items fill rows of rownum from the left: with the defaults item 4 sits at x 150, y 30, and
      // a sixth would open the second row at x -300, y -170.
      const float x = startXcoor + intervalXcoor * static_cast<float>((m - 1) % rownum);
      const float y = startYcoor - intervalYcoor * static_cast<float>((m - 1) / rownum);
      entry->SetLocalPosition({x, y, 0});
      // Interface rectangles are laid out with y downwards.
      if (auto* rect = entry->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {x, -y};
      SetChildText(*entry, "Text1", std::to_string(m));
      SetChildText(*entry, "Text2", "LV " + std::to_string(endless.GetNowScienceLevel(m)));
    }
  }
  // SelectThis leads to ChooseOne, which fills in the details but also shows the button and the
  // price, so those two can be hidden only afterwards.
  if (engine::GameObject* first = Item(1))
    if (auto* item = first->GetComponent<ScienceItem>()) item->SelectThis();
  SetText(allpointinterface, std::to_string(EndlessData::GetInstance().GetStudyPoint()));
  // Item 1 is described, but its price and button wait for the player's own choice.
  SetShown(upbtn, false);
  SetShown(upnuminterface, false);
}

void EndlessScience::ChooseOne(int num) {
  SetShown(upbtn, true);
  SetShown(upnuminterface, true);
  nowscience = num;
  nowlevelnum = EndlessData::GetInstance().GetNowScienceLevel(num);
  // Clears all the markers; the pressed item lights its own after this method returns.
  for (int m = 1; m <= sciencenum; ++m)
    if (engine::GameObject* entry = Item(m))
      if (auto* item = entry->GetComponent<ScienceItem>()) item->GetSelect(false);
  SetText(namemessage, EndlessData::GetScienceName(num));
  ShowDetail();
}

void EndlessScience::ShowDetail() {
  const int limit = EndlessData::GetInstance().GetLimit();
  SetText(nowlevel, ValueText(nowscience, nowlevelnum));
  if (nowlevelnum < limit) {
    SetShown(upbtn, true);
    SetText(nextlevel, ValueText(nowscience, nowlevelnum + 1));
    // The price belongs to the level being bought, not the one held: at level 2 it is the price of
    // level 3.
    nowupnum = Price(nowlevelnum + 1);
    SetText(upnuminterface, std::to_string(nowupnum));
  } else {
    SetText(nextlevel, "--");
    // At the highest level there is no next price; the label reads "max" and the button is hidden.
    nowupnum = kMaxPrice;
    SetText(upnuminterface, "max");
    SetShown(upbtn, false);
  }
  // With too few points the button stays visible but cannot be pressed.
  if (upbtn) SetInteractable(*upbtn, EndlessData::GetInstance().GetStudyPoint() >= nowupnum);
}

void EndlessScience::LevelUp() {
  EndlessData& endless = EndlessData::GetInstance();
  // nowscience is 0 until an item has been chosen, and the level may already be at the limit;
  // either way nothing is bought.
  if (nowscience < 1 || nowscience > sciencenum || nowlevelnum >= endless.GetLimit()) return;
  // Taken from the table again, as nowupnum only serves the display.
  const int price = Price(nowlevelnum + 1);
  if (endless.GetStudyPoint() < price) return;
  nowlevelnum += 1;
  endless.SetNowScienceLevel(nowscience, nowlevelnum);
  endless.AddStudyPoint(-price);
  // Runs after the points are taken, so the button is judged by what is left for the following
  // level.
  ShowDetail();
  SetText(allpointinterface, std::to_string(endless.GetStudyPoint()));
  if (engine::GameObject* entry = Item(nowscience)) SetChildText(*entry, "Text2", "LV " + std::to_string(nowlevelnum));
}

void EndlessScience::Close() {
  gameObject().SetActive(false);
  if (EndlessMode* endless = SpData::GetInstance().GetEndlessMode()) {
    // Item 4 sets the price of the panel's upgrades and item 1 the reward per layer, so both
    // displays may be out of date by now.
    endless->UpdateSoldCost();
    endless->UpdateInterfaceMessag();
  }
}

void EndlessScience::OpenChangeInter() {
  SetShown(exchangeinter, true);
  ShowExchangeFigures();
}

void EndlessScience::CloseExchange() { SetShown(exchangeinter, false); }

void EndlessScience::ShowExchangeFigures() {
  SetText(moneytext, std::to_string(PlayerData::GetInstance().GetCoinGold()));
  SetText(studytext, std::to_string(EndlessData::GetInstance().GetStudyPoint()));
}

void EndlessScience::Exchange() {
  auto* field = changenum ? changenum->GetComponent<engine::InputField>() : nullptr;
  // A missing input field counts as -1, the same as unreadable text, and is turned away by the
  // check on the amount.
  const int64_t amount = field ? WholeAmount(field->text) : -1;
  PlayerData& player = PlayerData::GetInstance();
  EndlessData& endless = EndlessData::GetInstance();
  const int64_t coins = player.GetCoinGold();
  // At least one point, no more than the coins pay, and a total the store can hold.
  if (amount < 1 || amount > coins / kCoinsPerPoint) return;
  // amount is 64 bits wide, so the sum itself cannot overflow before it is compared.
  if (endless.GetStudyPoint() + amount > std::numeric_limits<int32_t>::max()) return;
  const int a = static_cast<int>(amount);
  // Exact, with no coins lost to rounding: 250 coins allow at most 2 points, which cost 200 and
  // leave 50.
  player.AddCoinGold(-a * kCoinsPerPoint);
  endless.AddStudyPoint(a);
  ShowExchangeFigures();
  SetText(allpointinterface, std::to_string(endless.GetStudyPoint()));
  if (CoinResh* coins = SpData::GetInstance().GetCoinResh()) coins->ReshCoin();
}
