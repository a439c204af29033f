#include "platform/ads/BannerView.h"

#include "platform/ads/AdHost.h"
#include "platform/ads/AdNetwork.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace platform {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
    AdHost::Track(*this);
}

BannerView::~BannerView() {
    Destroy();
    AdHost::Untrack(*this);
}

Vec2 BannerView::CanvasSize(AdSize size) {
    (void)size; // the one size: 320 x 50 device units, three canvas units each on a 1080-unit-wide canvas
    return {960, 150};
}

void BannerView::LoadAd(const AdRequest& request) {
    (void)request; // the simulated network serves every request the same
    if (const auto& fault = AdNetwork().bridgeFault) throw AdBridgeError(*fault);
    if (destroyed_ || loading_) return;
    AdHost& host = AdHost::Get();
    loading_ = true;
    const unsigned long long load = ++load_;
    host.After(AdNetwork().loadDelaySeconds, [this, load] {
        if (!AdHost::Alive(this) || load != load_ || destroyed_) return;
        loading_ = false;
        // A banner that fails to load stays blank, as a real one does; a later load may succeed.
        if (AdNetwork().mode == AdNetworkMode::Online) loaded_ = true;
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
        if (!visible) return;
        AdHost* host = AdHost::Existing();
        if (!host) return;
        strip_ = &host->MakeBannerStrip(size_);
    }
    (void)position_; // always the bottom centre
    if (SceneObject* words = strip_->FindChild("Text"))
        if (auto* text = words->Get<Text>()) text->text = label_;
    strip_->SetActive(visible);
}

} // namespace platform
