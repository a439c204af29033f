// The game over: the score, the records through LevelRecords, then the scoreboard.
#include "game/db/StoredValueRules.h"
#include "game/scenes/board/MainSceneBaseProgram.h"
#include "game/state/GameSession.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"

namespace game {

// Asking also publishes: every call copies the success flag into the session, so that flag must be
// final before the score is set.
bool MainSceneBaseProgram::IsGameOverPass() {
    Session(GetEngine()).current.gCustomConditionPassFlag = gIsGameOverSuccessFlag;
    return gIsGameOverSuccessFlag;
}

void MainSceneBaseProgram::SetGameOverScore() {
    Session(GetEngine()).current.gLevelCurrentScore = gScore;
}

void MainSceneBaseProgram::GameOver(bool /*pGameOverTrueFlag*/, bool /*pGameOverSuccessFlag*/) {
    if (gIsGameOverDone) return;
    // Set before the records are written, so a repeated call returns above. Both arguments are
    // ignored here, and the scoreboard follows only when WriteGameOver returns true.
    gIsGameOverDone = true;
    SetGameOverScore();
    if (records.WriteGameOver()) ContinueAfterGameOver();
}

void MainSceneBaseProgram::ContinueAfterGameOver() {
    // During a quit no further scene is loaded.
    if (gIsQuitting) return;
    GetEngine().LoadScene("ScoreboardScene");
}

void MainSceneBaseProgram::ReadRecord() {
    records.Read();
}

void MainSceneBaseProgram::SaveRecord(int pScore) {
    records.Save(pScore);
}

} // namespace game
