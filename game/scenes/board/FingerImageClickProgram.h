#pragma once
#include "game/scenes/board/BoardClickRelay.h"

#include <string>

namespace game {

// The click relay of a tutorial finger. The finger that points at a button ("move") stands for that
// button; the finger of the step-counter panel dismisses the panel.
class FingerImageClickProgram : public BoardClickRelay {
public:
    void Start() override {}
    void ClickProcess(const std::string& pFingerType);
};

} // namespace game
