#include "game/state/ScoreboardSceneLib.h"

namespace game {

int ScoreboardSceneLib::gAddOneStarScore;
int ScoreboardSceneLib::gAddCustomStars;
int ScoreboardSceneLib::gSuccessCntForGetMoreStars;
int ScoreboardSceneLib::gSuccessCntForGetOneStar;
std::vector<int> ScoreboardSceneLib::gRewardAddStarNum;
int ScoreboardSceneLib::gRewardMaxTimesForUnlock;
int ScoreboardSceneLib::gRewardCurrentTimesForUnlock;

namespace {
// Statics take their defaults before main() runs.
struct DefaultsAtStart {
    DefaultsAtStart() { ScoreboardSceneLib::ResetToDefaults(); }
} defaultsAtStart;
} // namespace

void ScoreboardSceneLib::ResetToDefaults() {
    gAddOneStarScore = 0;
    gAddCustomStars = 1;
    gSuccessCntForGetMoreStars = 0;
    gSuccessCntForGetOneStar = 5;
    gRewardAddStarNum = {10, 12, 13, 15};
    gRewardMaxTimesForUnlock = 2;
    gRewardCurrentTimesForUnlock = 0;
}

} // namespace game
