#pragma once
// Inside the advertising service: the object kept across scene loads that owns the service's timers
// and draws its banner strip and video overlay. Not for game code.

#include "platform/ads/BannerView.h"
#include "platform/engine/Behaviour.h"

#include <functional>

namespace platform {

class AdHost : public Behaviour {
public:
    // The host of the engine, made on first use.
    static AdHost& Get(Engine& engine);
    static AdHost* Existing(Engine& engine);

    // Runs `event` between frames, after what was posted before it.
    void Post(std::function<void()> event);
    void After(double seconds, std::function<void()> call);

    // The full-screen video overlay, built on first use (hidden).
    SceneObject& Overlay();
    // A banner's strip, built hidden.
    SceneObject& MakeBannerStrip(AdSize size);

    void OnDestroy() override;

private:
    SceneObject* overlay_ = nullptr;
};

} // namespace platform
