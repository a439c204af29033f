#pragma once
#include "game/scenes/board/BoardClickRelay.h"

namespace game {

// The click relay on every board button: turns a click into the board's click rule.
class PuzzleButtonClickProgram : public BoardClickRelay {
public:
    // Binds the click of its own button, for the template and every clone alike.
    void Start() override;
    void ClickProcess();
    // Relays travel with cloned buttons, bound to the same board.
    std::unique_ptr<platform::Component> Clone() const override;
};

} // namespace game
