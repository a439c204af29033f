/*
 * Draws immediate-mode boxes, labels and buttons and works out clicks from the frame's pointer
 * events. BeginPass and EndPass bracket a pass; in between, Box and Button record their
 * rectangles, even with a null renderer, and EndPass publishes them as the last pass. TakeInput
 * tests the pointer against those published rectangles and marks what the GUI takes as used. The
 * start of a press is kept across passes, so a click may span several frames.
 */
#include "platform/gui/Gui.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

GuiStyle Gui::DefaultBoxStyle() {
    GuiStyle s;
    s.alignment = TextAnchor::UpperCenter;
    s.background = {0.1f, 0.1f, 0.1f, 0.8f};
    return s;
}

GuiStyle Gui::DefaultButtonStyle() {
    GuiStyle s;
    s.alignment = TextAnchor::MiddleCenter;
    s.background = {0.35f, 0.35f, 0.35f, 0.95f};
    return s;
}

void Gui::TakeInput(std::vector<PointerEvent>& events) {
    for (auto& e : events) {
        if (e.used) continue;
        switch (e.kind) {
        case PointerKind::Down:
            for (const Rect& r : lastAreas_)
                if (r.Contains(e.screen)) capture_ = true;
            e.used = capture_;
            break;
        case PointerKind::Move:
            // Goes by where the press began, not where the pointer is: a drag begun on a box stays
            // with the GUI outside it, and one begun in the scene is not taken when it crosses a
            // box.
            e.used = capture_;
            break;
        case PointerKind::Up:
            e.used = capture_;
            capture_ = false;
            break;
        case PointerKind::Wheel:
            for (const Rect& r : lastAreas_)
                if (r.Contains(e.screen)) e.used = true;
            break;
        }
    }
}

void Gui::BeginPass(Renderer* renderer, const std::vector<PointerEvent>& events) {
    renderer_ = renderer;
    events_ = events;
    buttons_.clear();
    areas_.clear();
    // A tint set during one pass does not carry over into the next.
    backgroundColor = {1, 1, 1, 1};
}

void Gui::EndPass() {
    // A press that found no button this pass still counts as the start of a click on a later one.
    for (const auto& e : events_) {
        if (e.kind == PointerKind::Down) {
            pressActive_ = true;
            pressAt_ = e.screen;
        } else if (e.kind == PointerKind::Up) {
            pressActive_ = false;
        }
    }
    events_.clear();
    // The ring's index was set apart from this pass, which may have drawn fewer buttons, hence the
    // bounds check.
    if (renderer_ && focusRing_ && *focusRing_ < buttons_.size())
        DrawFocusRing(*renderer_, buttons_[*focusRing_].rect, focusUnit_);
    lastButtons_ = buttons_;
    lastAreas_ = areas_;
}

void Gui::DrawBackground(const Rect& px, const GuiStyle& style) {
    if (!renderer_) return;
    Color c{style.background.r * backgroundColor.r, style.background.g * backgroundColor.g,
            style.background.b * backgroundColor.b, style.background.a * backgroundColor.a};
    renderer_->FillRect(px, c);
}

// A darker edge, so that buttons stacked without a gap still read as separate buttons.
void Gui::DrawFrame(const Rect& px, const GuiStyle& style) {
    if (!renderer_) return;
    // Three per cent of the shorter side, but at least one pixel: a height of 100 gives 3, a
    // height of 20 gives 1.
    const float t = std::max(1.0f, std::round(std::min(px.w, px.h) * 0.03f));
    const Color c{style.background.r * backgroundColor.r * 0.55f,
                  style.background.g * backgroundColor.g * 0.55f,
                  style.background.b * backgroundColor.b * 0.55f, 1};
    renderer_->FillRect({px.x, px.y, px.w, t}, c);
    renderer_->FillRect({px.x, px.y + px.h - t, px.w, t}, c);
    renderer_->FillRect({px.x, px.y + t, t, px.h - 2 * t}, c);
    renderer_->FillRect({px.x + px.w - t, px.y + t, t, px.h - 2 * t}, c);
}

void Gui::DrawText(const Rect& px, const std::string& text, const GuiStyle& style) {
    if (!renderer_ || text.empty()) return;
    const float pad = 8;
    renderer_->DrawText({text,
                         {px.x + pad, px.y + pad, px.w - 2 * pad, px.h - 2 * pad},
                         style.fontSize,
                         style.textColor,
                         style.alignment,
                         style.richText,
                         style.wordWrap,
                         {},
                         {}});
}

void Gui::Box(const Rect& px, const std::string& text, const GuiStyle& style) {
    // Only boxes and buttons are recorded; a label lets the pointer through to what lies below.
    areas_.push_back(px);
    DrawBackground(px, style);
    DrawText(px, text, style);
}

void Gui::Label(const Rect& px, const std::string& text, const GuiStyle& style) {
    DrawText(px, text, style);
}

void Gui::DrawFocusRing(Renderer& renderer, const Rect& px, float unit) {
    // A ring of two colours, seen on light and dark themes alike.
    auto ring = [&renderer](const Rect& r, float w, Color c) {
        // The strips lie outside the rectangle, and the horizontal ones are longer by `w` at each
        // end to fill the corners. With a unit of 2, a 100 by 40 button gets a ring out to 104 by
        // 44, then the second out to 106 by 46.
        renderer.FillRect({r.x - w, r.y - w, r.w + 2 * w, w}, c);
        renderer.FillRect({r.x - w, r.y + r.h, r.w + 2 * w, w}, c);
        renderer.FillRect({r.x - w, r.y, w, r.h}, c);
        renderer.FillRect({r.x + r.w, r.y, w, r.h}, c);
    };
    ring(px, unit, {1, 0.78f, 0.1f, 1});
    ring({px.x - unit, px.y - unit, px.w + 2 * unit, px.h + 2 * unit}, unit / 2, {0.1f, 0.1f, 0.15f, 0.9f});
}

bool Gui::Button(const Rect& px, const std::string& text, const GuiStyle& style, bool keyboardDefault) {
    DrawBackground(px, style);
    DrawFrame(px, style);
    DrawText(px, text, style);
    // Recorded before the click test, whose early return would otherwise leave a clicked button
    // out of the list.
    buttons_.push_back({text, px, keyboardDefault});
    areas_.push_back(px);
    // Starts from a press held over from an earlier pass, then replays this pass's events in
    // order, so a press and release within one frame also click. A release outside drops the
    // press.
    bool pressed = pressActive_ && px.Contains(pressAt_);
    for (const auto& e : events_) {
        if (e.kind == PointerKind::Down) {
            pressed = px.Contains(e.screen);
        } else if (e.kind == PointerKind::Up && pressed) {
            if (px.Contains(e.screen)) return true;
            pressed = false;
        }
    }
    return false;
}

} // namespace platform
