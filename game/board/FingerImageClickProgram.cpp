/*
 * Handles a click on the finger image: "move" presses the board button that the session's
 * main-scene state points at, any other type continues through ProcessAfterLimitDesc.
 */
#include "game/board/FingerImageClickProgram.h"
#include "game/state/GameSession.h"

#include "game/board/MainSceneLib.h"
#include "game/board/MainSceneProgram.h"

namespace game {

void FingerImageClickProgram::ClickProcess(const std::string& pFingerType) {
    // Comes before the board check, so the click sounds even without one.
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
