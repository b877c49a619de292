/*
 * Checks that asking for a reward ad runs the callback inside the call, once per request and
 * whatever the scene number, so a caller may use the result on the next line. Preloading is a
 * separate path that only leaves requests with the ad service.
 */
#include <gtest/gtest.h>

#include "engine/services.h"
#include "fresh_state.h"
#include "services/ad_function_script.h"

TEST(RewardGate, EveryRequestGrantsBeforeTheCallReturns) {
  engine::FakeServices fakes;
  FreshProgress progress;
  int grants = 0;
  for (int scene : {1, 2, 4, 5, 16, 3, 0, -1}) {
    const int before = grants;
    AdFunctionScript::GetInstance().ShowRewardAd([&] { ++grants; }, scene);
    EXPECT_EQ(grants, before + 1) << scene;
  }
}

TEST(RewardGate, TappingTwiceGrantsTwiceAndAScreenChangeIsDoneOnReturn) {
  engine::FakeServices fakes;
  FreshProgress progress;
  bool buttonShown = true;
  int coins = 0;
  // Hiding the button does not block a second request: two calls give 2 * 100 = 200 coins.
  auto grant = [&] {
    coins += 100;
    buttonShown = false;
  };
  AdFunctionScript::GetInstance().ShowRewardAd(grant, 11);
  EXPECT_FALSE(buttonShown);
  AdFunctionScript::GetInstance().ShowRewardAd(grant, 11);
  EXPECT_EQ(coins, 200);
}

TEST(RewardGate, AnEmptyCallbackGrantsNothingAndDoesNotFail) {
  engine::FakeServices fakes;
  FreshProgress progress;
  // The callback must be tested before it is run; no ad is requested for it either.
  AdFunctionScript::GetInstance().ShowRewardAd({}, 1);
  EXPECT_TRUE(fakes.ads.requests.empty());
}

TEST(RewardGate, PreloadRequestsReachTheAdServiceOnly) {
  engine::FakeServices fakes;
  FreshProgress progress;
  AdFunctionScript::GetInstance().FunctionDispatch(kRewardVideoRequest);
  AdFunctionScript::GetInstance().LoadNormalFullscreenV();
  EXPECT_EQ(fakes.ads.requests, (std::vector<std::string>{"reward_normal_v", "normal_fullscreen_v"}));
  EXPECT_TRUE(fakes.analytics.events.empty());
}
