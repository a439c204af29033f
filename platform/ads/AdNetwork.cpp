#include "platform/ads/AdNetwork.h"

#include "platform/ads/AdHost.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/device/Network.h"

namespace platform {

AdNetworkSettings& AdNetwork() {
    static AdNetworkSettings settings;
    return settings;
}

void SetAdNetworkMode(AdNetworkMode mode) {
    AdNetwork().mode = mode;
    SetNetworkReachable(mode != AdNetworkMode::Offline);
}

std::optional<AdNetworkMode> ParseAdNetworkOption(std::string_view text, std::string* failMessage) {
    if (text == "online") return AdNetworkMode::Online;
    if (text == "offline") return AdNetworkMode::Offline;
    if (text == "fail") return AdNetworkMode::Fail;
    constexpr std::string_view failWith = "fail:";
    if (text.substr(0, failWith.size()) == failWith && text.size() > failWith.size()) {
        if (failMessage) *failMessage = std::string(text.substr(failWith.size()));
        return AdNetworkMode::Fail;
    }
    return std::nullopt;
}

void ResetAdService() {
    AdNetwork() = AdNetworkSettings{};
    SetNetworkReachable(true);
    RewardedVideo::Shared().ClearAll();
}

} // namespace platform
