/*
 * Gives access to the simulated network's settings, which live in the engine's AdService, and
 * turns a command-line word into a mode.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/ads/AdService.h"

namespace platform {

AdNetworkSettings& AdNetwork(Engine& engine) {
    return engine.Service<AdService>().settings;
}

void SetAdNetworkMode(Engine& engine, AdNetworkMode mode) {
    AdNetwork(engine).mode = mode;
    engine.Device().networkReachable = mode != AdNetworkMode::Offline;
}

std::optional<AdNetworkMode> ParseAdNetworkOption(std::string_view text, std::string* failMessage) {
    if (text == "online") return AdNetworkMode::Online;
    if (text == "offline") return AdNetworkMode::Offline;
    if (text == "fail") return AdNetworkMode::Fail;
    constexpr std::string_view failWith = "fail:";
    // "fail:No fill" yields Fail with the message "No fill"; a bare "fail:" has no text after the
    // colon and is refused. Plain "fail" leaves failMessage as it was.
    if (text.substr(0, failWith.size()) == failWith && text.size() > failWith.size()) {
        if (failMessage) *failMessage = std::string(text.substr(failWith.size()));
        return AdNetworkMode::Fail;
    }
    return std::nullopt;
}

} // namespace platform
