#pragma once
// A scene's placement for the canvas's shape, run when the scene starts (after the behaviours built
// before it) and again whenever the window gives the canvas another shape.

#include "platform/engine/Behaviour.h"

#include <functional>

namespace game::layout {

class CanvasArrangement : public platform::Behaviour {
public:
    std::function<void()> arrange;
    // Menus whose controllers lay themselves out at their start only need telling about a new shape.
    bool arrangeAtStart = true;

    void Start() override {
        if (arrangeAtStart && arrange) arrange();
    }
    void OnCanvasResized() override {
        if (arrange) arrange();
    }
};

// Adds the arrangement on an object of its own at the end of `root`, so that it starts after the
// scene's controllers.
CanvasArrangement& ArrangeForCanvas(platform::SceneObject& root, std::function<void()> arrange,
                                    bool arrangeAtStart = true);

} // namespace game::layout
