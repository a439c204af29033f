#pragma once
// A scroll bar that only shows: its "Handle" child is as tall as the share of the content in view and
// stands where the view is scrolled to, so a list that holds more than it shows says so.

#include "platform/engine/Behaviour.h"

namespace platform {

class ScrollRect;

class ScrollIndicator : public Behaviour {
public:
    ScrollRect* view = nullptr;

    void Start() override { Follow(); }
    void Update() override { Follow(); }
    // Places the handle for the view's content and position now.
    void Follow();
};

// Adds a vertical indicator of `width` canvas units along the right edge of `viewport` (the view's
// clipping area; the indicator is no part of the content, so it stays put); the caller keeps the
// content's rows clear of it.
SceneObject& AddScrollIndicator(SceneObject& viewport, ScrollRect& view, float width);

} // namespace platform
