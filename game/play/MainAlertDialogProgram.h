#pragma once
#include "game/ui/DialogBaseProgram.h"

namespace game {

class MainSceneProgram;

// The game scene's dialog: pauses the frame's timer while open and carries out the answers.
class MainAlertDialogProgram : public DialogBaseProgram {
public:
    MainSceneProgram* gMainProgram = nullptr; // wired when the scene is assembled

    void FindObjectsAndComponents() override { DialogBaseProgram::FindObjectsAndComponents(); }
    void Show(const std::string& pTitle, const std::string& pMessage, int pButtonShowStatus,
              bool pShowPanelBackground, const std::string& pDialogWhich = "",
              bool pShowLoadingImage = false) override;
    void Hide() override;
    void OkButtonProcess(platform::AudioSource* pButtonClickAudio) override;
    void YesButtonProcess(platform::AudioSource* pButtonClickAudio) override;
    void NoButtonProcess(platform::AudioSource* pButtonClickAudio) override;
};

} // namespace game
