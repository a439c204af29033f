/*
 * Moves a keyboard focus through a list of controls and operates the focused one. Each key of the
 * frame goes to an expanded dropdown if there is one, and otherwise moves the focus or presses the
 * control. The focus is shown by tinting one image, whose former colour is kept until the focus
 * leaves.
 */
#include "platform/widgets/KeyboardFocus.h"

#include "platform/engine/Engine.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Toggle.h"

namespace platform {

namespace {
// The image that shows the focus: the control's own, or its "Background" child's (a toggle).
Image* FocusImage(SceneObject* control) {
    if (!control) return nullptr;
    if (auto* image = control->Get<Image>()) return image;
    SceneObject* background = control->FindChild("Background");
    return background ? background->Get<Image>() : nullptr;
}
} // namespace

Dropdown* KeyboardFocus::ExpandedList() const {
    for (SceneObject* c : controls)
        if (auto* d = c ? c->Get<Dropdown>() : nullptr; d && d->IsExpanded()) return d;
    return nullptr;
}

void KeyboardFocus::SetFocus(int index) {
    if (index == focused_) return;
    // The old image gets its colour back before the new one's is saved, as there is room for just
    // one. An index outside the list, such as -1, leaves nothing tinted.
    if (focused_ >= 0 && focused_ < static_cast<int>(controls.size()))
        if (Image* image = FocusImage(controls[focused_])) image->color = savedTint_;
    focused_ = index;
    if (focused_ >= 0 && focused_ < static_cast<int>(controls.size()))
        if (Image* image = FocusImage(controls[focused_])) {
            savedTint_ = image->color;
            image->color = focusTint;
        }
}

void KeyboardFocus::Move(int delta) {
    const int n = static_cast<int>(controls.size());
    if (n == 0) return;
    // Wraps at both ends; adding n keeps the remainder from being negative: with 3 controls, -1
    // from 0 gives (-1 + 3) % 3 = 2. Without a focus, a forward step starts at the first control
    // and a backward one at the last.
    SetFocus(focused_ < 0 ? (delta > 0 ? 0 : n - 1) : ((focused_ + delta) % n + n) % n);
}

void KeyboardFocus::Press(Engine& engine) {
    if (focused_ < 0 || focused_ >= static_cast<int>(controls.size())) return;
    SceneObject* control = controls[focused_];
    if (auto* dropdown = control->Get<Dropdown>()) {
        dropdown->Show();
    } else if (auto* toggle = control->Get<Toggle>()) {
        toggle->SetIsOn(!toggle->IsOn());
    } else {
        engine.Click(*control);
    }
}

bool KeyboardFocus::HandleKeys(Engine& engine) {
    bool used = false;
    for (Key key : engine.GetInput().FrameKeys()) {
        // Set for whatever key arrives, even one that no branch below acts on.
        used = true;
        // Looked up anew for each key, since an earlier one may have opened or closed a list:
        // Enter then Down in one frame opens it and moves its row.
        if (Dropdown* open = ExpandedList()) {
            if (key == Key::Up || key == Key::Left) open->MoveHighlight(-1);
            if (key == Key::Down || key == Key::Right) open->MoveHighlight(1);
            if (key == Key::Enter || key == Key::Space) open->ChooseHighlighted();
            if (key == Key::Tab) open->Hide();
            continue;
        }
        switch (key) {
        case Key::Up:
        case Key::Left:
            Move(-1);
            break;
        case Key::Down:
        case Key::Right:
        case Key::Tab:
            Move(1);
            break;
        case Key::Enter:
        case Key::Space:
            Press(engine);
            break;
        }
    }
    return used;
}

} // namespace platform
