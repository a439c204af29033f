#include "game/scenes/board/PopInAnimationProgram.h"

#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

namespace {
bool Reversed(const platform::SceneObject& pPanel) {
    const auto* animator = pPanel.Get<platform::Animator>();
    return animator && animator->GetBool("pAnimReverse");
}
} // namespace

void PopInAnimationProgram::Update() {
    platform::SceneObject* panel = Owner();
    const bool active = panel->ActiveInHierarchy();
    if (active && !wasActive_) shownFor_ = 0; // shown again: the appearance starts over
    wasActive_ = active;
    if (!active || playing_) return;
    const bool reverse = Reversed(*panel);
    if ((!reverse && shownFor_ < gDuration) || (reverse && shownFor_ > 0)) {
        playing_ = true;
        StartCoroutine(Play());
    }
}

// Runs as a sequence so that a window that sleeps while nothing moves keeps drawing it.
platform::Sequence PopInAnimationProgram::Play() {
    platform::SceneObject* panel = Owner();
    for (;;) {
        const bool reverse = Reversed(*panel);
        const double step = GetEngine().DeltaTime();
        shownFor_ = std::clamp(shownFor_ + (reverse ? -step : step), 0.0, gDuration);
        const double t = gDuration > 0 ? shownFor_ / gDuration : 1;
        const double u = t - 1; // a little overshoot on the way in reads as a pop
        const float scale = static_cast<float>(std::clamp(1 + 2.2 * u * u * u + 1.2 * u * u, 0.0, 1.2));
        panel->Rect().localScale = {scale, scale};
        if (!panel->ActiveInHierarchy() || (reverse ? shownFor_ <= 0 : shownFor_ >= gDuration)) break;
        co_await platform::NextFrame();
    }
    playing_ = false;
}

} // namespace game
