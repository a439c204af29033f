#pragma once
// The request and the dialog texts every scene's rewarded-video flow shares, in the current language.

#include "platform/ads/AdRequest.h"

#include <string>

namespace game {

class GameSession;

// The request of every rewarded video: content rated for teens.
platform::AdRequest RewardAdsRequest();

std::string RewardAdsInfoTitle(GameSession& session);
std::string RewardAdsNoNetworkMessage(GameSession& session);
std::string RewardAdsOpeningMessage(GameSession& session);
std::string RewardAdsNotFinishedMessage(GameSession& session);
// By the service's failure message: "Network Error" asks for a network, anything else to try again.
std::string RewardAdsLoadFailedMessage(GameSession& session, const std::string& pServiceMessage);

} // namespace game
