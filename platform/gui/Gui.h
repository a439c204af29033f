#pragma once
#include "platform/gui/GuiStyle.h"
#include "platform/input/Input.h"
#include "platform/render/Geometry.h"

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
    // True on the pass in which a press that began inside the button is released inside it.
    bool Button(const Rect& px, const std::string& text, const GuiStyle& style);

    struct DrawnButton {
        std::string caption;
        Rect rect;
    };
    // Buttons drawn in the last completed pass (the automation mode clicks them by caption).
    const std::vector<DrawnButton>& LastPassButtons() const { return lastButtons_; }

    void BeginPass(Renderer* renderer, const std::vector<PointerEvent>& events);
    void EndPass();

private:
    void DrawBackground(const Rect& px, const GuiStyle& style);
    void DrawText(const Rect& px, const std::string& text, const GuiStyle& style);

    Renderer* renderer_ = nullptr;
    std::vector<PointerEvent> events_;
    bool pressActive_ = false;
    Vec2 pressAt_{};
    std::vector<DrawnButton> buttons_;
    std::vector<DrawnButton> lastButtons_;
};

} // namespace platform
