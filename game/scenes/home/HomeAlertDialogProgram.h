#pragma once
#include "game/ui/DialogBaseProgram.h"

namespace game {

class HomeSceneProgram;

// The home scene's dialog: the App Option menu in the immediate-mode form, and the Remove Ads
// questions in the scene form.
class HomeAlertDialogProgram : public DialogBaseProgram {
public:
    HomeSceneProgram* gMainProgram = nullptr; // wired when the scene is assembled
    std::string gShareText;
    std::string gUrlText;
    std::string gShareButtonText;
    std::string gRankButtonText;
    std::string gMoreAppButtonText;

    platform::SceneObject* gAppOptionFrame = nullptr; // the panel behind the App Option rows

    void FindObjectsAndComponents() override;
    void HideOnGUI() override;
    void InitialData() override;
    void ShowOnGUI(const std::string& pTitle, const std::string& pMessage,
                   const std::string& pGuiDialogButtonStrings,
                   GuiDialogLayout pLayout = GuiDialogLayout::Info, float pDialogWidthScale = 0.8f,
                   float pDialogContentHeight = 0.2f) override;
    void DrawOnGUI() override;
};

} // namespace game
