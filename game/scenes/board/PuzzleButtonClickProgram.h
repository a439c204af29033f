#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

namespace game {

class MainSceneProgram;

// The click relay on every board button: turns a click into the board's click rule.
class PuzzleButtonClickProgram : public platform::Behaviour {
public:
    MainSceneProgram* gMainProgram = nullptr;
    platform::AudioSource* gButtonClickAudio = nullptr;

    // Binds the click of its own button, for the template and every clone alike.
    void Start() override;
    void FindObjectsAndComponents() {}
    void ClickProcess();
    // Relays travel with cloned buttons, bound to the same board.
    std::unique_ptr<platform::Component> Clone() const override;
};

} // namespace game
