#pragma once
// Inside the advertising service: what one engine's service holds. Not for game code.

#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/engine/Engine.h"

#include <vector>

namespace platform {

class AdHost;
class BannerView;

struct AdService : EngineService {
    explicit AdService(Engine& engine) : video(engine) {}

    AdNetworkSettings settings;
    AdHost* host = nullptr;           // the object kept across loads, made on first use
    std::vector<BannerView*> banners; // every banner alive, whose strips the host draws
    RewardedVideo video;
};

} // namespace platform
