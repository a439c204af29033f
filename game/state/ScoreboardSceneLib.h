#pragma once
#include <vector>

namespace platform {
class AudioSource;
}

namespace game {

struct BuildSettings;
struct CurrentGame;
class GameSession;

class DialogBaseProgram;

// The star rules the scoreboard awards by, and the rewarded-video allowances of one session.
class ScoreboardSceneLib {
public:
// gAddOneStarScore > 0: score / value stars; 0: one star; -1: gAddCustomStars.
// gSuccessCntForGetMoreStars (M): passes 1..M earn by gAddOneStarScore; -1: every pass.
// gSuccessCntForGetOneStar (N): passes M+1..N earn one star; -1: every later pass; later ones none.
// gRewardAddStarNum: what one video can give; one amount is drawn per scoreboard visit.
#define GRIDSLIDE_SCOREBOARDSCENELIB_FIELDS(X)                                                               \
    X(int, gAddOneStarScore, 0)                                                                              \
    X(int, gAddCustomStars, 1)                                                                               \
    X(int, gSuccessCntForGetMoreStars, 0)                                                                    \
    X(int, gSuccessCntForGetOneStar, 5)                                                                      \
    X(std::vector<int>, gRewardAddStarNum, (std::vector<int>{10, 12, 13, 15}))                               \
    /* videos the star-spending chooser may use per game end, and those used so far */                       \
    X(int, gRewardMaxTimesForUnlock, 2)                                                                      \
    X(int, gRewardCurrentTimesForUnlock, 0)                                                                  \
    /* stars the last game over added to the balance, for the scoreboard's count animation */                \
    X(int, gGameOverAwardedStars, 0)
#define GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL(Type, Name, Default) Type Name = Default;
    GRIDSLIDE_SCOREBOARDSCENELIB_FIELDS(GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL)
#undef GRIDSLIDE_SCOREBOARDSCENELIB_FIELD_DECL

    // Whether the game just over counts as passed for the star rules (gLevelCurrentScore against
    // gOpenNextLevelMiniScore, or gCustomConditionPassFlag), and the stars the rules give it from its
    // pass count gLevelGameOverSuccessCnt.
    bool IsLastGamePassed(const BuildSettings& pSettings, const CurrentGame& pGame) const;
    int StarsForLastGame(const BuildSettings& pSettings, const CurrentGame& pGame) const;
    // Shows how passes earn stars under the rules in force, in any scene's dialog; nothing while a
    // dialog is showing (StarRulesHelp.cpp).
    void StarInfoBarHelp(const GameSession& session, DialogBaseProgram* pDialogProgram, bool pDialogIsShow,
                         platform::AudioSource* pButtonClickAudio) const;
};

} // namespace game
