#pragma once

namespace game {

// Process-wide values the scoreboard reads when it awards stars for a finished game.
class ScoreboardSceneLib {
public:
    static int gAddOneStarScore; // > 0: score / value stars; 0: one star; -1: gAddCustomStars
    static int gAddCustomStars;

    static void ResetToDefaults();
};

} // namespace game
