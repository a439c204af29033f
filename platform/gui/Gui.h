#pragma once
#include "platform/gui/GuiStyle.h"
#include "platform/input/Input.h"
#include "platform/render/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class Renderer;

// The immediate-mode GUI pass: drawn anew on every pass, in screen pixels (y down), above the scene.
class Gui {
public:
    static GuiStyle DefaultBoxStyle();
    static GuiStyle DefaultButtonStyle();

    // Tint of box and button backgrounds, like a GUI background colour.
    Color backgroundColor{1, 1, 1, 1};

    void Box(const Rect& px, const std::string& text, const GuiStyle& style);
    void Label(const Rect& px, const std::string& text, const GuiStyle& style);
    // True on the pass in which a press that began inside the button is released inside it. The
    // keyboard's Enter clicks the default button of a pass while no button has the focus (a dialog's
    // OK / Yes / Close).
    bool Button(const Rect& px, const std::string& text, const GuiStyle& style, bool keyboardDefault = false);

    struct DrawnButton {
        std::string caption;
        Rect rect;
        bool keyboardDefault = false;
    };
    // Buttons drawn in the last completed pass (the automation mode clicks them by caption).
    const std::vector<DrawnButton>& LastPassButtons() const { return lastButtons_; }

    // Runs before the scene sees the frame's input: a pointer going down on a box or button of the last
    // pass, and its moves and release, are marked used, so the scene object below never fires with it.
    void TakeInput(std::vector<PointerEvent>& events);
    // Whether a box or button of the last pass lies at this screen point.
    bool Covers(Vec2 screen) const {
        for (const Rect& r : lastAreas_)
            if (r.Contains(screen)) return true;
        return false;
    }
    // Whether a press that a GUI box or button took is still held.
    bool HoldsPointer() const { return capture_; }

    // Keyboard play: the button (by its place in the pass's drawing order) that is drawn with the focus
    // ring, on top of everything the pass drew; none: no ring. `unit` is the ring's width in pixels.
    void SetFocusRing(std::optional<size_t> button, float unit) {
        focusRing_ = button;
        focusUnit_ = unit;
    }
    // The focus ring's two frames around a rectangle (pixels): the scene's focus is drawn the same way.
    static void DrawFocusRing(Renderer& renderer, const Rect& px, float unit);
    void BeginPass(Renderer* renderer, const std::vector<PointerEvent>& events);
    void EndPass();

private:
    void DrawBackground(const Rect& px, const GuiStyle& style);
    void DrawFrame(const Rect& px, const GuiStyle& style);
    void DrawText(const Rect& px, const std::string& text, const GuiStyle& style);

    Renderer* renderer_ = nullptr;
    std::vector<PointerEvent> events_;
    bool pressActive_ = false;
    Vec2 pressAt_{};
    std::vector<DrawnButton> buttons_;
    std::vector<DrawnButton> lastButtons_;
    std::vector<Rect> areas_;     // boxes and buttons of the pass being drawn
    std::vector<Rect> lastAreas_; // ... of the last completed pass: what catches the pointer now
    bool capture_ = false;
    std::optional<size_t> focusRing_;
    float focusUnit_ = 2;
};

} // namespace platform
