// A game's records as one unit: written once per game, all together or not at all.
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace {

using testing_support::CountRows;
using testing_support::ReadLevelRow;
using testing_support::ReadOne;

class GameOverRecordsTest : public testing_support::SceneTest {};

// One play, one win, the back key pressed three times: one success, one score row, one start each.
TEST_F(GameOverRecordsTest, BackKeyAfterAWinDoesNotRecordItAgain) {
    struct Case {
        const char* when;
        double waitBeforeBack;
    };
    int plays = 0;
    for (const Case c : {Case{"after the game over", 3.0}, Case{"during the success show", 0.05}}) {
        SCOPED_TRACE(c.when);
        LoadLevel(0);
        ++plays;
        ClickCell(0, 2);
        Wait(c.waitBeforeBack);
        PressBack();
        Frames(2);
        // Recorded before the scene is left, even when the back key cut the success show short.
        EXPECT_EQ(ReadLevelRow(Session(), 0)->success, plays);
        EXPECT_NE(Engine().ActiveSceneName(), "MainScene");
        PressBack();
        PressBack();
        Wait(3.0);
        EXPECT_EQ(ReadLevelRow(Session(), 0)->success, plays) << "one play, one win";
    }
    EXPECT_EQ(CountRows(Session(), "scoreRecord", ""), 1);
    EXPECT_EQ(ReadOne(Session(), "gameTimesRecord", "game_play_times", "game_level_id = 0"), "2");
}

// A quit at any moment of the shows after the winning move writes the whole game first: the level
// rows, the score, the solution, the level's picture and the star; the show then writes nothing again.
TEST_F(GameOverRecordsTest, QuitWhileADecidedGameIsShownKeepsAllOfIt) {
    for (double quitAfter : {0.0, 0.05, 0.2, 1.0, 1.8}) {
        SCOPED_TRACE(quitAfter);
        TearDown();
        SetUp();
        UseSoftwareRenderer(180, 320);
        LoadLevel(0);
        ClickCell(0, 2);
        if (quitAfter > 0) Wait(quitAfter);
        game::WriteDecidedGameBeforeQuit(Engine());
        ASSERT_TRUE(ReadLevelRow(Session(), 0));
        EXPECT_EQ(ReadLevelRow(Session(), 0)->success, 1);
        EXPECT_EQ(ReadLevelRow(Session(), 0)->best, 1);
        EXPECT_TRUE(ReadLevelRow(Session(), 1)) << "the next level opens";
        EXPECT_EQ(CountRows(Session(), "scoreRecord", "game_level_id = 0"), 1);
        EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 0"), "0,2;");
        EXPECT_NE(ReadOne(Session(), "levelScreenShotRecord", "length(screen_pic)", "game_level_id = 0"), "");
        EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "11");
        Wait(3.0);
        EXPECT_EQ(ReadLevelRow(Session(), 0)->success, 1) << "written once";
        EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "11");
    }
}

// A game lost at its step limit is decided too (no chance can be bought here); one still running is not.
TEST_F(GameOverRecordsTest, QuitKeepsALostGameAndWritesNothingForOneStillPlayed) {
    LoadLevel(1); // one step allowed
    DismissStepCounterPanel();
    game::WriteDecidedGameBeforeQuit(Engine());
    EXPECT_FALSE(ReadLevelRow(Session(), 1)) << "a game still played is not over";
    LoadLevel(1);
    DismissStepCounterPanel();
    ClickCell(0, 2); // the step limit is reached unsolved
    game::WriteDecidedGameBeforeQuit(Engine());
    ASSERT_TRUE(ReadLevelRow(Session(), 1));
    EXPECT_EQ(ReadLevelRow(Session(), 1)->failure, 1);
    EXPECT_EQ(ReadLevelRow(Session(), 1)->success, 0);
}

// Whatever asks for a game's game over again (the back key, the end of the success show), it is
// counted and written once.
TEST_F(GameOverRecordsTest, GameOverRunsOnceInAScene) {
    game::MainSceneProgram& board = LoadLevel(0);
    ClickCell(0, 2);
    Wait(0.5);
    board.GameOver(true, true);
    board.GameOver(true, true);
    EXPECT_TRUE(board.gIsGameOverDone);
    EXPECT_EQ(Session().current.gLevelGameOverSuccessCnt, 1);
    EXPECT_EQ(ReadLevelRow(Session(), 0)->success, 1);
}

// The last row of a game over fails: none of the game's rows land, the player is told in their
// language, and the game goes on to the scoreboard.
TEST_F(GameOverRecordsTest, DatabaseErrorAtGameOverKeepsTheOldSaveAndTellsThePlayer) {
    const char* messages[] = {
        "The result of this game could not be saved.\n\nYour saved progress is unchanged.",
        "本局的成绩无法储存。\n\n已储存的进度没有改变。",
        "本局的成績無法儲存。\n\n已儲存的進度沒有改變。",
    };
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        SetUp(); // a fresh save for each language
        {
            game::SQLiteHelper db(Session().save);
            db.WriteLevelRecord(0, 0, 1, 1, 1, 0, true);
            db.WriteScoreRecord(0, "2024/01/01 08:00:00", 1);
            db.WriteLevelSuccessFlow(0, 1, "0,2;");
            // The stored solution is the last row a passed game writes; make its write fail.
            db.SelectData("create trigger fail_flow before update on levelSuccessFlow "
                          "begin select raise(abort, 'disk trouble'); end")
                .Read();
        }
        game::MainSceneProgram& board = LoadLevel(0, language);
        ClickCell(0, 2);
        Wait(2.5);
        ASSERT_TRUE(IsActive("Canvas/AlertDialog"));
        EXPECT_EQ(TextOf("Canvas/AlertDialog/Text"), messages[language]);
        EXPECT_EQ(Engine().LastRequestedScene(), "MainScene") << "the player reads the dialog first";

        auto row = ReadLevelRow(Session(), 0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->success, 1) << "the level record was rolled back with the failed row";
        EXPECT_EQ(ReadOne(Session(), "scoreRecord", "record_time", "game_level_id = 0"),
                  "2024/01/01 08:00:00");
        EXPECT_FALSE(ReadLevelRow(Session(), 1)) << "nor was the next level unlocked";
        EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 0"), "0,2;");
        EXPECT_EQ(ReadOne(Session(), "sqlite_master", "count(*)", "type = 'table'"), "8");

        EXPECT_TRUE(board.gIsGameOverDone);
        Click("Canvas/AlertDialog/Button_OK");
        EXPECT_EQ(Engine().ActiveSceneName(), "ScoreboardScene") << "the game goes on";
        TearDown();
    }
}

TEST_F(GameOverRecordsTest, RowsOfAGameLandInOneTransaction) {
    // While another connection holds the write lock, a game over cannot begin its transaction, so no
    // row of it lands, not even the first.
    game::MainSceneProgram& board = LoadLevel(0);
    ClickCell(0, 2);
    Wait(0.5);
    ASSERT_FALSE(board.gIsGameOverDone);
    {
        game::SQLiteHelper other(Session().save);
        other.SelectData("begin immediate").Read();
        Wait(1.5); // the game over runs and meets the lock
        other.SelectData("rollback").Read();
    }
    EXPECT_TRUE(board.gIsGameOverDone);
    EXPECT_NE(board.gDialogProgram->ShownMessage().find("could not be saved"), std::string::npos);
    EXPECT_FALSE(ReadLevelRow(Session(), 0));
    EXPECT_EQ(CountRows(Session(), "scoreRecord", ""), 0);
    EXPECT_EQ(CountRows(Session(), "levelSuccessFlow", ""), 0);
}

// Once a game is decided the hint button sells nothing, during the show and after.
TEST_F(GameOverRecordsTest, DecidedGameSellsNoHint) {
    testing_support::StoreStars(Session(), 25);
    // Level 4 allows three steps and teaches nothing, so its hint button is on screen.
    game::MainSceneProgram& lost = LoadLevel(4); // [[10, 1, -1], [100, 110, 101]]
    ClickCell(1, 2);
    ClickCell(1, 1);
    ClickCell(1, 2);
    ASSERT_FALSE(lost.gGameRunFlag);
    ASSERT_TRUE(IsActive("Canvas/PromptButton")) << "the failure show leaves the button on screen";
    Click("Canvas/PromptButton");
    EXPECT_FALSE(IsActive("Canvas/AlertDialog")) << "no offer during the failure show";
    Wait(1.5);
    ASSERT_NE(lost.gDialogProgram->ShownMessage().find("Must be completed within"), std::string::npos);
    lost.PromptProcess();
    EXPECT_NE(lost.gDialogProgram->ShownMessage().find("Must be completed within"), std::string::npos)
        << "no offer over the limit dialog";

    game::MainSceneProgram& won = LoadLevel(0);
    ClickCell(0, 2);
    won.PromptProcess();
    EXPECT_FALSE(IsActive("Canvas/AlertDialog")) << "no offer during the success show";
    won.PromptConfirmOk(game::PaidWith::Stars);
    EXPECT_EQ(won.playState.gTransformStatus, 0) << "no free swap on a solved board";
    EXPECT_EQ(Session().progress.gStarNum, 25);
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "25");
}

} // namespace
