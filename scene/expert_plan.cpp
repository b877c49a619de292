/*
 * Chooses the player's next sending by playing the battle forward for a short list of them.
 * PlanNextSend first scores doing nothing, then each sending from PlanCandidates, which groups the
 * player's forts and keeps the targets Estimate rates highest. Every score comes from a new Model
 * that copies the forts' state from the board, so all sendings are compared from the same start.
 * Camp 1 is the player, 0 is neutral and higher numbers are opponents.
 */
#include "scene/expert_plan.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr double kTileReach = 0.8;  // cells from the line within which a tile meets the soldiers
constexpr double kNearGroup = 4;    // cells between own forts that send together
constexpr size_t kSendersLooked = 6;
constexpr double kTroopsToSend = 5;
constexpr double kOpponentTroopsToSend = 10;

double Dist(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The ground tiles lying between `from` and `to` (which is left out), nearest `from` first,
// then `to` itself: the forts a sending's soldiers meet in turn.
std::vector<int> Route(const PlanBoard& board, int from, int to) {
  const engine::Vec2 a = board.forts[size_t(from)].cell, b = board.forts[size_t(to)].cell;
  const engine::Vec2 d = b - a;
  // The lower bound avoids a division by zero when both forts share a cell.
  const double length2 = std::max(1e-6, double(d.x) * d.x + double(d.y) * d.y);
  std::vector<std::pair<double, int>> met;
  for (size_t i = 0; i < board.forts.size(); ++i) {
    if (!board.forts[i].ground || int(i) == to || int(i) == from) continue;
    const engine::Vec2 v = board.forts[i].cell - a;
    // Share of the way at which the tile is closest to the line. From (0,0) to (4,0), a tile at
    // (2,0.5) gives 8 / 16 = 0.5 and lies 0.5 from the line, so it is met; one at (2,1) is not.
    const double t = std::clamp((double(v.x) * d.x + double(v.y) * d.y) / length2, 0.0, 1.0);
    const engine::Vec2 nearest = a + d * float(t);
    if (Dist(board.forts[i].cell, nearest) < kTileReach) met.push_back({t, int(i)});
  }
  std::sort(met.begin(), met.end());
  std::vector<int> route;
  for (const auto& m : met) route.push_back(m.second);
  route.push_back(to);
  return route;
}

// The battle played forward in ticks.
class Model {
 public:
  // Board and settings are kept by reference and must outlive the model. What changes during the
  // run is copied into the vectors, which share the board's fort indices.
  Model(const PlanBoard& board, const PlanSettings& settings) : board_(board), s_(settings) {
    for (const PlanFort& f : board.forts) {
      camp_.push_back(f.camp);
      troops_.push_back(f.troops);
      growth_.push_back(f.growth);
      limit_.push_back(f.limit);
    }
    for (const PlanSoldier& soldier : board.soldiers)
      if (soldier.target >= 0 && size_t(soldier.target) < board.forts.size())
        packets_.push_back({soldier.camp, soldier.troops, soldier.seconds, AddRoute({soldier.target}), 0});
  }

  // Every source gets its own stream and route, because the tiles on the way depend on where it
  // stands.
  void Send(const std::vector<int>& sources, int target) {
    for (int source : sources) streams_.push_back({source, camp_[size_t(source)], AddRoute(Route(board_, source, target))});
  }

  void Run() {
    // Opponents first move after half an interval: with an interval of 4 seconds they move at
    // about 2, 6 and 10.
    double nextOpponents = s_.opponentEvery / 2;
    for (; now_ < s_.horizon; now_ += s_.tick) {
      if (now_ >= nextOpponents) {
        MoveOpponents();
        nextOpponents += s_.opponentEvery;
      }
      // The order matters: troops that leave in this tick no longer defend against its arrivals,
      // and a fort taken in it already grows for its new camp.
      Emit();
      Arrive();
      Grow();
    }
  }

  double Score() const {
    double troops[kPlanCamps] = {}, growth[kPlanCamps] = {};
    for (size_t i = 0; i < camp_.size(); ++i) {
      troops[camp_[i]] += troops_[i];
      growth[camp_[i]] += growth_[i];
    }
    // Troops still walking count in full, otherwise a sending would look like a loss until it
    // arrived.
    for (const Packet& p : packets_) troops[p.camp] += p.troops;
    double score = troops[1] + s_.growthWeight * growth[1];
    for (int c = 2; c < kPlanCamps; ++c) score -= troops[c] + s_.growthWeight * growth[c];
    return score;
  }

 private:
  struct Packet {
    int camp;
    double troops;
    double at;  // battle seconds from the model's start
    int route;
    size_t hop;
  };
  struct Stream {
    int source;
    int camp;
    int route;
  };

  // Packets and streams hold an index, which stays valid when the opponents' moves add routes and
  // the vector reallocates.
  int AddRoute(std::vector<int> route) {
    routes_.push_back(std::move(route));
    return int(routes_.size()) - 1;
  }

  double Walk(int from, int to) const {
    return PlanWalk(board_.forts[size_t(from)].cell, board_.forts[size_t(to)].cell) / s_.soldierSpeed;
  }

  void Emit() {
    for (auto it = streams_.begin(); it != streams_.end();) {
      const size_t source = size_t(it->source);
      // A stream ends when its fort changes hands or has less than one troop left, so the new
      // owner does not carry on the old sending.
      if (camp_[source] != it->camp || troops_[source] < 1) {
        it = streams_.erase(it);
        continue;
      }
      const double leaving = std::min(troops_[source], s_.leavingPerSecond * s_.tick);
      troops_[source] -= leaving;
      const int first = routes_[size_t(it->route)].front();
      packets_.push_back({it->camp, leaving, now_ + Walk(it->source, first), it->route, 0});
      ++it;
    }
  }

  void Arrive() {
    for (size_t i = 0; i < packets_.size();) {
      Packet& p = packets_[i];
      if (p.at > now_) {
        ++i;
        continue;
      }
      const std::vector<int>& route = routes_[size_t(p.route)];
      const size_t fort = size_t(route[p.hop]);
      // The loop index stays put, so a packet can pass several own tiles in one tick if it is due
      // at them. Adding to its planned time, not to now_, keeps tick rounding from piling up. On a
      // tile of another camp the packet fights and ends there; later ones walk on if the tile was
      // won.
      if (p.hop + 1 < route.size() && camp_[fort] == p.camp) {
        // An own tile on the way: the soldiers walk on.
        p.at += Walk(route[p.hop], route[p.hop + 1]);
        ++p.hop;
        continue;
      }
      Clash(fort, p.camp, p.troops);
      // The last packet fills the gap, so i is not advanced and that packet is checked next.
      packets_[i] = packets_.back();
      packets_.pop_back();
    }
  }

  void Clash(size_t fort, int camp, double troops) {
    if (camp_[fort] == camp) {
      troops_[fort] += troops;
      return;
    }
    troops_[fort] -= troops;
    // A fort brought to exactly 0 keeps its camp. With 4 troops against 6 it reaches -2, so the
    // attacker holds it with 2. Its growth becomes the new camp's average, halved on ground tiles,
    // and the old limit no longer applies.
    if (troops_[fort] < 0) {
      troops_[fort] = -troops_[fort];
      camp_[fort] = camp;
      growth_[fort] = board_.campGrowth[camp] * (board_.forts[fort].ground ? 0.5 : 1);
      limit_[fort] = 1e9;
    }
  }

  void Grow() {
    // Neutral forts do not grow. At limit 20, a fort of 19 gaining 1.5 stops at 20, while one
    // reinforced to 25 keeps its 25.
    for (size_t i = 0; i < camp_.size(); ++i)
      if (camp_[i] != 0 && troops_[i] < limit_[i]) troops_[i] = std::min(limit_[i], troops_[i] + growth_[i] * s_.tick);
  }

  bool Streaming(int fort) const {
    return std::any_of(streams_.begin(), streams_.end(), [fort](const Stream& st) { return st.source == fort; });
  }

  // Each opponent's strongest fort takes the cheapest fort of another camp it can beat.
  void MoveOpponents() {
    for (int camp = 2; camp < kPlanCamps; ++camp) {
      int strongest = -1;
      for (size_t i = 0; i < camp_.size(); ++i)
        if (camp_[i] == camp && !board_.forts[i].ground && troops_[i] >= kOpponentTroopsToSend &&
            (strongest < 0 || troops_[i] > troops_[size_t(strongest)]))
          strongest = int(i);
      // A camp whose strongest fort is already sending passes this turn; its second strongest is
      // not tried.
      if (strongest < 0 || Streaming(strongest)) continue;
      int best = -1;
      double bestCost = 0;
      for (size_t i = 0; i < camp_.size(); ++i) {
        if (camp_[i] == camp || board_.forts[i].ground) continue;
        const double walk = Walk(strongest, int(i));
        // A target of 12 troops, growing 1 a second and 5 seconds away, needs 12 + 5 + 3 = 20. A
        // fort of 22 offers 19.8 and is refused, one of 23 offers 20.7 and may attack.
        const double need = troops_[i] + (camp_[i] != 0 ? growth_[i] * walk : 0) + 3;
        if (troops_[size_t(strongest)] * 0.9 <= need) continue;
        // Walk gives seconds, so multiplying by the speed turns it back into cells: each cell of
        // distance costs as much as two troops.
        const double cost = need + 2 * walk * s_.soldierSpeed;
        if (best < 0 || cost < bestCost) {
          best = int(i);
          bestCost = cost;
        }
      }
      if (best >= 0) streams_.push_back({strongest, camp, AddRoute(Route(board_, strongest, best))});
    }
  }

  const PlanBoard& board_;
  const PlanSettings& s_;
  std::vector<int> camp_;
  std::vector<double> troops_, growth_, limit_;
  std::vector<std::vector<int>> routes_;
  std::vector<Packet> packets_;
  std::vector<Stream> streams_;
  double now_ = 0;
};

// Troops of the opponents' soldiers already heading for `fort`.
double Threat(const PlanBoard& board, int fort) {
  double troops = 0;
  for (const PlanSoldier& s : board.soldiers)
    if (s.target == fort && s.camp != board.forts[size_t(fort)].camp) troops += s.troops;
  return troops;
}

// A first estimate of a sending's worth, without looking ahead; none when the troops
// sent would not take (or save) the target, or it lies more than `reach` cells away.
std::optional<double> Estimate(const PlanBoard& board, const std::vector<int>& sources, int target, double reach,
                               const PlanSettings& s) {
  const PlanFort& to = board.forts[size_t(target)];
  double sent = 0;
  for (int i : sources) sent += board.forts[size_t(i)].troops;
  // Distance and route are taken from the first source alone, which in the groups of
  // PlanCandidates is the strongest.
  const double walk = PlanWalk(board.forts[size_t(sources.front())].cell, to.cell);
  if (walk > reach) return std::nullopt;
  // Walking time plus half the time the troops need to leave, as an average arrival. At 3 cells
  // and 10 troops a second, 20 troops over 6 cells give 2 + 1 = 3 seconds.
  const double seconds = walk / s.soldierSpeed + sent / s.leavingPerSecond / 2;
  if (to.camp == 1) {
    // What the attackers would have left after the fort's troops and growth. With 15 coming, 6
    // inside and growth 1 over 3 seconds, 6 remain and help is worth sending; at 0 or less it is
    // not.
    const double threat = Threat(board, target) - to.troops - to.growth * seconds;
    if (threat <= 0) return std::nullopt;
    return s.growthWeight * to.growth + std::min(threat, sent) - walk;
  }
  double need = to.troops + (to.camp != 0 ? to.growth * seconds : 0) + Threat(board, target) / 2;
  for (int hop : Route(board, sources.front(), target))
    if (hop != target && board.forts[size_t(hop)].camp != 1) need += board.forts[size_t(hop)].troops;
  // With a need of 8, sending 10 is refused, as 9 is not above 9, and 11 passes with 9.9.
  if (sent * 0.9 <= need + 1) return std::nullopt;
  // Taking an opponent's fort counts twice, for the growth won and the growth the opponent loses;
  // a neutral one brings only the first.
  const double gained = s.growthWeight * (board.campGrowth[1] + (to.camp != 0 ? to.growth : 0));
  return gained + (to.camp != 0 ? to.troops : 0) - need - walk;
}

}  // namespace

// Counts steps along the two axes, so (0,0) to (3,4) is 7 cells and not 5.
double PlanWalk(engine::Vec2 a, engine::Vec2 b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }

double PlanScore(const PlanBoard& board, const std::optional<PlanSend>& send, const PlanSettings& settings) {
  Model model(board, settings);
  if (send) model.Send(send->sources, send->target);
  model.Run();
  return model.Score();
}

std::vector<PlanSend> PlanCandidates(const PlanBoard& board, const PlanSettings& settings) {
  std::vector<int> own;
  for (size_t i = 0; i < board.forts.size(); ++i)
    if (board.forts[i].camp == 1 && !board.forts[i].ground && board.forts[i].troops >= kTroopsToSend)
      own.push_back(int(i));
  // Strongest first, with equal forts left in board order, so the same board gives the same
  // choice.
  std::stable_sort(own.begin(), own.end(),
                   [&](int a, int b) { return board.forts[size_t(a)].troops > board.forts[size_t(b)].troops; });
  if (own.size() > kSendersLooked) own.resize(kSendersLooked);

  std::vector<std::vector<int>> groups;
  // Groups are compared element by element. That finds repeats because they are all built in the
  // order of own.
  auto addGroup = [&groups](std::vector<int> g) {
    if (std::find(groups.begin(), groups.end(), g) == groups.end()) groups.push_back(std::move(g));
  };
  for (int fort : own) addGroup({fort});
  // With own forts 4, 1 and 7 this adds {4, 1} and {4, 1, 7}.
  for (size_t n = 2; n <= std::min<size_t>(3, own.size()); ++n) addGroup({own.begin(), own.begin() + std::ptrdiff_t(n)});
  for (int fort : own) {
    std::vector<int> near;
    for (int other : own)
      if (PlanWalk(board.forts[size_t(fort)].cell, board.forts[size_t(other)].cell) <= kNearGroup) near.push_back(other);
    if (near.size() > 1) addGroup(near);
  }

  std::vector<std::tuple<double, size_t, PlanSend>> rated;
  for (const std::vector<int>& group : groups) {
    // The model knows nothing of the routes' turns nor of the fights far away: a sending
    // goes only as far as the nearest fort of another camp, or a cell further.
    const engine::Vec2 from = board.forts[size_t(group.front())].cell;
    // If every fort is the player's, this stays at 1e9 and distance rules out no target.
    double nearest = 1e9;
    for (const PlanFort& f : board.forts)
      if (f.camp != 1) nearest = std::min(nearest, PlanWalk(from, f.cell));
    for (size_t target = 0; target < board.forts.size(); ++target) {
      if (std::find(group.begin(), group.end(), int(target)) != group.end()) continue;
      // The worth is negated so that an ascending sort puts the best first. The running number
      // settles ties and spares comparing the sendings themselves.
      if (auto worth = Estimate(board, group, int(target), nearest + settings.frontier, settings))
        rated.push_back({-*worth, rated.size(), PlanSend{group, int(target)}});
    }
  }
  std::sort(rated.begin(), rated.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  std::vector<PlanSend> candidates;
  for (const auto& r : rated) {
    if (candidates.size() == settings.candidates) break;
    candidates.push_back(std::get<2>(r));
  }
  return candidates;
}

std::optional<PlanSend> PlanNextSend(const PlanBoard& board, const PlanSettings& settings) {
  // A sending has to beat doing nothing by more than the margin. With an idle score of 40 and a
  // margin of 2, scores of 41, 45 and 45 choose the second, as a later equal does not replace it.
  // If none passes, the answer is empty.
  double best = PlanScore(board, std::nullopt, settings) + settings.better;
  std::optional<PlanSend> chosen;
  for (const PlanSend& send : PlanCandidates(board, settings)) {
    const double score = PlanScore(board, send, settings);
    if (score > best) {
      best = score;
      chosen = send;
    }
  }
  return chosen;
}
