#pragma once

namespace game {

// Process-wide values the scoreboard reads when it awards stars for a finished game.
class ScoreboardSceneLib {
public:
// gAddOneStarScore > 0: score / value stars; 0: one star; -1: gAddCustomStars.
#define GRIDSLIDE_SCOREBOARDSCENELIB_FIELDS(X)                                                               \
    X(int, gAddOneStarScore, 0)                                                                            \
    X(int, gAddCustomStars, 1)
#define GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL(Type, Name, Default) static Type Name;
    GRIDSLIDE_SCOREBOARDSCENELIB_FIELDS(GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL)
#undef GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL

    static void ResetToDefaults();
};

} // namespace game
