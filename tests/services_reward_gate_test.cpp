#include <gtest/gtest.h>

#include "engine/services.h"
#include "engine/singleton.h"
#include "services/ad_function_script.h"

TEST(RewardGate, EveryRequestGrantsBeforeTheCallReturns) {
  engine::FakeServices fakes;
  int grants = 0;
  for (int scene : {1, 2, 4, 5, 16, 3, 0, -1}) {
    const int before = grants;
    AdFunctionScript::Instance().ShowRewardAd([&] { ++grants; }, scene);
    EXPECT_EQ(grants, before + 1) << scene;
  }
}

TEST(RewardGate, TappingTwiceGrantsTwiceAndAScreenChangeIsDoneOnReturn) {
  engine::FakeServices fakes;
  bool buttonShown = true;
  int coins = 0;
  auto grant = [&] {
    coins += 100;
    buttonShown = false;
  };
  AdFunctionScript::Instance().ShowRewardAd(grant, 11);
  EXPECT_FALSE(buttonShown);
  AdFunctionScript::Instance().ShowRewardAd(grant, 11);
  EXPECT_EQ(coins, 200);
}

TEST(RewardGate, AnEmptyCallbackGrantsNothingAndDoesNotFail) {
  engine::FakeServices fakes;
  AdFunctionScript::Instance().ShowRewardAd({}, 1);
  EXPECT_TRUE(fakes.ads.requests.empty());
}

TEST(RewardGate, PreloadRequestsReachTheAdServiceOnly) {
  engine::FakeServices fakes;
  AdFunctionScript::Instance().FunctionDispatch(kRewardVideoRequest);
  AdFunctionScript::Instance().LoadNormalFullscreenV();
  EXPECT_EQ(fakes.ads.requests, (std::vector<std::string>{"reward_normal_v", "normal_fullscreen_v"}));
  EXPECT_TRUE(fakes.analytics.events.empty());
}
