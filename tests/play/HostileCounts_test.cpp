// Counts and scores from a hand-edited save: out-of-range values are read through the stored-value
// rules, and the counts a game raises stop at the cap instead of overflowing.
#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <climits>

namespace {

using game::kSaneCountMax;
using testing_support::ReadLevelRow;
using testing_support::ReadOne;

class HostileCountsTest : public testing_support::SceneTest {};

// One stored level before a game and what must be read back after it. The first four numbers go
// into the save as they stand, and the expect fields are the row once that single game has ended.
struct StoredLevel {
    const char* name;
    int best, success, failure, playTimes;
    bool win; // level 1: (0,3) solves it in one step, (0,2) fails it at its limit
    int expectBest, expectSuccess, expectFailure, expectPlayTimes;
};

// A stored count is first brought into range and then raised by one, so INT_MIN failures and a
// loss give 0 + 1 = 1, while INT_MAX successes and a win stay at kSaneCountMax. Counts the game
// does not raise must come back in range too: -9 failures read 0 after a win.
TEST_F(HostileCountsTest, GamesOnHostileCountsStayInRange) {
    const StoredLevel cases[] = {
        {"success count at the int limit, then a win", 1, INT_MAX, 0, 4, true, 1, kSaneCountMax, 0, 5},
        {"failure count at the int limit, then a loss", 0, 0, INT_MAX, 4, false, 0, 0, kSaneCountMax, 5},
        {"play count at the int limit", 1, 3, 0, INT_MAX, true, 1, 4, 0, kSaneCountMax},
        {"play count at the cap stays there", 1, 3, 0, kSaneCountMax, true, 1, 4, 0, kSaneCountMax},
        {"negative best score is replaced by a win", -5, 2, 0, 4, true, 1, 3, 0, 5},
        {"negative counts read as none", 0, -7, -9, -3, true, 1, 1, 0, 1},
        {"negative counts and a loss", 0, -7, INT_MIN, INT_MIN, false, 0, 0, 1, 1},
    };
    for (const StoredLevel& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs its own fresh save, or the rows of the previous one would still be
        // there.
        TearDown();
        SetUp();
        {
            game::SQLiteHelper db(Session().save);
            db.WriteLevelRecord(1, 0, 1, c.best, c.success, c.failure, true);
            db.WriteGamePlayTimesRecord(1, c.playTimes);
        }
        LoadLevel(1);
        DismissStepCounterPanel();
        // Checked before any move, so the values must already be in range when the level loads,
        // not just when the game is written.
        EXPECT_GE(Session().current.gLevelBestScore, 0);
        EXPECT_GE(Session().current.gLevelGameOverSuccessCnt, 0);
        ClickCell(0, c.win ? 3 : 2);
        Wait(2.5);
        // A loss stops at the step limit's dialog, and the scoreboard follows only after OK; a win
        // gets there by itself.
        if (!c.win) {
            Click("Canvas/AlertDialog/Button_OK");
            Wait(1.0);
        }
        ASSERT_EQ(Engine().LastRequestedScene(), "ScoreboardScene");
        auto row = ReadLevelRow(Session(), 1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->best, c.expectBest);
        EXPECT_EQ(row->success, c.expectSuccess);
        EXPECT_EQ(row->failure, c.expectFailure);
        EXPECT_EQ(Session().current.gLevelGameOverSuccessCnt, c.expectSuccess)
            << "what the scoreboard is handed";
        EXPECT_EQ(ReadOne(Session(), "gameTimesRecord", "game_play_times", "game_level_id = 1"),
                  std::to_string(c.expectPlayTimes));
        if (c.win) {
            EXPECT_EQ(ReadOne(Session(), "levelSuccessFlow", "flow_steps", "game_level_id = 1"), "0,3;")
                << "a win over a bad best stores its solution";
        }
    }
}

// Results are held between 0 and kSaneCountMax: 5 - 10 gives 0, not -5. The pairs of INT_MAX and
// INT_MIN have sums that do not fit an int, so adding first and limiting afterwards in int would
// overflow.
TEST(StoredCounts, SaturatingAddStaysInRange) {
    EXPECT_EQ(game::SaturatingAdd(0, 1), 1);
    EXPECT_EQ(game::SaturatingAdd(kSaneCountMax, 1), kSaneCountMax);
    EXPECT_EQ(game::SaturatingAdd(INT_MAX, INT_MAX), kSaneCountMax);
    EXPECT_EQ(game::SaturatingAdd(5, -10), 0);
    EXPECT_EQ(game::SaturatingAdd(INT_MIN, INT_MIN), 0);
    EXPECT_EQ(game::SaturatingAdd(10, -10), 0);
}

} // namespace
