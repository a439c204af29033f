#pragma once
#include <vector>

namespace game {

// The star rules the scoreboard awards by, and the rewarded-video allowances; process-wide.
class ScoreboardSceneLib {
public:
    static int gAddOneStarScore; // > 0: score / value stars; 0: one star; -1: gAddCustomStars
    static int gAddCustomStars;
    static int gSuccessCntForGetMoreStars;     // M: passes 1..M earn by gAddOneStarScore; -1: every pass
    static int gSuccessCntForGetOneStar;       // N: passes M+1..N earn one star; -1: every later pass
    static std::vector<int> gRewardAddStarNum; // what one video can give; one is drawn per visit
    static int gRewardMaxTimesForUnlock;
    static int gRewardCurrentTimesForUnlock;

    static void ResetToDefaults();
};

} // namespace game
