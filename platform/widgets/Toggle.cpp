/*
 * Keeps a switch's state and its graphic in step: a click wired by Bind goes through SetIsOn,
 * which updates both before it tells the listeners.
 */
#include "platform/widgets/Toggle.h"

#include "platform/engine/SceneObject.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    // An unchanged value stops here, so a callback that sets the same state again cannot loop.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    auto callbacks = onValueChanged; // a callback may rebind the toggle
    for (auto& f : callbacks)
        if (f) f(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::ShowState() {
    if (!Owner()) return;
    if (SceneObject* graphic = Owner()->FindChild(graphicPath)) graphic->SetActive(isOn_);
}

void Toggle::Bind() {
    if (!Owner()) return;
    Button* button = Owner()->Get<Button>();
    if (!button) button = &Owner()->Add<Button>();
    button->AddClick([this] { SetIsOn(!isOn_); });
    ShowState();
}

} // namespace platform
