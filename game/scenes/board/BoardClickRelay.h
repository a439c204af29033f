#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

namespace game {

class MainSceneProgram;

// What the board's click relays share: the board a click is handed to, and the click sound.
class BoardClickRelay : public platform::Behaviour {
public:
    MainSceneProgram* gMainProgram = nullptr;
    platform::AudioSource* gButtonClickAudio = nullptr;

    void FindObjectsAndComponents() {}
    void Bind(MainSceneProgram& pBoard, platform::AudioSource* pClickAudio) {
        gMainProgram = &pBoard;
        gButtonClickAudio = pClickAudio;
    }
};

} // namespace game
