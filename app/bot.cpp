/*
 * Plays a battle by queueing pointer steps and feeding one to the scene's input per frame. When
 * the queue is empty and the wait has run out, the bot closes a panel if it finds one, otherwise
 * looks at the forts and picks at most one sending, which becomes a drag. The queue then plays out
 * before the next wait starts, so decisions never overlap a gesture. Troop counts from the last
 * look are kept, because defending depends on how they changed.
 */
#include "app/bot.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/visual.h"

namespace {
constexpr int kThinkEvery = 30;   // frames between decisions
// How long a sending is under way, roughly: soldiers walk about 3 cells a second and
// leave their fort about 15 a second.
constexpr float kSoldierCellsPerSecond = 3;
constexpr float kSoldiersLeavingPerSecond = 15;
constexpr int kHoldFrames = 2;    // frames the pointer rests on each fort of a drag

bool IsCloseButton(const engine::GameObject& o) {
  const std::string& n = o.name();
  return n.find("Close") != std::string::npos || n.find("close") != std::string::npos ||
         n.find("关闭") != std::string::npos;
}

// Depth first in child order, a child before its own descendants. Inactive branches are skipped
// whole, so a button in a hidden panel is not found.
const engine::GameObject* FindCloseButton(const engine::GameObject& object) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    const engine::GameObject* child = object.GetChild(i);
    if (!child->activeInHierarchy()) continue;
    if (auto* button = child->GetComponent<engine::Button>())
      if (button->interactable && IsCloseButton(*child)) return child;
    if (auto* found = FindCloseButton(*child)) return found;
  }
  return nullptr;
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

std::optional<Bot::Kind> Bot::Named(const std::string& name) {
  if (name == "greedy") return Kind::Greedy;
  if (name == "expert") return Kind::Expert;
  if (name == "idle") return Kind::Idle;
  return std::nullopt;
}

// The pointer goes down on the first source, stays down across the others and is released on the
// target. Two sources take 2 + 2 + 2 + 1 = 7 frames.
void Bot::Drag(const std::vector<engine::Vec2>& sources, engine::Vec2 target) {
  for (auto at : sources) {
    for (int i = 0; i < kHoldFrames; ++i) gesture_.push_back({true, at});
  }
  for (int i = 0; i < kHoldFrames; ++i) gesture_.push_back({true, target});
  gesture_.push_back({false, target});
}

// Returns true only when a press was queued, which makes Decide leave the forts alone this time.
bool Bot::ClosePanel() {
  const engine::GameObject* button = FindCloseButton(scene_.root());
  if (!button) return false;
  auto* rect = button->GetComponent<engine::RectTransform>();
  if (!rect) return false;
  engine::Rect r = rect->ScreenRect();
  engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  gesture_.push_back({true, centre});
  gesture_.push_back({false, centre});
  return true;
}

// Measures how far apart two world points one unit apart land on the screen. The floor of 1 keeps
// it usable as a divisor.
float Bot::CellPixels() const {
  const engine::Camera* camera = scene_.mainCamera();
  engine::Vec3 a = camera->WorldToScreenPoint({0, 0, 0}), b = camera->WorldToScreenPoint({1, 0, 0});
  return std::max(1.0f, std::hypot(b.x - a.x, b.y - a.y));
}

// Finds the point of the path nearest to each tile and counts the tile if it lies within 0.8 of a
// cell. From (0,0) to (100,0), a tile at (50,10) gives t = 0.5 and distance 10; with 20-pixel
// cells the reach is 16, so it counts. The clamp keeps the nearest point between the two forts,
// and the floor on length2 avoids dividing by zero.
int Bot::TilesOnTheWay(const std::vector<SeenFort>& forts, const SeenFort& from, const SeenFort& to) const {
  const float reach = 0.8f * CellPixels();
  engine::Vec2 d = to.screen - from.screen;
  float length2 = std::max(1.0f, d.x * d.x + d.y * d.y);
  int troops = 0;
  for (const auto& tile : forts) {
    if (!tile.ground || tile.camp == from.camp || tile.object == to.object) continue;
    engine::Vec2 v = tile.screen - from.screen;
    float t = std::clamp((v.x * d.x + v.y * d.y) / length2, 0.0f, 1.0f);
    if (Distance(tile.screen, from.screen + d * t) < reach) troops += tile.troops;
  }
  return troops;
}

// Takes the first worn-down fort that has a helper, and its nearest helper with more than 25
// troops. A fort at 18 that had 24 qualifies, since 18 + 5 < 24 and 18 < 20; one that had 23 does
// not. Nothing qualifies before a first look has been stored.
std::optional<Bot::Sending> Bot::Defend(const std::vector<SeenFort>& forts) const {
  for (const auto& fort : forts) {
    if (fort.camp != "Our" || fort.ground) continue;
    auto before = last_troops_.find(fort.object);
    bool wornDown = before != last_troops_.end() && fort.troops + 5 < before->second && fort.troops < 20;
    if (!wornDown) continue;
    const SeenFort* helper = nullptr;
    for (const auto& other : forts)
      if (other.camp == "Our" && !other.ground && other.object != fort.object && other.troops > 25 &&
          (!helper || Distance(other.screen, fort.screen) < Distance(helper->screen, fort.screen)))
        helper = &other;
    if (helper) return Sending{{helper}, &fort};
  }
  return std::nullopt;
}

// Walking time plus the time the whole garrison needs to leave: 6 cells away with 30 troops gives
// 6 / 3 + 30 / 15 = 4 seconds.
bool Bot::LaserInTheWay(const SeenFort& from, const SeenFort& to) const {
  const engine::Vec3 a = from.object->position(), b = to.object->position();
  const float seconds = engine::Vec3::Distance(a, b) / kSoldierCellsPerSecond +
                        static_cast<float>(from.troops) / kSoldiersLeavingPerSecond;
  return laser_.InTheWay(a.x, b.x, seconds);
}

std::optional<Bot::Sending> Bot::Attack(const std::vector<SeenFort>& forts) const {
  std::vector<const SeenFort*> own;
  for (const auto& f : forts)
    if (f.camp == "Our" && !f.ground && f.troops >= 10) own.push_back(&f);
  std::sort(own.begin(), own.end(), [](const SeenFort* a, const SeenFort* b) { return a->troops > b->troops; });
  const SeenFort* bestTarget = nullptr;
  std::vector<const SeenFort*> bestSources;
  int bestCost = 0;
  if (own.empty()) return std::nullopt;
  const float cell = CellPixels();
  for (const auto& target : forts) {
    if (target.camp == "Our") continue;
    // Laser and tiles are judged from the strongest fort only, though up to two others may send
    // too.
    if (LaserInTheWay(*own.front(), target)) continue;
    // Enemy forts grow while the soldiers walk, neutral ones barely.
    int margin = target.ground ? 1 : (target.camp == "Fort" ? 3 : 10);
    int needed = target.troops + margin + TilesOnTheWay(forts, *own.front(), target);
    std::vector<const SeenFort*> sources;
    int sum = 0;
    for (const auto* s : own) {
      // Adds forts, strongest first, until nine tenths of their sum exceeds the need, or three are
      // taken. For a need of 20 and forts of 15, 12 and 10, the sum 15 counts as 13 and 27 as 24,
      // so two forts send.
      if (sum * 9 / 10 > needed || sources.size() == 3) break;
      sources.push_back(s);
      sum += s->troops;
    }
    if (sum * 9 / 10 <= needed) continue;
    // Each cell of distance weighs as two troops: a need of 20 at 5 cells costs 30. On equal cost
    // the earlier target stays.
    int cost = needed + static_cast<int>(2 * Distance(sources.front()->screen, target.screen) / cell);
    if (!bestTarget || cost < bestCost) {
      bestTarget = &target;
      bestSources = sources;
      bestCost = cost;
    }
  }
  if (!bestTarget) return std::nullopt;
  return Sending{bestSources, bestTarget};
}

void Bot::Drag(const Sending& sending) {
  std::vector<engine::Vec2> sources;
  for (const SeenFort* fort : sending.sources) sources.push_back(fort->screen);
  Drag(sources, sending.target->screen);
}

// The advice names forts by index, so it must be resolved against the same vector it was given.
// The frame count restarts even when there is no advice, so `seconds` spans one look to the next.
std::optional<Bot::Sending> Bot::Expert(const std::vector<SeenFort>& forts) {
  const double seconds = frames_since_look_ * static_cast<double>(engine::kFrameStep);
  frames_since_look_ = 0;
  const std::optional<PlanSend> best = eye_.Advise(scene_, forts, seconds);
  if (!best) return std::nullopt;
  Sending sending{{}, &forts[static_cast<size_t>(best->target)]};
  for (int i : best->sources) sending.sources.push_back(&forts[static_cast<size_t>(i)]);
  return sending;
}

void Bot::Decide() {
  if (ClosePanel()) return;
  if (kind_ == Kind::Idle) return;
  // A sending points into this vector, which must stay unchanged until Drag has copied the screen
  // positions.
  std::vector<SeenFort> forts = Look();
  laser_.Look(scene_, kThinkEvery * engine::kFrameStep);
  std::optional<Sending> sending = kind_ == Kind::Expert ? Expert(forts) : Defend(forts);
  if (!sending && kind_ == Kind::Greedy) sending = Attack(forts);
  if (sending) Drag(*sending);
  // Rebuilt from scratch so that objects no longer seen drop out. A turn spent on a panel or by
  // the idle bot does not get here.
  last_troops_.clear();
  for (const auto& f : forts) last_troops_[f.object] = f.troops;
}

void Bot::BeforeFrame() {
  engine::Input& input = scene_.input();
  ++frames_since_look_;
  if (!gesture_.empty()) {
    PointerStep step = gesture_.front();
    gesture_.pop_front();
    input.SetPointer(step.down, step.at);
    // The wait starts once the last step is fed, so a long drag does not eat into it.
    if (gesture_.empty()) wait_ = kThinkEvery;
    return;
  }
  if (wait_ > 0) {
    // The expert reads the soldiers' ways from where they stood a frame before it looks.
    if (--wait_ == 0 && kind_ == Kind::Expert) eye_.Glance(scene_);
    return;
  }
  // The wait starts at 0, so the first frame decides at once, without a glance. A gesture queued
  // here begins on the next frame.
  Decide();
  if (gesture_.empty()) wait_ = kThinkEvery;
}
