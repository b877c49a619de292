#include "tools/mapgen/map_generator.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

#include "tools/mapgen/routes.h"

namespace {

// std::mt19937 gives the same sequence everywhere; the standard distributions do not,
// so draws are reduced by hand.
class Draws {
 public:
  explicit Draws(uint32_t seed) : engine_(seed) {}
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<uint32_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  double Unit() { return engine_() / 4294967296.0; }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(static_cast<int>(i))]);
  }

 private:
  std::mt19937 engine_;
};

struct Spot {
  int x, y;
};

int Manhattan(Spot a, Spot b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

struct Band {
  int top, bottom;  // rows, both included
  int left = 0;     // columns, both included; right < 0 means the last column
  int right = -1;
};

class Builder {
 public:
  Builder(const LevelPlan& plan, uint32_t seed) : plan_(plan), grid_(plan.width, plan.height), draws_(seed) {
    grid_.growth = plan.growth;
    grid_.limit = plan.limit;
  }

  // False when the forts of the plan do not fit on the board with their spacing.
  bool Build() {
    if (plan_.fixedForts.empty()) {
      if (!PlaceCampaignForts()) return false;
    } else {
      for (const auto& fort : plan_.fixedForts) AddFort({fort.x, fort.y}, fort.fortType);
    }
    GrowTiles();
    RaiseWalls();
    return AllFortsJoined(grid_);
  }

  const MapGrid& grid() const { return grid_; }

 private:
  void AddFort(Spot spot, int fortType) {
    forts_.push_back(spot);
    grid_.At(spot.x, spot.y) = {CellKind::Fort, fortType, static_cast<int>(forts_.size())};
  }

  // Forts keep two free cells between them so none walls another in. Within that, a spot
  // well away from every fort already placed wins, with a random share so that
  // neighbouring levels differ.
  Spot ChooseSpot(Band band) {
    constexpr double kEnoughDistance = 4;
    Spot best{-1, -1};
    double bestScore = -1;
    for (int y = std::max(0, band.top); y <= std::min(grid_.height - 1, band.bottom); ++y) {
      for (int x = std::max(0, band.left); x <= (band.right < 0 ? grid_.width - 1 : band.right); ++x) {
        if (grid_.At(x, y).kind != CellKind::Empty) continue;
        int nearest = 99;
        for (Spot fort : forts_) nearest = std::min(nearest, Manhattan(fort, {x, y}));
        if (nearest < 3) continue;
        const double score = std::min<double>(nearest, kEnoughDistance) + 2.0 * draws_.Unit();
        if (score > bestScore) bestScore = score, best = {x, y};
      }
    }
    return best;
  }

  // The player at the bottom, away from the side edges, every enemy's first fort on the top two rows, further enemy
  // forts in the upper third, neutral forts in between.
  bool PlaceCampaignForts() {
    const int h = grid_.height;
    const int camps = static_cast<int>(plan_.enemyForts.size());
    const int w = grid_.width;
    bool placed = PlaceFort({h - 2, h - 1, w / 4, w - 1 - w / 4}, kOurFort);
    for (int camp = 0; camp < camps; ++camp) placed = placed && PlaceFort({0, 1}, kEnemy1Fort + camp);
    for (int camp = 0; camp < camps; ++camp)
      for (int extra = 1; extra < plan_.enemyForts[camp]; ++extra)
        placed = placed && PlaceFort({0, h / 3}, kEnemy1Fort + camp);
    for (int n = 0; n < plan_.neutralForts; ++n) placed = placed && PlaceFort({2, h - 3}, kNeutralFort);
    return placed;
  }

  bool PlaceFort(Band band, int fortType) {
    const Spot spot = ChooseSpot(band);
    if (spot.x < 0) return false;
    AddFort(spot, fortType);
    return true;
  }

  // Regions take turns adding one tile next to what they already hold, staying close to
  // their fort, until each has its drawn size or no room is left. The player's home region
  // (the first fort) always asks for the most: it is the one base a player starts from.
  void GrowTiles() {
    const int regions = static_cast<int>(forts_.size());
    std::vector<int> wanted(regions), held(regions, 0);
    for (int r = 0; r < regions; ++r) wanted[r] = draws_.Between(plan_.tilesMin, std::min(plan_.tilesMax, 15));
    if (regions > 0) wanted[0] = std::min(plan_.homeTiles > 0 ? plan_.homeTiles : plan_.tilesMax, 15);
    for (bool grew = true; grew;) {
      grew = false;
      for (int r = 0; r < regions; ++r) {
        if (held[r] >= wanted[r]) continue;
        std::vector<Spot> room = TileRoom(r);
        if (room.empty()) continue;
        const Spot spot = room[draws_.Below(static_cast<int>(room.size()))];
        grid_.At(spot.x, spot.y) = {CellKind::Tile, 0, r + 1};
        ++held[r];
        grew = true;
      }
    }
  }

  std::vector<Spot> TileRoom(int r) {
    const Spot fort = forts_[r];
    std::vector<Spot> room;
    for (int y = 0; y < grid_.height; ++y) {
      for (int x = 0; x < grid_.width; ++x) {
        if (grid_.At(x, y).kind != CellKind::Empty) continue;
        if (std::max(std::abs(x - fort.x), std::abs(y - fort.y)) > 2) continue;
        if (TouchesRegion(x, y, r + 1)) room.push_back({x, y});
      }
    }
    return room;
  }

  bool TouchesRegion(int x, int y, int region) const {
    constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : kSteps) {
      const int nx = x + step[0], ny = y + step[1];
      if (grid_.Inside(nx, ny) && grid_.At(nx, ny).region == region) return true;
    }
    return false;
  }

  bool TouchesFort(int x, int y) const {
    for (Spot fort : forts_)
      if (Manhattan(fort, {x, y}) == 1) return true;
    return false;
  }

  // Walls come in mirrored pairs across the middle column so boards look laid out; a pair
  // that would cut any two forts apart is taken back.
  void RaiseWalls() {
    const int target = static_cast<int>(plan_.wallShare * grid_.width * grid_.height + 0.5);
    std::vector<Spot> candidates;
    for (int y = 0; y < grid_.height; ++y)
      for (int x = 0; x <= (grid_.width - 1) / 2; ++x) candidates.push_back({x, y});
    draws_.Shuffle(candidates);
    int raised = 0;
    for (Spot spot : candidates) {
      if (raised >= target) break;
      const Spot mirror{grid_.width - 1 - spot.x, spot.y};
      std::vector<Spot> pair{spot};
      if (mirror.x != spot.x) pair.push_back(mirror);
      const bool free = std::all_of(pair.begin(), pair.end(), [&](Spot s) {
        return grid_.At(s.x, s.y).kind == CellKind::Empty && !TouchesFort(s.x, s.y);
      });
      if (!free) continue;
      for (Spot s : pair) grid_.At(s.x, s.y).kind = CellKind::Wall;
      if (AllFortsJoined(grid_)) {
        raised += static_cast<int>(pair.size());
      } else {
        for (Spot s : pair) grid_.At(s.x, s.y).kind = CellKind::Empty;
      }
    }
  }

  const LevelPlan& plan_;
  MapGrid grid_;
  Draws draws_;
  std::vector<Spot> forts_;  // index = region - 1
};

}  // namespace

MapGrid GenerateMap(const LevelPlan& plan, uint32_t seed) {
  // Each level gets a stream of its own, so changing one plan leaves the other maps as they
  // are; a draw whose forts do not fit is followed by the next stream of the same level.
  const uint32_t levelSeed = seed ^ (static_cast<uint32_t>(plan.level) * 2654435761u);
  constexpr uint32_t kAttempts = 1000;
  for (uint32_t attempt = 0;; ++attempt) {
    Builder builder(plan, levelSeed + attempt * 40503u);
    // A plan that never fits still yields its last board; the map checks reject it.
    if (builder.Build() || attempt + 1 == kAttempts) return builder.grid();
  }
}

bool WriteLevelMaps(const std::string& folder, int levels, const std::function<LevelPlan(int)>& plan, uint32_t seed) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  for (int level = 1; level <= levels; ++level) {
    std::ofstream out(folder + "/map" + std::to_string(level) + ".csv", std::ios::binary | std::ios::trunc);
    out << ToMapText(GenerateMap(plan(level), seed));
    if (!out) return false;
  }
  return true;
}

bool WriteGeneratedMaps(const std::string& folder, uint32_t seed) {
  for (int level : GeneratedLevels()) {
    std::ofstream out(folder + "/map" + std::to_string(level) + ".csv", std::ios::binary | std::ios::trunc);
    out << ToMapText(GenerateMap(PlanLevel(level), seed));
    if (!out) return false;
  }
  return true;
}
