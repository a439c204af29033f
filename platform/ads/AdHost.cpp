/*
 * Builds and owns the scene objects of the advertising service: one host object under the scene
 * root, with the video overlay and the banner strips as its children. Get makes the host on first
 * use and registers it in AdService, where the video and the banners look it up. Their delayed
 * calls and events run through the host's Invoke timers. OnDestroy undoes the registration and
 * tells both to let go of what the host had drawn.
 */
#include "platform/ads/AdHost.h"

#include "platform/ads/AdService.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// With both anchors on one point, size is the real size and position is the pivot's offset from
// that point.
SceneObject& Place(SceneObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    SceneObject& o = parent.AddChild(name);
    o.Rect().anchorMin = o.Rect().anchorMax = anchor;
    o.Rect().pivot = pivot;
    o.SetAnchoredPosition(position);
    o.SetSize(size);
    return o;
}

SceneObject& Stretch(SceneObject& parent, const char* name) {
    SceneObject& o = parent.AddChild(name);
    o.Rect().anchorMin = {0, 0};
    o.Rect().anchorMax = {1, 1};
    // The anchors span the parent, so a zero size means no difference from the parent's size: the
    // child fills it.
    o.SetSize({0, 0});
    return o;
}

Image& Fill(SceneObject& o, Color color, bool catchesPointer = false) {
    auto& image = o.Add<Image>();
    image.color = color;
    image.raycastTarget = catchesPointer;
    return image;
}

Text& Label(SceneObject& o, const std::string& text, int size, Color color, TextAnchor alignment) {
    auto& t = o.Add<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    t.richText = false;
    return t;
}

// The child names matter: RewardedVideo::UpdateOverlay finds Label, Video/Caption, Progress/Bar
// and Countdown by name, and Overlay finds CloseButton.
void BuildOverlay(SceneObject& overlay) {
    // Opaque and catching every press: nothing of the scene can be touched while a video runs.
    Fill(overlay, {0.04f, 0.05f, 0.09f, 1}, true);

    SceneObject& label = Place(overlay, "Label", {0, 1}, {0, 1}, {40, -50}, {330, 72});
    Fill(label, {1, 0.8f, 0.2f, 1});
    Label(label, "Advertisement", 40, {0.1f, 0.08f, 0.02f, 1}, TextAnchor::MiddleCenter);

    // A test card stands in for the video picture.
    SceneObject& video = Place(overlay, "Video", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {1000, 562});
    Fill(video, {0.1f, 0.1f, 0.12f, 1});
    const Color bars[] = {{0.75f, 0.75f, 0.75f, 1}, {0.75f, 0.75f, 0, 1}, {0, 0.75f, 0.75f, 1},
                          {0, 0.75f, 0, 1},         {0.75f, 0, 0.75f, 1}, {0.75f, 0, 0, 1},
                          {0, 0, 0.75f, 1}};
    // Seven bars share the 1000 units, about 142.86 each; the 3 extra units below make neighbours
    // overlap so that no gap shows between them.
    const float barWidth = 1000.0f / 7;
    for (int i = 0; i < 7; ++i) {
        SceneObject& bar =
            Place(video, "Bar", {0, 1}, {0, 1}, {barWidth * static_cast<float>(i), 0}, {barWidth + 3, 420});
        Fill(bar, bars[i]);
    }
    SceneObject& caption = Place(video, "Caption", {0.5f, 0}, {0.5f, 0}, {0, 0}, {1000, 142});
    Label(caption, "Rewarded video", 56, {1, 1, 1, 1}, TextAnchor::MiddleCenter);

    SceneObject& track = Place(overlay, "Progress", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {1000, 18});
    Fill(track, {1, 1, 1, 0.2f});
    // Starts at zero width; the left pivot makes it grow to the right as UpdateOverlay widens it.
    SceneObject& bar = Place(track, "Bar", {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 18});
    Fill(bar, {1, 0.8f, 0.2f, 1});

    SceneObject& countdown = Place(overlay, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {1000, 100});
    Label(countdown, "", 52, {1, 1, 1, 1}, TextAnchor::MiddleCenter);

    SceneObject& close = Place(overlay, "CloseButton", {1, 1}, {1, 1}, {-30, -30}, {130, 130});
    Fill(close, {1, 1, 1, 0.22f}, true);
    close.Add<Button>();
    Label(Stretch(close, "Text"), "X", 64, {1, 1, 1, 1}, TextAnchor::MiddleCenter);

    overlay.SetActive(false);
}

} // namespace

// Null when the service or its host has not been made, or the host was destroyed; creates neither.
AdHost* AdHost::Existing(Engine& engine) {
    const AdService* service = engine.ExistingService<AdService>();
    return service ? service->host : nullptr;
}

AdHost& AdHost::Get(Engine& engine) {
    AdService& service = engine.Service<AdService>();
    if (service.host) return *service.host;
    SceneObject& o = Stretch(engine.SceneRoot(), "AdService");
    service.host = &o.Add<AdHost>();
    engine.DontDestroyOnLoad(o);
    // The taker answers true only while a video is showing; OnDestroy takes it out again with the
    // host.
    engine.GetInput().SetBackKeyTaker([&service] { return service.video.TakeBackKey(); });
    return *service.host;
}

void AdHost::Post(std::function<void()> event) {
    Invoke("AdEvent", 0, std::move(event));
}

void AdHost::After(double seconds, std::function<void()> call) {
    Invoke("AdTimer", seconds, std::move(call));
}

SceneObject& AdHost::Overlay() {
    if (!overlay_) {
        overlay_ = &Stretch(*Owner(), "AdOverlay");
        BuildOverlay(*overlay_);
        // Wired here once, when the overlay is created, so showing it again adds no second
        // handler.
        overlay_->RequireChild<Button>("CloseButton")
            .AddClick([&video = GetEngine().Service<AdService>().video] { video.Close(); });
    }
    return *overlay_;
}

SceneObject& AdHost::MakeBannerStrip(AdSize size) {
    SceneObject& strip =
        Place(*Owner(), "BannerAdView", {0.5f, 0}, {0.5f, 0}, {0, 0}, BannerView::CanvasSize(size));
    // Catches presses, so a touch on the banner does not reach the scene beneath it.
    Fill(strip, {0.96f, 0.96f, 0.94f, 1}, true);
    SceneObject& chip = Place(strip, "Badge", {0, 0.5f}, {0, 0.5f}, {16, 0}, {84, 54});
    Fill(chip, {1, 0.8f, 0.2f, 1});
    Label(chip, "Ad", 34, {0.1f, 0.08f, 0.02f, 1}, TextAnchor::MiddleCenter);
    Label(Stretch(strip, "Text"), "Advertisement", 44, {0.28f, 0.28f, 0.31f, 1}, TextAnchor::MiddleCenter);
    strip.SetActive(false);
    // The overlay stays above every banner.
    if (overlay_) overlay_->SetAsLastSibling();
    return strip;
}

void AdHost::OnDestroy() {
    AdService* service = GetEngine().ExistingService<AdService>();
    if (!service || service->host != this) return;
    service->host = nullptr;
    overlay_ = nullptr;
    GetEngine().GetInput().SetBackKeyTaker({});
    // The overlay and strips are children of this object and go with it, so the video and the
    // banners must drop their state and pointers. A later Get builds a new host, and a banner
    // makes its strip again at its next visible Refresh.
    service->video.Forget();
    for (BannerView* b : service->banners) b->Forget();
}

} // namespace platform
