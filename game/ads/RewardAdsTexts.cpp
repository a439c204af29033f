#include "game/ads/RewardAdsTexts.h"

#include "game/state/CommonLib.h"
#include "game/texts/Texts.h"

namespace game {

platform::AdRequest RewardAdsRequest() {
    return platform::AdRequestBuilder().AddExtra("max_ad_content_rating", "T").Build();
}

std::string RewardAdsInfoTitle() {
    return Text(TextId::InfoSpacedTitle);
}

std::string RewardAdsNoNetworkMessage() {
    return Text(TextId::NoNetworkShowGoogleAds);
}

std::string RewardAdsOpeningMessage() {
    return Text(TextId::OpeningGoogleAds);
}

std::string RewardAdsNotFinishedMessage() {
    return Text(TextId::AdsDoesNotWatchFinish);
}

std::string RewardAdsLoadFailedMessage(const std::string& pServiceMessage) {
    if (pServiceMessage == "Network Error") return Text(TextId::PleaseOpenMobileNetworkWatch);
    return Text(TextId::OpenGoogleAdsErrorPlease);
}

} // namespace game
