#pragma once
#include "platform/engine/Behaviour.h"

namespace game {

// The appearance of a panel: it grows to full size when shown and, once its animator's "pAnimReverse"
// is set, plays that backwards and shrinks away.
class PopInAnimationProgram : public platform::Behaviour {
public:
    double gDuration = 0.35;

    void Update() override;

private:
    platform::Sequence Play();
    bool wasActive_ = false;
    bool playing_ = false;
    double shownFor_ = 0; // seconds of the appearance played, 0 .. gDuration
};

} // namespace game
