/*
 * Builds the ad request and looks up the dialog texts that the rewarded-video flow shows, each
 * fetched through the session so that it follows the player's language. Nothing is kept between
 * calls.
 */
#include "game/ads/RewardAdsTexts.h"

#include "game/state/GameSession.h"
#include "game/texts/Texts.h"

namespace game {

platform::AdRequest RewardAdsRequest() {
    return platform::AdRequestBuilder().AddExtra("max_ad_content_rating", "T").Build();
}

std::string RewardAdsInfoTitle(GameSession& session) {
    return Text(session, TextId::InfoSpacedTitle);
}

std::string RewardAdsNoNetworkMessage(GameSession& session) {
    return Text(session, TextId::NoNetworkShowGoogleAds);
}

std::string RewardAdsOpeningMessage(GameSession& session) {
    return Text(session, TextId::OpeningGoogleAds);
}

std::string RewardAdsNotFinishedMessage(GameSession& session) {
    return Text(session, TextId::AdsDoesNotWatchFinish);
}

std::string RewardAdsLoadFailedMessage(GameSession& session, const std::string& pServiceMessage) {
    // The comparison is exact: a message that differs in case or carries extra words gets the
    // general error text.
    if (pServiceMessage == "Network Error") return Text(session, TextId::PleaseOpenMobileNetworkWatch);
    return Text(session, TextId::OpenGoogleAdsErrorPlease);
}

} // namespace game
