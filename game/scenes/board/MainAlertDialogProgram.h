#pragma once
#include "game/ui/DialogBaseProgram.h"

namespace game {

class MainSceneProgram;

// The game scene's dialog: pauses the frame's timer while open.
class MainAlertDialogProgram : public DialogBaseProgram {
public:
    MainSceneProgram* gMainProgram = nullptr; // wired when the scene is assembled

    void FindObjectsAndComponents() override { DialogBaseProgram::FindObjectsAndComponents(); }
    void Show(DialogDescription pDialog) override;
    void Hide() override;
};

} // namespace game
