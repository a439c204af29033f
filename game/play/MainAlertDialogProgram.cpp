/*
 * Ties the game scene's dialog to the game: opening and hiding switch the timer flag, and each
 * answer becomes a call on gMainProgram. Every override also runs the base class's own handling.
 * The button handlers then compare gDialogWhich with the names the game scene gives its dialogs,
 * and a name they don't list leads to no game action.
 */
#include "game/play/MainAlertDialogProgram.h"

#include "game/board/MainSceneProgram.h"

namespace game {

void MainAlertDialogProgram::Show(const std::string& pTitle, const std::string& pMessage,
                                  int pButtonShowStatus, bool pShowPanelBackground,
                                  const std::string& pDialogWhich, bool pShowLoadingImage) {
    // The test has to come before the base call opens the dialog. A Show over an open dialog
    // replaces the content and leaves the flag as it is.
    if (gMainProgram && !IsShown()) gMainProgram->gTimeRunFlag = false;
    DialogBaseProgram::Show(pTitle, pMessage, pButtonShowStatus, pShowPanelBackground, pDialogWhich,
                            pShowLoadingImage);
}

void MainAlertDialogProgram::Hide() {
    if (gMainProgram) gMainProgram->gTimeRunFlag = true;
    DialogBaseProgram::Hide();
}

void MainAlertDialogProgram::OkButtonProcess(platform::AudioSource* pButtonClickAudio) {
    DialogBaseProgram::OkButtonProcess(pButtonClickAudio);
    if (!gMainProgram) return;
    // In an "again" dialog OK means giving up the chance, so the lost game ends.
    if (gDialogWhich == "again" || gDialogWhich == "again_reward") {
        gMainProgram->GetOneChance(false, "");
    } else if (gDialogWhich == "prompt" || gDialogWhich == "prompt_reward" || gDialogWhich == "prompt_max") {
        gMainProgram->PromptCancel();
    } else if (gDialogWhich == "walked_limit") {
        gMainProgram->gGameRunFlag = false;
        gMainProgram->gIsGameOverSuccessFlag = false;
        // The qualified name calls the base class's check even if MainSceneProgram overrides it.
        // The flags set before it mark the game as stopped and not won.
        gMainProgram->MainSceneBaseProgram::CheckGameResult();
    } else if (gDialogWhich == "game_over_not_saved") {
        gMainProgram->ContinueAfterGameOver();
    }
}

void MainAlertDialogProgram::YesButtonProcess(platform::AudioSource* pButtonClickAudio) {
    DialogBaseProgram::YesButtonProcess(pButtonClickAudio);
    if (!gMainProgram) return;
    if (gDialogWhich == "again")
        gMainProgram->GetOneChance(true, "star");
    else if (gDialogWhich == "again_reward")
        gMainProgram->ShowAdmobRewardAds(0);
    else if (gDialogWhich == "prompt")
        gMainProgram->PromptConfirmOk("star");
    else if (gDialogWhich == "prompt_reward")
        gMainProgram->ShowAdmobRewardAds(1);
    else if (gDialogWhich == "refresh")
        gMainProgram->ButtonRefreshProcess();
}

void MainAlertDialogProgram::NoButtonProcess(platform::AudioSource* pButtonClickAudio) {
    DialogBaseProgram::NoButtonProcess(pButtonClickAudio);
    if (!gMainProgram) return;
    if (gDialogWhich == "again" || gDialogWhich == "again_reward")
        gMainProgram->GetOneChance(false, "");
    else if (gDialogWhich == "prompt" || gDialogWhich == "prompt_reward")
        gMainProgram->PromptCancel();
    else if (gDialogWhich == "game_over_not_saved")
        gMainProgram->ContinueAfterGameOver();
}

} // namespace game
