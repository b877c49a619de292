/*
 * Runs reward actions within the call and forwards preload requests to the ads service.
 */
#include "services/ad_function_script.h"

#include "engine/services.h"

void AdFunctionScript::ShowRewardAd(const std::function<void()>& aaction, int adtypenum) {
  // Stored before the action runs, so the action already sees its own number.
  lastadtypenum = adtypenum;
  if (aaction) aaction();
}

void AdFunctionScript::FunctionDispatch(std::string_view request) { engine::Services::Get().ads->Preload(request); }

void AdFunctionScript::LoadNormalFullscreenV() { engine::Services::Get().ads->Preload(kFullscreenVideoRequest); }
