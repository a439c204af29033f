/*
 * Keeps what the caller asked for and how the load went as flags, and lets Refresh derive the
 * strip's visibility from them. Show, Hide, SetLabel and the end of a load each update their part
 * and then call Refresh, so Show may come before the load has finished. The strip itself belongs
 * to the AdHost and is made when the banner first becomes visible.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdHost.h"
#include "platform/ads/AdService.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
bool Alive(Engine& engine, const BannerView* banner) {
    const auto& banners = engine.Service<AdService>().banners;
    return std::find(banners.begin(), banners.end(), banner) != banners.end();
}
} // namespace

BannerView::BannerView(Engine& engine, std::string adUnitId, AdSize size, AdPosition position)
    : engine_(engine), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
    engine_.Service<AdService>().banners.push_back(this);
}

BannerView::~BannerView() {
    Destroy();
    // Leaves the service's list, or AdHost::OnDestroy would call Forget on a banner that is gone.
    auto& banners = engine_.Service<AdService>().banners;
    banners.erase(std::remove(banners.begin(), banners.end(), this), banners.end());
}

Vec2 BannerView::CanvasSize(AdSize size) {
    (void)size; // the one size: 320 x 50 device units, three canvas units each on a 1080-unit-wide canvas
    return {960, 150};
}

void BannerView::LoadAd(const AdRequest& request) {
    (void)request; // the simulated network serves every request the same
    if (const auto& fault = AdNetwork(engine_).bridgeFault) throw AdBridgeError(*fault);
    if (destroyed_ || loading_) return;
    AdHost& host = AdHost::Get(engine_);
    loading_ = true;
    // Numbers this load; Destroy moves load_ on, so a timer that ends later no longer matches.
    const unsigned long long load = ++load_;
    host.After(AdNetwork(engine_).loadDelaySeconds, [this, load] {
        if (!Alive(engine_, this) || load != load_ || destroyed_) return;
        // The mode is read when the delay ends, not when LoadAd was called. A failed reload leaves
        // an earlier success standing.
        loading_ = false;
        // A banner that fails to load stays blank, as a real one does; a later load may succeed.
        if (AdNetwork(engine_).mode == AdNetworkMode::Online) loaded_ = true;
        Refresh();
    });
}

void BannerView::Show() {
    shown_ = true;
    Refresh();
}

void BannerView::Hide() {
    shown_ = false;
    Refresh();
}

void BannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    shown_ = false;
    ++load_;
    if (strip_ && strip_->Parent()) strip_->Parent()->DestroyChild(*strip_);
    strip_ = nullptr;
}

void BannerView::SetLabel(std::string label) {
    label_ = std::move(label);
    Refresh();
}

void BannerView::Refresh() {
    const bool visible = shown_ && loaded_ && !destroyed_;
    if (!strip_) {
        // A hidden banner without a strip needs none yet; the label waits in label_ until one is
        // built.
        if (!visible) return;
        AdHost* host = AdHost::Existing(engine_);
        if (!host) return;
        strip_ = &host->MakeBannerStrip(size_);
    }
    (void)position_; // always the bottom centre
    if (SceneObject* words = strip_->FindChild("Text"))
        if (auto* text = words->Get<Text>()) text->text = label_;
    strip_->SetActive(visible);
}

} // namespace platform
