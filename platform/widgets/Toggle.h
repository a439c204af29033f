#pragma once
// An on/off switch made of ordinary objects: the owner carries a Button, and a child image (the
// check mark, "Background/Checkmark" by default) is shown while the toggle is on. The engine draws
// and hit-tests the children like any others.

#include "platform/engine/Components.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Toggle : public ComponentBase<Toggle> {
public:
    // Path below the owner of the object shown while on.
    std::string graphicPath = "Background/Checkmark";
    std::vector<std::function<void(bool)>> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Fires onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Makes a click on the owner's button flip the toggle; layouts call it once.
    void Bind();

private:
    void ShowState();
    bool isOn_ = true;
};

} // namespace platform
