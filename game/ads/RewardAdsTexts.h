#pragma once
// The request and the dialog texts every scene's rewarded-video flow shares, in the current language.

#include "platform/ads/AdRequest.h"

#include <string>

namespace game {

// The request of every rewarded video: content rated for teens.
platform::AdRequest RewardAdsRequest();

std::string RewardAdsInfoTitle();
std::string RewardAdsNoNetworkMessage();
std::string RewardAdsOpeningMessage();
std::string RewardAdsNotFinishedMessage();
// By the service's failure message: "Network Error" asks for a network, anything else to try again.
std::string RewardAdsLoadFailedMessage(const std::string& pServiceMessage);

} // namespace game
