#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <string>

namespace game {

class MainSceneProgram;

// The click relay of a tutorial finger. The finger that points at a button ("move") stands for that
// button; the finger of the step-counter panel dismisses the panel.
class FingerImageClickProgram : public platform::Behaviour {
public:
    MainSceneProgram* gMainProgram = nullptr;
    platform::AudioSource* gButtonClickAudio = nullptr;

    void Start() override {}
    void FindObjectsAndComponents() {}
    void ClickProcess(const std::string& pFingerType);
};

} // namespace game
