#include "game/state/ScoreboardSceneLib.h"

#include "game/state/CommonLib.h"

namespace game {

bool ScoreboardSceneLib::IsLastGamePassed() const {
    return CommonLib::gOpenNextLevelMiniScore >= 0
               ? CommonLib::gLevelCurrentScore >= CommonLib::gOpenNextLevelMiniScore
               : CommonLib::gCustomConditionPassFlag;
}

int ScoreboardSceneLib::StarsForLastGame() const {
    const int S = CommonLib::gLevelGameOverSuccessCnt;
    const int M = gSuccessCntForGetMoreStars;
    const int N = gSuccessCntForGetOneStar;
    if (!IsLastGamePassed()) return 0;
    if (M == -1 || (S > 0 && S <= M)) {
        if (gAddOneStarScore > 0) return CommonLib::gLevelCurrentScore / gAddOneStarScore;
        if (gAddOneStarScore == -1) return gAddCustomStars;
        return 1;
    }
    return N == -1 || S <= N ? 1 : 0;
}

} // namespace game
