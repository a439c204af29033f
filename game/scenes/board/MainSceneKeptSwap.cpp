// A free swap is bought before it is used: cancelling it before its first choice must not throw the
// payment away, so the swap waits for the next press of the hint button.
#include "game/scenes/board/MainSceneProgram.h"

#include <algorithm>

namespace game {

void MainSceneProgram::CancelTransform() {
    if (playState.gTransformStatus == kFreeSwap && playState.firstChoice.row == -1) gKeptFreeSwap = true;
    ButtonTransformAfterEnd();
}

bool MainSceneProgram::StartKeptFreeSwap() {
    if (!gKeptFreeSwap || !gTimeRunFlag) return false;
    gKeptFreeSwap = false;
    // Used after a restart, it is that try's hint.
    gPromptTimes = std::max(gPromptTimes, 1);
    gPromptButtonObj->SetActive(false);
    gRefreshButtonObj->SetActive(false);
    ButtonTransformProcess(-1, -1);
    return true;
}

} // namespace game
