/*
 * Turns the last game's score and success count into stars: a game that did not pass earns none,
 * otherwise the count decides between the full award, one star and nothing.
 */
#include "game/state/ScoreboardSceneLib.h"

#include "game/state/SharedState.h"

namespace game {

bool ScoreboardSceneLib::IsLastGamePassed(const BuildSettings& pSettings, const CurrentGame& pGame) const {
    // A minimum of 0 still compares scores; only a negative one hands the decision to the flag.
    return pSettings.gOpenNextLevelMiniScore >= 0
               ? pGame.gLevelCurrentScore >= pSettings.gOpenNextLevelMiniScore
               : pGame.gCustomConditionPassFlag;
}

int ScoreboardSceneLib::StarsForLastGame(const BuildSettings& pSettings, const CurrentGame& pGame) const {
    const int S = pGame.gLevelGameOverSuccessCnt;
    const int M = gSuccessCntForGetMoreStars;
    const int N = gSuccessCntForGetOneStar;
    if (!IsLastGamePassed(pSettings, pGame)) return 0;
    if (M == -1 || (S > 0 && S <= M)) {
        // Integer division: with gAddOneStarScore 100 a score of 250 gives 2 stars, and a passing
        // score of 90 gives 0.
        if (gAddOneStarScore > 0) return pGame.gLevelCurrentScore / gAddOneStarScore;
        if (gAddOneStarScore == -1) return gAddCustomStars;
        return 1;
    }
    return N == -1 || S <= N ? 1 : 0;
}

} // namespace game
