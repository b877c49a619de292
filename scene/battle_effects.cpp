/*
 * Compares each fort with what it was a frame ago and turns the differences into short effects:
 * flashes, nudges, bumps, stop marks and route dots. Update first matches its entries to the
 * board's children, then lets Watch start effects and Animate advance them fort by fort, and
 * finally fades the loose objects. State is kept per fort in watched_, while the objects created
 * hang under holder and are reached through handles, since the board may be cleared under them.
 */
#include "scene/battle_effects.h"

#include <algorithm>
#include <cmath>

#include "board/map_scripts.h"
#include "board/num_change.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/visual.h"
#include "units/our_squar.h"

namespace {

constexpr engine::Color kFlashWhite{1, 1, 1, 1};
constexpr engine::Color kStopInk{0.75f, 0.1f, 0.1f, 1};
constexpr float kRouteDotSize = 0.14f;
constexpr float kRouteDotHeight = 0.06f;
constexpr int kFadeSteps = 8;  // sweeps change size and alpha in steps, so few pictures are made

// Tries the names in this order and passes over a part without a Visual; null means the fort has
// nothing to colour or shake.
engine::Visual* BodyOf(engine::GameObject& fort) {
  for (const char* name : {"citycube", "Model"})
    if (engine::GameObject* part = fort.Find(name))
      if (auto* visual = part->GetComponent<engine::Visual>()) return visual;
  return nullptr;
}

engine::Color Mix(engine::Color from, engine::Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Rounds up, so a share of 0.3 becomes 3/8 and anything above zero still shows at 1/8 until its
// time is over.
float Stepped(float share) { return std::ceil(std::clamp(share, 0.0f, 1.0f) * kFadeSteps) / kFadeSteps; }

}  // namespace

// A fort that is not watched gets a blank spare, so callers need no check; what they write there
// is lost at the next such call. The reference must not be kept once watched_ is rebuilt.
BattleEffects::Watched& BattleEffects::StateOf(engine::GameObject& fort) {
  for (Entry& entry : watched_)
    if (entry.fort == &fort) return entry.state;
  spare_ = Watched{};
  return spare_;
}

void BattleEffects::Capture(engine::GameObject& fort) {
  Watched& state = StateOf(fort);
  engine::Visual* body = BodyOf(fort);
  if (!body || !holder) return;
  // A colour that is not the flash's own was set by a new camp: the flash ends on it.
  if (state.flash <= 0 || !(body->color == state.shown)) state.settled = body->color;
  // A second capture in mid-flash restarts the time but keeps the settled colour, so the
  // half-white shown at that moment never becomes the fort's own.
  state.flash = kFlashSeconds;
  body->color = state.shown = kFlashWhite;
  engine::GameObject& sweep = holder->CreateChild("CaptureSweep");
  sweep.SetPosition(fort.position() + engine::Vec3{0, 0.03f, 0});
  auto& ring = sweep.AddComponent<engine::Visual>();
  ring.kind = engine::Visual::Kind::Disc;
  ring.color = state.settled;
  ring.order = 2;
  fading_.push_back({sweep.handle(), kSweepSeconds, kSweepSeconds, true});
  // Gives the new ring its first size and alpha at once, 0.5 and 0.75, without taking time from
  // any effect.
  Fade(0);
}

// Only sets the timer, which Animate runs down; a new hit during a nudge starts it from full
// again.
void BattleEffects::Nudge(engine::GameObject& fort) { StateOf(fort).nudge = kNudgeSeconds; }

void BattleEffects::Bump(engine::GameObject& fort) { StateOf(fort).bump = kBumpSeconds; }

void BattleEffects::StopMark(engine::GameObject& fort) {
  if (!holder) return;
  engine::GameObject& mark = holder->CreateChild("StopMark");
  mark.SetPosition(fort.position() + engine::Vec3{0, 0.9f, 0.35f});
  auto& text = mark.AddComponent<engine::Label>();
  text.text = kStopText;
  text.size = 0.36f;
  text.color = kStopInk;
  // Time left and total time start equal, and Fade divides one by the other. The false marks it as
  // text, which only loses alpha and does not grow.
  fading_.push_back({mark.handle(), kStopMarkSeconds, kStopMarkSeconds, false});
}

void BattleEffects::FollowBoard(engine::GameObject& board) {
  // The entries are rebuilt only when the board or its list of children has changed; on other
  // frames the stored fort pointers still match the children.
  if (board.id() == boardId_ && board.childrenChanges() == boardChanges_) return;
  boardId_ = board.id();
  boardChanges_ = board.childrenChanges();
  std::vector<Entry> kept;
  kept.reserve(board.childCount());
  for (size_t i = 0; i < board.childCount(); ++i) {
    engine::GameObject* fort = board.GetChild(i);
    // Found by address, then confirmed by handle, because a new fort may lie where a destroyed one
    // was.
    auto known = std::find_if(watched_.begin(), watched_.end(), [&](const Entry& e) { return e.fort == fort; });
    // A fort seen for the first time is taken as it stands; its looks start next frame.
    if (known == watched_.end() || !known->state.fort.Is(fort)) {
      kept.push_back({fort, Watched{}});
      continue;
    }
    kept.push_back(std::move(*known));
    // Marks the entry as carried over. Entries still holding a pointer after the loop belong to
    // forts that are gone; that pointer is only tested, never followed.
    known->fort = nullptr;
  }
  for (Entry& gone : watched_)
    if (gone.fort) HideRoute(gone.state);
  watched_ = std::move(kept);
}

void BattleEffects::Update(float dt) {
  const bool pressedBefore = pressedLastFrame_;
  // Stored before the early return, so the press remembered is always that of the previous update.
  pressedLastFrame_ = scene().input().GetMouseButtonDown();
  engine::GameObject* board = grounds.get();
  if (!map || !board) return;
  FollowBoard(*board);
  for (Entry& entry : watched_) {
    engine::GameObject* fort = entry.fort;
    const NumChange* troops = fort->destroying() ? nullptr : fort->GetComponent<NumChange>();
    if (!troops) continue;
    Watched& state = entry.state;
    // On the first frame the values are only recorded; comparing them with the blank state would
    // set off a capture and a bump on every new fort.
    if (!state.fort) {
      HideRoute(state);
      state = Watched{};
      state.fort = fort->handle();
      state.nums = troops->GetNum();
      state.tag = fort->tag();
      continue;
    }
    Watch(*fort, troops->GetNum(), state, pressedBefore);
    Animate(*fort, state, dt);
  }
  Fade(dt);
}

// Compares the fort with its stored state, starts the effects that fit, and then stores the new
// values.
void BattleEffects::Watch(engine::GameObject& fort, int nums, Watched& state, bool pressedBefore) {
  // Only the player's forts send on the player's orders.
  const auto* sender = fort.tag() == "Our" || state.sending ? fort.GetComponent<OurSquar>() : nullptr;
  // The sender is also looked up while a sending was under way, so its end is noticed even if the
  // fort has just changed camp.
  const bool sending = sender && sender->GetOutSoldier();
  // A change of camp excludes the nudge: the flash alone shows a fort being taken, though the
  // count may drop in the same frame.
  if (fort.tag() != state.tag) {
    state.tag = fort.tag();
    Capture(fort);
  } else if (nums < state.nums && !sending) {
    Nudge(fort);
  }
  // Growth adds one at a time; a wave leaving or landing moves the count more, or down.
  if (nums < state.nums || nums > state.nums + 1) Bump(fort);
  // Stored after both comparisons. A count going from 10 to 11 has set off nothing, while 12 or 9
  // has started a bump.
  state.nums = nums;
  // A sending that ends in the frame of a press was stopped by the player's double tap.
  if (state.sending && !sending && pressedBefore) StopMark(fort);
  state.sending = sending;
  if (sending) {
    ShowRoute(fort, state, sender->path);
  } else {
    HideRoute(state);
  }
}

void BattleEffects::Animate(engine::GameObject& fort, Watched& state, float dt) {
  // Most forts most of the time: nothing moving, nothing to put back.
  if (state.flash <= 0 && state.nudge <= 0 && state.nudgeApplied == 0 && state.bump <= 0 && !state.bumped) return;
  if (state.flash > 0) {
    state.flash = std::max(0.0f, state.flash - dt);
    if (engine::Visual* body = BodyOf(fort)) {
      // Runs from white back to the settled colour; with half the time left the colour is midway.
      body->color = Mix(state.settled, kFlashWhite, state.flash / kFlashSeconds);
      // Remembering the colour written lets Capture tell the flash's own colour from one set by a
      // new camp.
      state.shown = body->color;
    }
  }
  engine::GameObject* body = BodyOf(fort) ? &BodyOf(fort)->gameObject() : nullptr;
  if (body && (state.nudge > 0 || state.nudgeApplied != 0)) {
    state.nudge = std::max(0.0f, state.nudge - dt);
    // Left and right a few times, smaller as it settles.
    const float share = state.nudge / kNudgeSeconds;
    // The side flips with every 1/40 second of remaining time, and the last step gives 0.
    const float offset = state.nudge > 0 ? kNudgeOffset * share * (int(state.nudge * 40) % 2 ? 1.0f : -1.0f) : 0.0f;
    engine::Vec3 at = body->localPosition();
    // Takes back the last offset before adding the new one, so the body ends where it began and
    // moves made by other code are kept.
    at.x += offset - state.nudgeApplied;
    body->SetLocalPosition(at);
    state.nudgeApplied = offset;
  }
  if (engine::GameObject* count = fort.Find("NumText")) {
    state.bump = std::max(0.0f, state.bump - dt);
    const float grow = 1 + kBumpScale * state.bump / kBumpSeconds;
    // The scale is set outright, not multiplied, so a bump restarted midway does not build up.
    count->SetLocalScale({grow, grow, grow});
    state.bumped = state.bump > 0;  // back at its size once the bump is over
  }
}

void BattleEffects::ShowRoute(engine::GameObject& fort, Watched& state, const std::vector<int>& route) {
  // The same route is asked for every frame of a sending, so its dots are rebuilt only when the
  // route changes.
  if (state.routeDots && state.route == route) return;
  HideRoute(state);
  state.route = route;
  if (!holder || route.size() < 2) return;
  engine::GameObject& dots = holder->CreateChild("RouteLine");
  state.routeDots = dots.handle();
  const engine::Visual* body = BodyOf(fort);
  engine::Color ink = body ? body->color : engine::Color{};
  // During a flash the body is partly white, so the dots take the colour it will settle on.
  if (state.flash > 0) ink = state.settled;
  ink.a = 0.55f;
  const engine::Vec3 origin = grounds ? grounds->position() : engine::Vec3{};
  // Between the cells' centres, so the dots never sit on a fort's label.
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    // A route entry packs two cell numbers: 305 splits into 3 and 5. Each pair of neighbours gives
    // one dot, so four cells make three dots.
    const engine::Vec3 a = map->CellPosition(route[i] / 100, route[i] % 100);
    const engine::Vec3 b = map->CellPosition(route[i + 1] / 100, route[i + 1] % 100);
    engine::GameObject& dot = dots.CreateChild("RouteDot");
    dot.SetPosition(origin + (a + b) * 0.5f + engine::Vec3{0, kRouteDotHeight, 0});
    auto& visual = dot.AddComponent<engine::Visual>();
    visual.kind = engine::Visual::Kind::Disc;
    visual.size = {kRouteDotSize, kRouteDotSize, kRouteDotSize};
    visual.color = ink;
    visual.order = 2;
  }
}

// Destroying the parent object takes all the dots with it. Also used on a state without dots,
// where it only clears the fields.
void BattleEffects::HideRoute(Watched& state) {
  if (engine::GameObject* dots = state.routeDots.get()) scene().Destroy(*dots);
  state.routeDots.reset();
  state.route.clear();
}

void BattleEffects::Fade(float dt) {
  // The loop header does not advance, because erase already returns the next entry.
  for (auto it = fading_.begin(); it != fading_.end();) {
    it->left -= dt;
    engine::GameObject* object = it->object.get();
    // Gone, or going with the board that was cleared under it.
    if (!object || object->destroying() || it->left <= 0) {
      if (object) scene().Destroy(*object);
      it = fading_.erase(it);
      continue;
    }
    const float share = Stepped(it->left / it->total);
    if (it->sweep) {
      auto* ring = object->GetComponent<engine::Visual>();
      // The ring grows as it fades: size 0.5 at a full share, about 1.46 at the last step of 1/8.
      const float size = 0.5f + (1 - share) * 1.1f;
      ring->size = {size, size, size};
      ring->color.a = 0.75f * share;
    } else if (auto* label = object->GetComponent<engine::Label>()) {
      label->color.a = share;
    }
    ++it;
  }
}
