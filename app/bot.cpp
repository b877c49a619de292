#include "app/bot.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/visual.h"

namespace {
constexpr int kThinkEvery = 30;   // frames between decisions
constexpr int kHoldFrames = 2;    // frames the pointer rests on each fort of a drag

int LabelTroops(const engine::GameObject& fort) {
  for (auto* child : fort.children())
    if (auto* label = child->GetComponent<engine::Label>()) {
      int troops = Bot::ReadTroops(label->text);
      if (troops >= 0) return troops;
    }
  return -1;
}

void CollectForts(const engine::GameObject& object, std::vector<const engine::GameObject*>& out) {
  for (auto* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    if (child->name() == "Fort")
      out.push_back(child);
    else
      CollectForts(*child, out);
  }
}

bool IsCloseButton(const engine::GameObject& o) {
  const std::string& n = o.name();
  return n.find("Close") != std::string::npos || n.find("close") != std::string::npos ||
         n.find("关闭") != std::string::npos;
}

const engine::GameObject* FindCloseButton(const engine::GameObject& object) {
  for (auto* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    if (auto* button = child->GetComponent<engine::Button>())
      if (button->interactable && IsCloseButton(*child)) return child;
    if (auto* found = FindCloseButton(*child)) return found;
  }
  return nullptr;
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

int Bot::ReadTroops(const std::string& label) {
  if (label.empty()) return -1;
  int value = 0;
  size_t i = 0;
  for (; i < label.size() && label[i] >= '0' && label[i] <= '9'; ++i) value = value * 10 + (label[i] - '0');
  if (i == 0) return -1;
  if (i == label.size()) return value;
  if (i + 1 == label.size() && label[i] == 'K') return value * 1000;
  return -1;
}

std::vector<Bot::SeenFort> Bot::Look() const {
  std::vector<SeenFort> seen;
  const engine::Camera* camera = scene_.mainCamera();
  if (!camera) return seen;
  std::vector<const engine::GameObject*> forts;
  CollectForts(scene_.root(), forts);
  for (const auto* fort : forts) {
    int troops = LabelTroops(*fort);
    if (troops < 0) continue;
    engine::Vec3 p = camera->WorldToScreenPoint(fort->position());
    seen.push_back({const_cast<engine::GameObject*>(fort), fort->tag(), troops, {p.x, p.y}});
  }
  return seen;
}

void Bot::Drag(const std::vector<engine::Vec2>& sources, engine::Vec2 target) {
  for (auto at : sources) {
    for (int i = 0; i < kHoldFrames; ++i) gesture_.push_back({true, at});
  }
  for (int i = 0; i < kHoldFrames; ++i) gesture_.push_back({true, target});
  gesture_.push_back({false, target});
}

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

bool Bot::Defend(const std::vector<SeenFort>& forts) {
  for (const auto& fort : forts) {
    if (fort.camp != "Our") continue;
    auto before = last_troops_.find(fort.object);
    bool wornDown = before != last_troops_.end() && fort.troops + 5 < before->second && fort.troops < 20;
    if (!wornDown) continue;
    const SeenFort* helper = nullptr;
    for (const auto& other : forts)
      if (other.camp == "Our" && other.object != fort.object && other.troops > 25 &&
          (!helper || Distance(other.screen, fort.screen) < Distance(helper->screen, fort.screen)))
        helper = &other;
    if (helper) {
      Drag({helper->screen}, fort.screen);
      return true;
    }
  }
  return false;
}

bool Bot::Attack(const std::vector<SeenFort>& forts) {
  std::vector<const SeenFort*> own;
  for (const auto& f : forts)
    if (f.camp == "Our" && f.troops >= 10) own.push_back(&f);
  std::sort(own.begin(), own.end(), [](const SeenFort* a, const SeenFort* b) { return a->troops > b->troops; });
  const SeenFort* bestTarget = nullptr;
  std::vector<engine::Vec2> bestSources;
  int bestCost = 0;
  for (const auto& target : forts) {
    if (target.camp == "Our") continue;
    // Enemy forts grow while the soldiers walk, neutral ones barely.
    int needed = target.troops + (target.camp == "Fort" ? 3 : 10);
    std::vector<engine::Vec2> sources;
    int sum = 0;
    for (const auto* s : own) {
      if (sum * 9 / 10 > needed || sources.size() == 3) break;
      sources.push_back(s->screen);
      sum += s->troops;
    }
    if (sum * 9 / 10 <= needed) continue;
    int cost = needed + static_cast<int>(Distance(sources.front(), target.screen) / 40);
    if (!bestTarget || cost < bestCost) {
      bestTarget = &target;
      bestSources = sources;
      bestCost = cost;
    }
  }
  if (!bestTarget) return false;
  Drag(bestSources, bestTarget->screen);
  return true;
}

void Bot::Decide() {
  if (ClosePanel()) return;
  if (kind_ != Kind::Greedy) return;
  std::vector<SeenFort> forts = Look();
  if (!Defend(forts)) Attack(forts);
  last_troops_.clear();
  for (const auto& f : forts) last_troops_[f.object] = f.troops;
}

void Bot::BeforeFrame() {
  engine::Input& input = scene_.input();
  if (!gesture_.empty()) {
    PointerStep step = gesture_.front();
    gesture_.pop_front();
    input.SetPointer(step.down, step.at);
    if (gesture_.empty()) wait_ = kThinkEvery;
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Decide();
  if (gesture_.empty()) wait_ = kThinkEvery;
}
