// The star bar's help: how passes of a level earn stars, composed from the star rules in force.
#include "game/scenes/scoreboard/ScoreboardSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/ScoreboardSceneLib.h"

namespace game {

void ScoreboardSceneProgram::StarInfoBarHelp() {
    GameSession& session = Session(GetEngine());
    session.scoreboard.StarInfoBarHelp(session, gDialogProgram, gDialogProgram && gDialogProgram->IsShown(),
                                       gButtonClickAudio);
}

} // namespace game
