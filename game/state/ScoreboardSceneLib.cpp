#include "game/state/ScoreboardSceneLib.h"

#include "game/state/GameSession.h"

namespace game {

bool ScoreboardSceneLib::IsLastGamePassed() const {
    return Session(GetEngine()).settings.gOpenNextLevelMiniScore >= 0
               ? Session(GetEngine()).current.gLevelCurrentScore >=
                     Session(GetEngine()).settings.gOpenNextLevelMiniScore
               : Session(GetEngine()).current.gCustomConditionPassFlag;
}

int ScoreboardSceneLib::StarsForLastGame() const {
    const int S = Session(GetEngine()).current.gLevelGameOverSuccessCnt;
    const int M = gSuccessCntForGetMoreStars;
    const int N = gSuccessCntForGetOneStar;
    if (!IsLastGamePassed()) return 0;
    if (M == -1 || (S > 0 && S <= M)) {
        if (gAddOneStarScore > 0) return Session(GetEngine()).current.gLevelCurrentScore / gAddOneStarScore;
        if (gAddOneStarScore == -1) return gAddCustomStars;
        return 1;
    }
    return N == -1 || S <= N ? 1 : 0;
}

} // namespace game
