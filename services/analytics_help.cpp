/*
 * Turns moments of the game into analytics events and moves the new player through a funnel of 20
 * steps. A funnel report reads the step from PointData, checks that the moment fits it, stores any
 * new step and sends edition and step as one number. Victories advance even steps and map choices
 * odd ones, so the two alternate until step 20. Events raised before initAnalytics wait in a queue
 * that it sends on.
 */
#include "services/analytics_help.h"

#include <string>

#include "data/player_data.h"
#include "engine/services.h"
#include "engine/settings_file.h"
#include "services/point_data.h"

namespace {

constexpr std::string_view kShippedAppKey = "5fa8e0948653bbc47e079db6";
constexpr std::string_view kFunnelEvent = "3";
constexpr std::string_view kLevelWonEvent = "1";
constexpr std::string_view kRewoundEvent = "rewound";
constexpr int kThisEdition = 4;
constexpr int kLastStep = 20;

bool EvenStepBeforeTheEnd(int step) { return step % 2 == 0 && step >= 2 && step <= kLastStep - 2; }
bool OddStepBeforeTheEnd(int step) { return step % 2 == 1 && step >= 3 && step <= kLastStep - 1; }

}  // namespace

std::string AnalyticsAppKey(const engine::EnvironmentLookup& environment) {
  if (auto key = environment("XUEBA_ANALYTICS_APP_KEY")) return *key;
  if (auto key = engine::ReadSetting(engine::ConfigDir(environment) + "/settings.ini", "analytics_app_key")) return *key;
  return std::string(kShippedAppKey);
}

void AnalyticsHelp::initAnalytics() {
  engine::Analytics& service = *engine::Services::Get().analytics;
  service.Start(AnalyticsAppKey(environment), kChannel);
  started_ = true;
  // Queued reports go out only after Start, and clearing the list keeps a second call from sending
  // them again.
  for (const auto& [id, value] : waiting_) service.Event(id, value);
  waiting_.clear();
}

void AnalyticsHelp::Send(std::string_view id, int value) {
  if (!started_) {
    // The id is copied into an owned string, since the view may not outlive the wait.
    waiting_.emplace_back(id, std::to_string(value));
    return;
  }
  engine::Services::Get().analytics->Event(id, std::to_string(value));
}

void AnalyticsHelp::ReportStartUp() {
  PointData& points = PointData::GetInstance();
  if (PlayerData::GetInstance().getLevelInfo() == 1 && points.GetNewPeoplePoint() == 0) {
    points.SetEditionPoint(kThisEdition);
    points.SetNewPeoplePoint(1);
    // Edition 4, step 1 is sent as 4 * 1000 - 999 = 3001.
    Send(kFunnelEvent, kThisEdition * 1000 - 999);
  }
  // Older editions stored edition and step together as one number (3012: edition 4, step 12).
  const int step = points.GetNewPeoplePoint();
  // Edition 0 with a step marks the combined form: 3012 gives 3012 / 1000 + 1 = 4 and 3012 % 1000
  // = 12. Storing the edition keeps the split from being repeated.
  if (points.GetEditionPoint() == 0 && step > 0) {
    points.SetEditionPoint(step / 1000 + 1);
    points.SetNewPeoplePoint(step % 1000);
  }
}

void AnalyticsHelp::ReportBattleStarted() {
  PointData& points = PointData::GetInstance();
  if (points.GetNewPeoplePoint() != 1) return;
  points.SetNewPeoplePoint(2);
  Send(kFunnelEvent, points.GetEditionPoint() * 1000 - 998);
}

void AnalyticsHelp::ReportCampaignMapChosen() {
  PointData& points = PointData::GetInstance();
  const int step = points.GetNewPeoplePoint();
  if (!OddStepBeforeTheEnd(step)) return;
  points.SetNewPeoplePoint(step + 1);
  // At step 3 of edition 4 this sends 3 + 1 + 4000 - 1000 = 3004.
  Send(kFunnelEvent, step + 1 + points.GetEditionPoint() * 1000 - 1000);
}

void AnalyticsHelp::ReportVictory() {
  PointData& points = PointData::GetInstance();
  const int step = points.GetNewPeoplePoint();
  if (!EvenStepBeforeTheEnd(step)) return;
  points.SetNewPeoplePoint(step + 1);
  Send(kFunnelEvent, step + 1 + points.GetEditionPoint() * 1000 - 1000);
}

void AnalyticsHelp::ReportDefeat() {
  PointData& points = PointData::GetInstance();
  const int step = points.GetNewPeoplePoint();
  if (!EvenStepBeforeTheEnd(step)) return;
  // A defeat leaves the step unchanged. Step 2 of edition 4 sends 4000 + 2 - 899 = 3103, clear of
  // the step codes 3001 to 3020.
  Send(kFunnelEvent, points.GetEditionPoint() * 1000 + step - 899);
}

void AnalyticsHelp::ReportLevelWon(int level) { Send(kLevelWonEvent, level); }

void AnalyticsHelp::ReportBattleRewound(int rewinds) { Send(kRewoundEvent, rewinds); }
