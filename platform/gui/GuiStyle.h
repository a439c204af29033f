#pragma once
#include "platform/render/Color.h"
#include "platform/render/TextAnchor.h"

namespace platform {

// A text style of the immediate-mode GUI pass.
struct GuiStyle {
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor{1, 1, 1, 1};
    Color background{0.25f, 0.25f, 0.25f, 0.85f};
    bool richText = false;
    bool wordWrap = true;
};

} // namespace platform
