#pragma once
// Keyboard use of a scene's controls: Tab and the arrow keys move a highlighted focus among them,
// Enter or Space presses the focused one (opens a drop-down list, flips a toggle, clicks a button).
// While a list is open the arrows move its row and Enter chooses it.

#include "platform/render/Color.h"

#include <vector>

namespace platform {

class Engine;
class SceneObject;
class Dropdown;

class KeyboardFocus {
public:
    // In focus order; each has a Dropdown, a Toggle or a Button.
    std::vector<SceneObject*> controls;
    Color focusTint{1, 0.93f, 0.62f, 1};

    // Acts on this frame's focus keys; returns whether any was used.
    bool HandleKeys(Engine& engine);
    int Focused() const { return focused_; }
    void SetFocus(int index);
    // The open list of one of the controls, or null.
    Dropdown* ExpandedList() const;

private:
    void Move(int delta);
    void Press(Engine& engine);
    int focused_ = -1;
    Color savedTint_{1, 1, 1, 1};
};

} // namespace platform
