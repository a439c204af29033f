#pragma once
// The simulated advertising network behind BannerView and RewardedVideo. Nothing goes over the
// internet: loads finish on the engine's clock, and a shown video is an overlay drawn by the game
// itself. Its behaviour is a setting of each engine (`--ads online|offline|fail` on the command line).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Engine;

enum class AdNetworkMode {
    Online,  // loads succeed after `loadDelaySeconds`
    Offline, // the device reports no reachability; loads fail with "Network Error"
    Fail,    // the network is reachable but every load fails with `failMessage`
};

struct AdNetworkSettings {
    AdNetworkMode mode = AdNetworkMode::Online;
    double loadDelaySeconds = 1.0;
    double videoSeconds = 5.0; // game time a video runs before its reward is earned
    std::string failMessage = "Network Error";
    std::string rewardType = "coins";
    double rewardAmount = 5; // what the service reports; callers decide what a video is worth
    // When set, every call into the service's bridge throws AdBridgeError with this text, the way a
    // broken platform bridge does.
    std::optional<std::string> bridgeFault;
};

// The engine's settings in force; change them at any time (a load already under way keeps its outcome).
AdNetworkSettings& AdNetwork(Engine& engine);
// Sets the mode and the device's reachability with it.
void SetAdNetworkMode(Engine& engine, AdNetworkMode mode);
// "online", "offline" or "fail"; "fail:TEXT" also sets the failure message. None for anything else.
std::optional<AdNetworkMode> ParseAdNetworkOption(std::string_view text, std::string* failMessage = nullptr);

// Errors the service raises; DescribeException (device/Log.h) names their kind for the debug log.
class AdServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class AdBridgeError : public AdServiceError {
public:
    using AdServiceError::AdServiceError;
};

} // namespace platform
