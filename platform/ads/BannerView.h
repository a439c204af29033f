#pragma once
// A banner advertisement: a strip of the standard banner size at the bottom of the canvas, drawn over
// the scene and kept across scene loads ("BannerAdView"). Create it once, load it with a request, then
// Show and Hide it per scene; Destroy removes it for good (the object may still be held, and does
// nothing). A banner shows its "Advertisement" strip only once a load has succeeded.

#include "platform/ads/AdRequest.h"
#include "platform/render/Geometry.h"

#include <string>

namespace platform {

class Engine;
class SceneObject;

enum class AdSize { Banner }; // 320 x 50 device units
enum class AdPosition { Bottom };

class BannerView {
public:
    // The banner of `engine`, which it must not outlive.
    BannerView(Engine& engine, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // May throw AdServiceError (a broken bridge).
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    // The words on the strip, in the player's language (the ad network says "Advertisement").
    void SetLabel(std::string label);

    const std::string& AdUnitId() const { return adUnitId_; }
    bool IsLoaded() const { return loaded_; }
    bool IsShown() const { return shown_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    // The strip's size on the 1080-unit-wide canvas.
    static Vec2 CanvasSize(AdSize size);

private:
    friend class AdHost;
    void Refresh(); // brings the strip in line with the flags
    void Forget() { strip_ = nullptr; }

    Engine& engine_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool loading_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
    unsigned long long load_ = 0;
    std::string label_ = "Advertisement";
    SceneObject* strip_ = nullptr; // owned by the engine's objects kept across loads
};

} // namespace platform
