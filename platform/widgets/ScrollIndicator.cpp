/*
 * Sizes and places a handle inside its track through anchors alone, so the bar needs no event from
 * the view it shows. AddScrollIndicator builds the track and its "Handle" child, then attaches the
 * component, whose Follow reads the view again on each update.
 */
#include "platform/widgets/ScrollIndicator.h"

#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace platform {

void ScrollIndicator::Follow() {
    SceneObject* handle = Owner() ? Owner()->FindChild("Handle") : nullptr;
    if (!view || !handle) return;
    SceneObject* content = view->Content();
    const float shown = view->Viewport()->CanvasRect().h;
    const float total = content ? content->CanvasRect().h : 0;
    // The floor of 0.08 keeps the handle visible beside very long content, and content that fits
    // gives a full-height handle. With 300 shown of 1200, share is 0.25.
    const float share = total > shown && total > 0 ? std::clamp(shown / total, 0.08f, 1.0f) : 1.0f;
    // Normalised 1 is the top of the content, 0 its end.
    const float fromTop = 1 - std::clamp(view->NormalizedPosition().y, 0.0f, 1.0f);
    // At share 0.25 and scrolled halfway, top is 1 - 0.5 * 0.75 = 0.625, so the handle spans 0.375
    // to 0.625.
    const float top = 1 - fromTop * (1 - share);
    handle->Rect().anchorMin = {0, top - share};
    handle->Rect().anchorMax = {1, top};
}

SceneObject& AddScrollIndicator(SceneObject& viewport, ScrollRect& view, float width) {
    SceneObject& track = viewport.AddChild("Scrollbar");
    track.Rect().anchorMin = {1, 0};
    track.Rect().anchorMax = {1, 1};
    track.Rect().pivot = {1, 0.5f};
    track.Rect().anchoredPosition = {0, 0};
    track.Rect().sizeDelta = {width, 0};
    auto& groove = track.Add<Image>();
    groove.color = {0.10f, 0.12f, 0.22f, 0.12f};
    groove.raycastTarget = false;
    SceneObject& handle = track.AddChild("Handle");
    handle.Rect().sizeDelta = {0, 0};
    auto& thumb = handle.Add<Image>();
    thumb.color = {0.25f, 0.45f, 0.85f, 1};
    thumb.raycastTarget = false;
    track.Add<ScrollIndicator>().view = &view;
    return track;
}

} // namespace platform
