/*
 * Brings a level to its end and checks what that leaves behind: the pass image or failure dialog,
 * the requested scene and the rows in the session's save. Some tests click cells through the
 * scene, while those about best scores, unlocking and locking use FinishGame, which fills in the
 * result and runs the game over directly. Rows are read back through helpers that open their own
 * database helper on the same save. They survive a LoadLevel within a test, so later games there
 * build on earlier ones. The last test checks the picture's crop arithmetic without a scene.
 */
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "platform/render/PngCodec.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace {

using testing_support::CountRows;
using testing_support::ReadLevelRow;
using testing_support::ReadOne;

class LevelResultTest : public testing_support::SceneTest {
protected:
    // Ends the running game as the board would after `steps` steps, and lets game over run.
    void FinishGame(game::MainSceneProgram& board, bool passed, int steps, const std::string& walked = "") {
        // No cell is clicked here: these four fields stand for the finished game and must be set
        // before GameOver runs. The walked text is stored as given, so a test can pass a marker
        // such as "first;" and look for it later.
        board.playState.gAlreadyWalkedSteps = steps;
        board.playState.gAlreadyWalkedXY = walked;
        board.gIsGameOverSuccessFlag = passed;
        board.gGameRunFlag = false;
        board.GameOver(true, passed);
        Frames(1); // the scoreboard the game over asked for
    }
    // Makes record_time predictable. std::tm counts years from 1900 and months from 0, so month 2
    // is March, and FixClock(9, 30) is read back as 2024/03/05 09:30:07.
    void FixClock(int hour, int minute) {
        std::tm t{};
        t.tm_year = 2024 - 1900;
        t.tm_mon = 2;
        t.tm_mday = 5;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = 7;
        Engine().LocalClock().SetFixed(t);
    }
};

// Level 1 allows one step, so this click decides the game. Both flags are settled before the
// success show; the show is up after 1.0 s, and the scoreboard has taken over by 2.5 s.
TEST_F(LevelResultTest, LevelOnePassesOnTheLastAllowedStep) {
    LoadLevel(1);
    DismissStepCounterPanel();
    ClickCell(0, 3);
    EXPECT_FALSE(Board().gGameRunFlag);
    EXPECT_TRUE(Board().gIsGameOverSuccessFlag);
    Wait(1.0);
    EXPECT_TRUE(IsActive("Canvas/AllRightImage"));
    EXPECT_FALSE(IsActive("Canvas/AllRightImage/PassImage")) << "English shows no pass text";
    Wait(1.5);
    EXPECT_EQ(Engine().LastRequestedScene(), "ScoreboardScene");
    EXPECT_EQ(Engine().ActiveSceneName(), "ScoreboardScene");
    EXPECT_EQ(Session().current.gLevelCurrentScore, 1);
    EXPECT_TRUE(Session().current.gCustomConditionPassFlag);
    auto row = ReadLevelRow(Session(), 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->unlock, 1);
    EXPECT_EQ(row->best, 1);
    EXPECT_EQ(row->success, 1);
    EXPECT_EQ(row->failure, 0);
    EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 1"), "0,3;");
    EXPECT_TRUE(ReadLevelRow(Session(), 2)) << "the next level opens";
}

TEST_F(LevelResultTest, LevelOneFailsAtItsLimitAndTheDialogEndsTheGame) {
    game::MainSceneProgram& board = LoadLevel(1);
    DismissStepCounterPanel();
    // Copied before the losing click, so the later comparison is with the camera's place before
    // the shake.
    const platform::Vec3 cameraAt = Engine().MainCamera()->position;
    ClickCell(0, 2);
    EXPECT_FALSE(board.gGameRunFlag);
    EXPECT_FALSE(board.gIsGameOverSuccessFlag);
    std::vector<float> scales;
    // Collects a scale only when the image is visible and its size has changed, so idle frames add
    // nothing and 40 is merely an upper bound. From 5 to 1 in steps of 0.5 makes nine values;
    // halves are exact in a float, so the vectors can be compared for equality.
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        const float scale = Engine().Require("Canvas/GameOver_Image").Rect().localScale.x;
        if (IsActive("Canvas/GameOver_Image") && (scales.empty() || scales.back() != scale))
            scales.push_back(scale);
    }
    EXPECT_EQ(scales, (std::vector<float>{5, 4.5f, 4, 3.5f, 3, 2.5f, 2, 1.5f, 1}))
        << "nine frames, 5 down to 1";
    Wait(1.0);
    EXPECT_EQ(Engine().MainCamera()->position.x, cameraAt.x) << "the shake ends where it started";
    EXPECT_EQ(Engine().MainCamera()->position.y, cameraAt.y);
    ASSERT_TRUE(IsActive("Canvas/AlertDialog"));
    EXPECT_EQ(TextOf("Canvas/AlertDialog/Text"), "Must be completed within 1 steps !!");
    EXPECT_NE(board.gDialogProgram->ShownMessage().find("Must be completed within"), std::string::npos);
    EXPECT_FALSE(ReadLevelRow(Session(), 1)) << "nothing is written before the answer";

    // The answer is what lets the loss be recorded: the failure count becomes 1, while best stays
    // 0 and no score or solution row appears.
    Click("Canvas/AlertDialog/Button_OK");
    Frames(3);
    EXPECT_EQ(Engine().LastRequestedScene(), "ScoreboardScene");
    EXPECT_EQ(Session().current.gLevelCurrentScore, 0);
    auto row = ReadLevelRow(Session(), 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->failure, 1);
    EXPECT_EQ(row->success, 0);
    EXPECT_EQ(row->best, 0);
    EXPECT_EQ(CountRows(Session(), "scoreRecord", ""), 0);
    EXPECT_EQ(CountRows(Session(), "levelSuccessFlow", ""), 0);
    EXPECT_FALSE(ReadLevelRow(Session(), 2)) << "a lost game unlocks nothing";
}

TEST_F(LevelResultTest, ChineseSuccessShowsTheSimplifiedPassImage) {
    LoadLevel(0, 1);
    ClickCell(0, 2);
    Wait(1.0);
    ASSERT_TRUE(IsActive("Canvas/AllRightImage/PassImage"));
    EXPECT_EQ(Engine().Require<platform::Image>("Canvas/AllRightImage/PassImage").sprite.key,
              "MainScene/all_right_text_zh");
}

// Negative values are not buttons, so only 1100 in column 0 and 1101 in column 2 have to match.
// The first layout keeps both in place and passes. The second moves 1101 to column 3, where the
// target has -1, so the game keeps running.
TEST_F(LevelResultTest, OnlyButtonsAreCompared) {
    game::MainSceneProgram& board = LoadLevel(41); // target 1100 -4 1101 -1
    board.playState.gPuzzleCurrentValues = {{1100, -1, 1101, -4}};
    board.CheckGameResult();
    EXPECT_TRUE(board.gIsGameOverSuccessFlag) << "blank and switch traded places: still solved";

    game::MainSceneProgram& again = LoadLevel(41);
    again.playState.gPuzzleCurrentValues = {{1100, -4, -1, 1101}};
    again.CheckGameResult();
    EXPECT_TRUE(again.gGameRunFlag) << "a button on the target's blank is not solved";
}

TEST_F(LevelResultTest, BestScoreAndStoredSolutionFollowTheShortestGame) {
    FixClock(9, 30);
    FinishGame(LoadLevel(5), true, 12, "first;");
    EXPECT_EQ(Session().current.gLevelBestScore, 12);
    EXPECT_EQ(ReadOne(Session(), "scoreRecord", "record_time", "game_level_id = 5"), "2024/03/05 09:30:07");
    EXPECT_EQ(ReadOne(Session(), "scoreRecord", "score", "game_level_id = 5"), "12");
    auto next = ReadLevelRow(Session(), 6);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->unlock, 1);
    EXPECT_EQ(next->best, 0);

    // A longer win still counts as a success and becomes the score read back, but the best stays
    // 12 and the solution stays with the 12-step game.
    FixClock(10, 0);
    FinishGame(LoadLevel(5), true, 15, "longer;");
    EXPECT_EQ(ReadLevelRow(Session(), 5)->best, 12);
    EXPECT_EQ(ReadLevelRow(Session(), 5)->success, 2);
    EXPECT_EQ(ReadOne(Session(), "scoreRecord", "score", "game_level_id = 5"), "15");
    EXPECT_EQ(ReadOne(Session(), "scoreRecord", "record_time", "game_level_id = 5"), "2024/03/05 10:00:07");
    EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 5"), "first;");

    // A tie with the best replaces the stored solution, and the level still has one solution row.
    FinishGame(LoadLevel(5), true, 12, "equal;");
    EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 5"), "equal;");
    EXPECT_EQ(CountRows(Session(), "levelSuccessFlow", "game_level_id = 5"), 1);

    // Three steps is fewer than 12, but a lost game changes neither the best nor the solution. The
    // play count of 4 matches the four LoadLevel calls, the lost game included.
    FinishGame(LoadLevel(5), false, 3, "lost;");
    EXPECT_EQ(ReadLevelRow(Session(), 5)->failure, 1);
    EXPECT_EQ(ReadLevelRow(Session(), 5)->best, 12);
    EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 5"), "equal;");
    EXPECT_EQ(ReadOne(Session(), "gameTimesRecord", "game_play_times", "game_level_id = 5"), "4");
}

// Level 20 opens with type 1 when level 19 is passed. Level 79 is the last, so passing it opens
// nothing; the three rows are 19, 20 and 79.
TEST_F(LevelResultTest, NextLevelUnlockCrossesTypesAndStopsAtTheLast) {
    FinishGame(LoadLevel(19), true, 4);
    auto next = ReadLevelRow(Session(), 20);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->type, 1);
    EXPECT_EQ(next->unlock, 1);

    FinishGame(LoadLevel(79), true, 4);
    EXPECT_FALSE(ReadLevelRow(Session(), 80));
    EXPECT_EQ(CountRows(Session(), "levelRecord", ""), 3);
}

TEST_F(LevelResultTest, AnExistingNextLevelRowIsLeftAlone) {
    {
        // The braces end the helper's life before the game opens the save. A newly opened level
        // gets best 0, so a 7 that survives shows that the existing row was not rewritten.
        game::SQLiteHelper db(Session().save);
        db.WriteLevelRecord(8, 0, 1, 7, 2, 1, true);
    }
    FinishGame(LoadLevel(7), true, 3);
    auto next = ReadLevelRow(Session(), 8);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->best, 7);
    EXPECT_EQ(next->success, 2);
}

// With the limit at 3, losses one and two leave the level open with failure counts 1 and 2. The
// third sets unlock to -1 and starts the count again at 0. After one pass the count simply runs
// on, to 4 here, without locking.
TEST_F(LevelResultTest, ThirdLossLocksANeverPassedLevelAgain) {
    for (int loss = 1; loss <= 3; ++loss) {
        Session().settings.gAgainLockOnFailureCnt = 3;
        FinishGame(LoadLevel(3), false, 2);
        auto row = ReadLevelRow(Session(), 3);
        ASSERT_TRUE(row);
        if (loss < 3) {
            EXPECT_EQ(row->unlock, 1) << loss;
            EXPECT_EQ(row->failure, loss);
        } else {
            EXPECT_EQ(row->unlock, -1);
            EXPECT_EQ(row->failure, 0);
        }
    }
    EXPECT_FALSE(ReadLevelRow(Session(), 4));

    Session().settings.gAgainLockOnFailureCnt = 3;
    FinishGame(LoadLevel(10), true, 3);
    for (int loss = 1; loss <= 4; ++loss) FinishGame(LoadLevel(10), false, 1);
    EXPECT_EQ(ReadLevelRow(Session(), 10)->unlock, 1) << "a level passed once never locks again";
    EXPECT_EQ(ReadLevelRow(Session(), 10)->failure, 4);
}

TEST_F(LevelResultTest, BackKeyDuringPlayLeavesWithoutRecords) {
    LoadLevel(2);
    DismissStepCounterPanel();
    // The blank of this level is in column 1, so this is a real move, and the game is left half
    // played. The start is still counted.
    ClickCell(0, 2);
    PressBack();
    EXPECT_EQ(Engine().LastRequestedScene(), "LevelScene");
    EXPECT_FALSE(ReadLevelRow(Session(), 2));
    EXPECT_EQ(ReadOne(Session(), "gameTimesRecord", "game_play_times", "game_level_id = 2"), "1");
}

TEST_F(LevelResultTest, PassedLevelStoresASquarePicture) {
    UseSoftwareRenderer(540, 960);
    LoadLevel(0);
    ClickCell(0, 2);
    Wait(1.0);
    // No picture is stored yet at 1.0 s; by 2.5 s the game over has run and the row is there.
    EXPECT_EQ(ReadOne(Session(), "levelScreenShotRecord", "length(screen_pic)", "game_level_id = 0"), "")
        << "taken during the success show, stored with the game's records";
    Wait(1.5);
    const std::string size =
        ReadOne(Session(), "levelScreenShotRecord", "length(screen_pic)", "game_level_id = 0");
    ASSERT_FALSE(size.empty());
    // The lambda keeps the helper and cursor local to the read. It uses EXPECT because a fatal
    // gtest assertion needs a function returning void.
    auto png = [&] {
        game::SQLiteHelper db(Session().save);
        game::Cursor c = db.SelectFullData("levelScreenShotRecord", "game_level_id = 0");
        EXPECT_TRUE(c.Read());
        return c.GetBlob("screen_pic");
    }();
    ASSERT_TRUE(png);
    auto image = platform::DecodePng(*png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 256);
    EXPECT_EQ(image->height, 256);
}

TEST_F(LevelResultTest, ReplayReadsTheStoredSolutionAndWritesNoRecords) {
    {
        game::SQLiteHelper db(Session().save);
        db.WriteLevelSuccessFlow(0, 1, "0,2;");
    }
    // Must be set before LoadLevel, so that the scene opens as a replay.
    Session().mainScene.gPlayStatus = 2;
    game::MainSceneProgram& board = LoadLevel(0);
    Wait(4.0); // the playback clicks the stored entry and the success show runs
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "0,2;");
    EXPECT_TRUE(board.IsBoardSolved());
    EXPECT_TRUE(IsActive("Canvas/AllRightImage")) << "the solved board stays on screen";
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");
    EXPECT_FALSE(ReadLevelRow(Session(), 0));
    EXPECT_EQ(ReadOne(Session(), "gameTimesRecord", "game_play_times", "game_level_id = 0"), "1")
        << "a replay is a start";
}

// The spare length is split evenly: (1920 - 1080) / 2 = 420. An odd remainder is rounded down, as
// in (1001 - 600) / 2 = 200.
TEST(CentredSquare, TakesTheLargestSquareInTheMiddle) {
    auto tall = game::LevelRecords::CentredSquare(1080, 1920);
    EXPECT_EQ(tall.x, 0);
    EXPECT_EQ(tall.y, 420);
    EXPECT_EQ(tall.side, 1080);
    auto wide = game::LevelRecords::CentredSquare(1001, 600);
    EXPECT_EQ(wide.x, 200);
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.side, 600);
}

} // namespace
