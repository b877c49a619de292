#pragma once
// The reward gate every "watch a video" button goes through. The reward is granted at
// once, inside the call; the scene number only names the offering.
#include <functional>
#include <string_view>

#include "engine/singleton.h"

class AdFunctionScript : public engine::Singleton<AdFunctionScript> {
 public:
  // Runs aaction before returning; every request is granted.
  void ShowRewardAd(const std::function<void()>& aaction, int adtypenum);
  int lastadtypenum = 0;  // the scene number of the last reward request, 0 before any
  // Fire-and-forget preload requests to the ad-mediation service.
  void FunctionDispatch(std::string_view request);
  void LoadNormalFullscreenV();
};

// The request names the battle controller sends.
inline constexpr std::string_view kRewardVideoRequest = "reward_normal_v";
inline constexpr std::string_view kFullscreenVideoRequest = "normal_fullscreen_v";
