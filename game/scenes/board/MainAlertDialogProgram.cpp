/*
 * Clears gTimeRunFlag before the base class opens a dialog, unless one is already shown, and sets
 * it again before the base hides it.
 */
#include "game/scenes/board/MainAlertDialogProgram.h"

#include "game/scenes/board/MainSceneProgram.h"

namespace game {

void MainAlertDialogProgram::Show(DialogDescription pDialog) {
    if (gMainProgram && !IsShown()) gMainProgram->gTimeRunFlag = false;
    DialogBaseProgram::Show(std::move(pDialog));
}

void MainAlertDialogProgram::Hide() {
    if (gMainProgram) gMainProgram->gTimeRunFlag = true;
    DialogBaseProgram::Hide();
}

} // namespace game
