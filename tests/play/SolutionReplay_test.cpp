// The replay of a stored solution through the real game scene: the finger, the pace, pause and
// resume, free swaps, the back key, and stored texts the board cannot play.
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <functional>

namespace {

using testing_support::CountRows;
using testing_support::ReadLevelRow;
using testing_support::ReadOne;

// LoadReplay puts the text and the replay status in place before the scene loads. Most tests then
// rely on the playback's pace: the finger appears after about 1 s and the click follows half a
// second later, so an entry takes about 1.5 s and three take about 4.5 s.
class SolutionReplayTest : public testing_support::SceneTest {
protected:
    // Stores `pSteps` as the level's solution and opens the level in replay mode.
    game::MainSceneProgram& LoadReplay(int pLevelId, const std::string& pSteps, int pLanguage = 0) {
        {
            game::SQLiteHelper db(Session().save);
            db.WriteLevelSuccessFlow(pLevelId, 1, pSteps);
        }
        Session().mainScene.gPlayStatus = 2;
        return LoadLevel(pLevelId, pLanguage);
    }
    std::string Title() { return TextOf("Canvas/TitleText"); }
    // Runs frames until `pDone` holds, for at most `pSeconds` of game time.
    bool WaitUntil(const std::function<bool()>& pDone, double pSeconds) {
        // The limit is measured in game time, which moves on with the frames. The condition is
        // tested once more after the loop, so reaching it on the very last frame still counts.
        const double until = Engine().Time() + pSeconds;
        while (!pDone() && Engine().Time() < until) Frames(1);
        return pDone();
    }
    platform::Vec2 Finger() { return Engine().Require("Canvas/ReplayFingerImage").AnchoredPosition(); }
};

TEST_F(SolutionReplayTest, OneEntrySolvesLevelOneWithTheFingerAndWritesNothing) {
    game::MainSceneProgram& board = LoadReplay(0, "0,2;");
    EXPECT_EQ(Title(), "Level 1\n(Replay)");
    EXPECT_TRUE(IsActive("Canvas/ReplayPauseButton"));
    EXPECT_FALSE(IsActive("Canvas/ReplayOnButton"));
    EXPECT_FALSE(IsActive("Canvas/RefreshButton"));
    Wait(0.9);
    EXPECT_FALSE(IsActive("Canvas/ReplayFingerImage")) << "a second passes before the first entry";

    Wait(0.2);
    ASSERT_TRUE(IsActive("Canvas/ReplayFingerImage"));
    // Column 2 gives x and row 0 gives y. The shift to the right is the button size divided by
    // 2.25, cut to a whole number: a size of 225 would give 100.
    EXPECT_EQ(Finger().x, static_cast<float>(board.GetButtonLocation(0, 2) +
                                             static_cast<int>(board.view.gButtonSize / 2.25)));
    EXPECT_EQ(Finger().y, static_cast<float>(board.GetButtonLocation(1, 0)));
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0) << "the finger shows the click before it is made";

    Wait(0.5);
    EXPECT_FALSE(IsActive("Canvas/ReplayFingerImage"));
    // gPuzzleInitValues holds the solved layout here, not the one the level starts from.
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, board.gPuzzleInitValues);
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "0,2;");
    EXPECT_EQ(Title(), "Level 1\n(End)");
    EXPECT_FALSE(IsActive("Canvas/ReplayPauseButton"));

    // A played game would have reached the scoreboard within 2.5 s of its last click, so 3.0 s is
    // long enough to show that none follows.
    Wait(3.0);
    EXPECT_TRUE(IsActive("Canvas/AllRightImage")) << "the success show stays on the solved board";
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene") << "no scoreboard after a replay";
    EXPECT_FALSE(ReadLevelRow(Session(), 0));
    EXPECT_EQ(CountRows(Session(), "scoreRecord", ""), 0);
    EXPECT_EQ(CountRows(Session(), "levelScreenShotRecord", ""), 0);
    EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 0"), "0,2;");
    EXPECT_EQ(ReadOne(Session(), "gameTimesRecord", "game_play_times", "game_level_id = 0"), "1")
        << "a replay is a start";
}

// Languages 0, 1 and 2 are English, simplified and traditional Chinese. Level ids count from 0 but
// titles from 1, so id 3 reads as 4. The 6 s after resuming cover the three entries at about 1.5 s
// each.
TEST_F(SolutionReplayTest, TitleSuffixesInEachLanguage) {
    const char* running[] = {"Level 4\n(Replay)", "关卡 4\n(重温)", "關卡 4\n(重溫)"};
    const char* paused[] = {"Level 4\n(Pause)", "关卡 4\n(暂停)", "關卡 4\n(暫停)"};
    const char* ended[] = {"Level 4\n(End)", "关卡 4\n(结束)", "關卡 4\n(結束)"};
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        LoadReplay(3, "0,0;1,0;1,2;", language);
        EXPECT_EQ(Title(), running[language]);
        Click("Canvas/ReplayPauseButton");
        EXPECT_EQ(Title(), paused[language]);
        Click("Canvas/ReplayOnButton");
        Wait(6.0);
        EXPECT_EQ(Title(), ended[language]);
    }
}

// The status is 1 while running, 0 while paused and -1 once ended. The entries follow the blank,
// which starts at 0,2 and moves to each clicked cell in turn: 0,0, then 1,0, then 1,2.
TEST_F(SolutionReplayTest, PauseHoldsThePlaybackAndResumeGoesOn) {
    game::MainSceneProgram& board = LoadReplay(3, "0,0;1,0;1,2;");
    Wait(0.5);
    Click("Canvas/ReplayPauseButton");
    EXPECT_EQ(board.replay.gReplayStatus, 0);
    EXPECT_TRUE(IsActive("Canvas/ReplayOnButton"));
    EXPECT_FALSE(IsActive("Canvas/ReplayPauseButton"));
    // Ten seconds would be enough to play all three entries, so a count of 0 shows that the pause
    // really holds.
    Wait(10.0);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0) << "nothing is clicked while paused";
    EXPECT_FALSE(IsActive("Canvas/ReplayFingerImage"));

    Click("Canvas/ReplayOnButton");
    EXPECT_EQ(board.replay.gReplayStatus, 1);
    EXPECT_TRUE(IsActive("Canvas/ReplayPauseButton"));
    // Within a second of polling, then the finger's half second.
    EXPECT_TRUE(WaitUntil([&] { return board.playState.gAlreadyWalkedSteps == 1; }, 1.6));

    // A pause while the finger is shown still lets that entry be clicked, then holds.
    ASSERT_TRUE(WaitUntil([&] { return IsActive("Canvas/ReplayFingerImage"); }, 1.1));
    Click("Canvas/ReplayPauseButton");
    EXPECT_TRUE(WaitUntil([&] { return board.playState.gAlreadyWalkedSteps == 2; }, 0.6));
    // Without the pause the third entry would come within about 1.5 s.
    Wait(5.0);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 2);
    Click("Canvas/ReplayOnButton");
    EXPECT_TRUE(WaitUntil([&] { return board.playState.gAlreadyWalkedSteps == 3; }, 3.0));
    EXPECT_TRUE(board.IsBoardSolved());
    EXPECT_EQ(board.replay.gReplayStatus, -1);
}

TEST_F(SolutionReplayTest, FreeSwapEntryPointsAtTheHintAndTheNextTwoChoose) {
    // The balance is set before the scene opens, so the unchanged 30 below can be checked against
    // a known amount.
    testing_support::StoreStars(Session(), 30);
    game::MainSceneProgram& board = LoadReplay(2, "-1,-1;0,0;0,3;"); // 1 -1 10 100
    Wait(1.1);
    ASSERT_TRUE(IsActive("Canvas/ReplayFingerImage"));
    const platform::Vec2 hint = Engine().Require("Canvas/PromptButton").AnchoredPosition();
    // The hint button's x counts from the middle of the 1080-wide canvas and the finger's from its
    // left edge, so 540 is added. The y values agree as they are.
    EXPECT_EQ(Finger().x, 1080 / 2 + hint.x) << "over the hint button";
    EXPECT_EQ(Finger().y, hint.y);
    Wait(0.5);
    EXPECT_EQ(board.playState.gTransformStatus, -15);
    EXPECT_FALSE(IsActive("Canvas/PromptButton"));
    EXPECT_TRUE(IsActive("Canvas/DescTextAboveAreaBackground"));
    // Covers the two cell entries, due about 3.0 s and 4.5 s after the start. Cells 0,0 and 0,3
    // trade places, turning 1 -1 10 100 into 100 -1 10 1. The three entries together count as one
    // step.
    Wait(3.2);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (game::Grid{{100, -1, 10, 1}}));
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "-1,-1;0,0;0,3;");
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 1);
    EXPECT_EQ(Session().progress.gStarNum, 30) << "a replayed swap costs nothing";
    EXPECT_EQ(board.gPromptTimes, 0);
    Wait(1.0);
    EXPECT_EQ(Title(), "Level 3\n(End)");
}

TEST_F(SolutionReplayTest, BackKeyEndsTheReplayAndLeaves) {
    game::MainSceneProgram& board = LoadReplay(3, "0,0;1,0;1,2;");
    Wait(1.7);
    ASSERT_EQ(board.playState.gAlreadyWalkedSteps, 1);
    PressBack();
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
    // The two entries left would need about 3 s, so a playback that outlived the scene would have
    // had time to act.
    Wait(5.0);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
    EXPECT_FALSE(ReadLevelRow(Session(), 3)) << "a left replay writes nothing";
    EXPECT_EQ(ReadOne(Session(), "gameTimesRecord", "game_play_times", "game_level_id = 3"), "1");
}

// Texts the board cannot play end the replay cleanly, with the end suffix, at the entry that fails.
TEST_F(SolutionReplayTest, UnplayableTextsEndTheReplay) {
    struct Case {
        const char* what;
        std::string text;
        int stepsPlayed;
    };
    // Each round adds 8 characters, so the text stops at 20000 characters and 5000 entries.
    std::string longText;
    while (longText.size() < 20000) longText += "0,2;0,1;";
    // The level has one row of four columns, so row 1 and column 4 are just outside. Only -1,-1
    // marks a free swap; a single -1 does not. A bad entry stops the replay where it stands, so
    // the good one before "zz" still counts as a step. The very long text starts with a legal move
    // yet plays none, so it is refused as a whole.
    const Case cases[] = {
        {"empty", "", 0},
        {"garbage", "hello", 0},
        {"no terminator", "0,2", 0},
        {"one number", "0;", 0},
        {"three numbers", "0,1,2;", 0},
        {"row outside the grid", "1,2;", 0},
        {"column outside the grid", "0,4;", 0},
        {"negative cell", "0,-5;", 0},
        {"half a free swap", "-1,3;", 0},
        {"huge number", "99999999999999999999,0;", 0},
        {"spaces", " 0,2;", 0},
        {"garbage after a good entry", "0,2;zz;0,3;", 1},
        {"very long", longText, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a fresh fixture. gtest has already called SetUp before the body and
        // calls TearDown again after it, so both must bear being repeated.
        SetUp();
        game::MainSceneProgram& board = LoadReplay(2, c.text); // 1 -1 10 100
        Wait(4.0);
        EXPECT_EQ(board.replay.gReplayStatus, -1);
        EXPECT_EQ(Title(), "Level 3\n(End)");
        EXPECT_FALSE(IsActive("Canvas/ReplayPauseButton"));
        EXPECT_FALSE(IsActive("Canvas/ReplayFingerImage"));
        EXPECT_EQ(board.playState.gAlreadyWalkedSteps, c.stepsPlayed);
        EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 2"), c.text)
            << "the stored text is left as it was";
        TearDown();
    }
}

// A stored text that loses at the step limit: the failure show and its dialog as in play, but the
// game over writes nothing and no scoreboard follows.
TEST_F(SolutionReplayTest, ReplayLostAtTheLimitWritesNoRecords) {
    game::MainSceneProgram& board = LoadReplay(1, "0,2;"); // level 2 allows one step; column 2 loses
    Wait(3.0);
    ASSERT_NE(board.gDialogProgram->ShownMessage().find("Must be completed within"), std::string::npos);
    EXPECT_EQ(Title(), "Level 2\n(End)");
    // In play this answer leads to the scoreboard. Here the last requested scene stays MainScene
    // and the level gets no row.
    Click("Canvas/AlertDialog/Button_OK");
    Frames(3);
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");
    EXPECT_FALSE(ReadLevelRow(Session(), 1));
    EXPECT_EQ(CountRows(Session(), "scoreRecord", ""), 0);
    EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 1"), "0,2;");
    EXPECT_EQ(ReadOne(Session(), "gameTimesRecord", "game_play_times", "game_level_id = 1"), "1");
}

// A refused entry opens the refusal dialog as in play, and the replay goes on with the next one.
TEST_F(SolutionReplayTest, RefusedEntryShowsItsMessageAndTheReplayGoesOn) {
    game::MainSceneProgram& board = LoadReplay(3, "1,1;0,0;1,0;1,2;"); // 1,1 is not in line with the blank
    Wait(1.6);
    EXPECT_TRUE(IsActive("Canvas/AlertDialog"));
    EXPECT_EQ(TextOf("Canvas/AlertDialog/Text"), "Please click in the same column or row with space !!");
    // Time for the three remaining entries at about 1.5 s each. The refused one is not counted, so
    // the total is 3 and not 4.
    Wait(6.0);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 3);
    EXPECT_TRUE(board.IsBoardSolved());
    EXPECT_EQ(Title(), "Level 4\n(End)");
}

} // namespace

namespace {

TEST_F(SolutionReplayTest, AnEndedReplayOffersTheListAndTheNextLevelOnceItIsOpen) {
    struct Case {
        const char* name;
        int level;
        bool nextOpen, nextShown;
    };
    // The order matters: the cases share one save, and the row that opens level 1 in the second
    // case would also be there for a locked case placed after it.
    for (const Case& c : {Case{"next still locked", 0, false, false}, Case{"next open", 0, true, true},
                          Case{"last level of the game", 79, true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.nextOpen) {
            game::SQLiteHelper db(Session().save);
            // For level 79 this writes an open row for level 80. The next button must stay hidden
            // all the same, which shows that an open row alone is not enough.
            db.WriteLevelRecord(c.level + 1, 0, 1, 0, 0, 0, true);
        }
        // Level 79 needs no real solution here: "x" cannot be played, and that ends the replay
        // just as well.
        game::MainSceneProgram& board = LoadReplay(c.level, c.level == 0 ? "0,2;" : "x");
        EXPECT_FALSE(IsActive("Canvas/ReplayEndGroup"));
        ASSERT_TRUE(WaitUntil([&] { return board.replay.gReplayStatus == -1; }, 5));
        Frames(1);
        ASSERT_TRUE(IsActive("Canvas/ReplayEndGroup/ReplayListButton"));
        EXPECT_EQ(IsActive("Canvas/ReplayEndGroup/ReplayNextButton"), c.nextShown);
        // The keyboard reaches them as any button.
        const auto stops = Engine().Focus().TabStops();
        // Compares addresses, so it looks for this very button among the tab stops and not for one
        // like it.
        EXPECT_NE(std::find(stops.begin(), stops.end(),
                            &Engine().Require("Canvas/ReplayEndGroup/ReplayListButton")),
                  stops.end());
        if (c.nextShown) {
            Click("Canvas/ReplayEndGroup/ReplayNextButton");
            Wait(0.3);
            EXPECT_EQ(Engine().ActiveSceneName(), "MainScene");
            EXPECT_EQ(Session().current.gLevelId, c.level + 1);
            EXPECT_EQ(Session().mainScene.gPlayStatus, 1) << "the next level is played, not replayed";
        }
    }
}

} // namespace
