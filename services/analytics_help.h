#pragma once
// Starts the analytics service and reports the progress events: the new player's
// funnel (event "3") and every campaign level won (event "1").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/paths.h"
#include "engine/singleton.h"

// The app key of the analytics service: $XUEBA_ANALYTICS_APP_KEY, else the key
// "analytics_app_key" of settings.ini in the config folder, else the shipped key.
std::string AnalyticsAppKey(const engine::EnvironmentLookup& environment);

class AnalyticsHelp : public engine::Singleton<AnalyticsHelp> {
 public:
  static constexpr std::string_view kChannel = "TapTap";

  // Where the app key is configured; tests give their own environment.
  engine::EnvironmentLookup environment = engine::ProcessEnvironment();

  void initAnalytics();

  // The funnel's moments. Each reads the stored step afresh and moves it at most once.
  void ReportStartUp();         // program start, after initAnalytics
  void ReportBattleStarted();   // a board is ready and the opponents start
  void ReportCampaignMapChosen();
  void ReportVictory();
  void ReportDefeat();
  // A campaign level was won.
  void ReportLevelWon(int level);
  void ReportBattleRewound(int rewinds);  // the player took the battle back (the nth time)

 private:
  void Send(std::string_view id, int value);
  bool started_ = false;
  // Reports made before initAnalytics (a map chosen while the game starts up) wait for
  // the service, in the order they were made.
  std::vector<std::pair<std::string, std::string>> waiting_;
};
