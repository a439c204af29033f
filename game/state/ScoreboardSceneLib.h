#pragma once

namespace game {

// Process-wide values the scoreboard reads when it awards stars for a finished game.
class ScoreboardSceneLib {
public:
// gAddOneStarScore > 0: score / value stars; 0: one star; -1: gAddCustomStars.
#define GRIDSLIDE_SCOREBOARDSCENELIB_FIELDS(X)                                                               \
    X(int, gAddOneStarScore, 0)                                                                            \
    X(int, gAddCustomStars, 1)                                                                             \
    /* M: passes 1..M earn by gAddOneStarScore; -1: every pass */                                          \
    X(int, gSuccessCntForGetMoreStars, 0)                                                                  \
    /* N: passes M+1..N earn one star; -1: every later pass */                                             \
    X(int, gSuccessCntForGetOneStar, 5)                                                                    \
    /* videos the star-spending chooser may use per game end, and those used so far */                    \
    X(int, gRewardMaxTimesForUnlock, 2)                                                                    \
    X(int, gRewardCurrentTimesForUnlock, 0)
#define GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL(Type, Name, Default) static Type Name;
    GRIDSLIDE_SCOREBOARDSCENELIB_FIELDS(GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL)
#undef GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL

    static void ResetToDefaults();
};

} // namespace game
