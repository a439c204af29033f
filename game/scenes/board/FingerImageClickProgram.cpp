/*
 * Passes a click on a tutorial finger to the board, after the click sound if sound is enabled.
 */
#include "game/scenes/board/FingerImageClickProgram.h"
#include "game/state/GameSession.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/MainSceneLib.h"

namespace game {

// For "move" the board gets the button index the finger stands for; any other type dismisses the
// panel.
void FingerImageClickProgram::ClickProcess(const std::string& pFingerType) {
    if (Session(GetEngine()).preferences.gSoundEnableFlag && gButtonClickAudio) gButtonClickAudio->Play();
    if (!gMainProgram) return;
    if (pFingerType == "move")
        gMainProgram->ButtonClickProcess(
            Session(GetEngine())
                .mainScene.GetFingerImageClickIndex(Session(GetEngine()).current,
                                                    Session(GetEngine()).settings));
    else
        gMainProgram->ProcessAfterLimitDesc();
}

} // namespace game
