// The star bar's help: the five cases of the star rules in three languages, and the dialog that shows it
// with its headings in red.
#include "game/db/SQLiteHelper.h"
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/scoreboard/StarRulesHelp.h"
#include "game/state/GameSession.h"
#include "game/state/ScoreboardSceneLib.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using game::ScoreboardSceneLib;

// Tests the star rules' help in two steps: the message builder by itself, fed from a table of
// rules, and then the dialog that shows its text. The dialog tests either call the scoreboard's
// StarInfoBarHelp through the fixture or click the star bar in the scoreboard scene. They read the
// outcome from the dialog's texts, the click sound's play count and, in one test, the pixels of a
// drawn frame. Where a test changes the session's rules or preferences, it does so before asking
// for the help.
struct HelpCase {
    // The row 2, 6, 40 expects two blocks: passes 1 to 2 pay by score (40 for one star, 80 for
    // two), then passes 3 to 6 pay one star. With m at 0 the first block is missing, with n at 0
    // the second. A -1 in either stands for every pass and makes the other number irrelevant, as
    // in 5, -1. Languages are 0 English, 1 simplified and 2 traditional Chinese.
    int m, n, a, language;
    const char* message; // null: no help
};

TEST(StarRulesHelpTest, EachCaseOfTheRulesInEachLanguage) {
    const HelpCase cases[] = {
        {0, 5, 0, 0, "<color='#C00000'>In 1 ~ 5 pass of each level: </color>get 1 star."},
        {0, 5, 0, 2, "<color='#C00000'>每關的第 1 ~ 5 次過關</color>\n得 1 顆星。"},
        {1, 3, 100, 1,
         "<color='#C00000'>每关的第 1 次过关</color>\n分数 100 分，得 1 颗星。\n分数 200 分，得 2 "
         "颗星。\n依此类推 "
         "...\n\n<color='#C00000'>每关的第 2 ~ 3 次过关</color>\n得 1 颗星。"},
        {2, 6, 40, 0,
         "<color='#C00000'>The first 2 pass of each level</color>\nScore 40: get 1 star.\nScore 80: get 2 "
         "stars.\n...\n\n<color='#C00000'>In 3 ~ 6 pass of each level: </color>get 1 star."},
        {3, 0, 50, 0,
         "<color='#C00000'>The first 3 pass of each level</color>\nScore 50: get 1 star.\nScore 100: get 2 "
         "stars.\n...\n\n"},
        {2, 0, 50, 2,
         "<color='#C00000'>每關的前 2 次過關</color>\n分數 50 分，得 1 顆星。\n分數 100 分，得 2 "
         "顆星。\n依此类推 "
         "...\n\n"},
        {-1, 4, 10, 0,
         "<color='#C00000'>Each pass of each level</color>\nScore 10: get 1 star.\nScore 20: get 2 "
         "stars.\n...\n\n"},
        {-1, 4, 10, 1,
         "<color='#C00000'>每关的每次过关</color>\n分数 10 分，得 1 颗星。\n分数 20 分，得 2 "
         "颗星。\n依此类推 ...\n\n"},
        {0, -1, 0, 0, "<color='#C00000'>Each pass of each level: </color>get 1 star."},
        {5, -1, 0, 1, "<color='#C00000'>每关的每次过关</color>\n得 1 颗星。"},
        {0, -1, 0, 2, "<color='#C00000'>每關的每次過關</color>\n得 1 顆星。"},
        {2, -2, 10, 0, nullptr},
        {0, 0, 10, 0, nullptr},
        {-2, 3, 10, 0, nullptr},
    };
    for (const auto& c : cases) {
        // Added to the failures of this turn of the loop, as the checks below are the same lines
        // for all rows.
        SCOPED_TRACE("M " + std::to_string(c.m) + ", N " + std::to_string(c.n) + ", language " +
                     std::to_string(c.language));
        // The language comes first here but last in a row of the table.
        const auto message = game::StarRulesHelpMessage(c.language, c.m, c.n, c.a);
        if (!c.message) {
            EXPECT_FALSE(message);
            continue;
        }
        // Stops the test before an empty result would be dereferenced below.
        ASSERT_TRUE(message);
        EXPECT_EQ(*message, c.message);
    }
}

class StarRulesHelpDialogTest : public testing_support::SceneTest {
protected:
    // Looked up by name at each call, so no pointer is kept across a scene load.
    platform::AudioSource* ClickSound() {
        return Engine().Require("ButtonClickSound").Get<platform::AudioSource>();
    }
    game::MainAlertDialogProgram& Dialog() { return *Board().gDialogProgram; }
    // Whether the dialog is shown is read anew at each call, so a second call without hiding it
    // takes the path for an open dialog.
    void Help() {
        Session().scoreboard.StarInfoBarHelp(Session(), &Dialog(), Dialog().IsShown(), ClickSound());
    }
    // Pixels of the dialog's message that are plainly red.
    int RedPixels() {
        // Draws the dialog as it is now; without a new frame the read could return the picture
        // from before the last change.
        Frames(1);
        const platform::Rect px = Engine().CanvasToScreen(Engine().Require("AlertDialog/Text").CanvasRect());
        auto image = Engine().ReadScreen(px);
        EXPECT_TRUE(image);
        int red = 0;
        // EXPECT_TRUE does not end the function, so the loop itself must cope with a missing
        // image. The markup's C00000 is 192, 0, 0 and passes the limits; a glyph's rim pixel mixed
        // half with white, about 223, 127, 127, is not counted.
        for (size_t i = 0; image && i + 3 < image->rgba.size(); i += 4)
            if (image->rgba[i] > 180 && image->rgba[i + 1] < 90 && image->rgba[i + 2] < 90) ++red;
        return red;
    }
};

TEST_F(StarRulesHelpDialogTest, BuildSettingsShowTheOneStarPassesWithTheHeadingInRed) {
    // The red count at the end needs frames that are really drawn, so the renderer is chosen
    // before the level loads.
    UseSoftwareRenderer(540, 960);
    LoadLevel(3);
    Help();
    ASSERT_TRUE(Dialog().IsShown());
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "info");
    // The same text as the table's first row, so the rules a build starts with act as m 0 and n 5.
    EXPECT_EQ(TextOf("AlertDialog/Text"),
              "<color='#C00000'>In 1 ~ 5 pass of each level: </color>get 1 star.");
    EXPECT_TRUE(IsActive("AlertDialog/Button_OK"));
    EXPECT_FALSE(IsActive("AlertDialog/Button_Yes"));
    EXPECT_EQ(ClickSound()->PlayCount(), 1);
    EXPECT_GT(RedPixels(), 100) << "the heading is drawn red";

    Help(); // a second touch while the help shows
    // The count stays at 1: while the dialog shows, the call does not even click.
    EXPECT_EQ(ClickSound()->PlayCount(), 1);

    // The control for the count above: the same words without the tag, so any red left would come
    // from the dialog's own pictures.
    Dialog().Show(game::DialogDescription::Info("info", "In 1 ~ 5 pass of each level: get 1 star."));
    EXPECT_EQ(RedPixels(), 0) << "without the markup nothing is red";
}

TEST_F(StarRulesHelpDialogTest, RulesWithoutACaseOnlyClick) {
    // 2 and -2 are a pair for which the table expects no message.
    Session().scoreboard.gSuccessCntForGetMoreStars = 2;
    Session().scoreboard.gSuccessCntForGetOneStar = -2;
    LoadLevel(3, 1);
    Help();
    // The click is independent of the message: it sounds although no dialog follows.
    EXPECT_EQ(ClickSound()->PlayCount(), 1);
    EXPECT_FALSE(Dialog().IsShown());

    // 2 and 4 do have a message, so now the dialog opens, and with the sound off the count keeps
    // the 1 of the first call.
    Session().scoreboard.gSuccessCntForGetOneStar = 4;
    Session().preferences.gSoundEnableFlag = false;
    Help();
    EXPECT_EQ(ClickSound()->PlayCount(), 1) << "sound off";
    ASSERT_TRUE(Dialog().IsShown());
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "说 明");
}

} // namespace

namespace {

TEST_F(StarRulesHelpDialogTest, TheScoreboardsStarBarOpensTheHelp) {
    {
        // The inner block ends the helper's life before the scene opens. Its 7 and 1 match the
        // best score and success count set in the session below, so the save and the session tell
        // the same story.
        game::SQLiteHelper db(Session().save);
        db.WriteLevelRecord(3, 0, 1, 7, 1, 0, true);
    }
    Session().preferences.gIsChineseLanguage = 0;
    Session().current.gLevelId = 3;
    Session().current.gLevelCurrentScore = 7;
    Session().current.gCustomConditionPassFlag = true;
    Session().current.gLevelBestScore = 7;
    Session().current.gLevelGameOverSuccessCnt = 1;
    OpenScene("ScoreboardScene");
    Wait(1);
    Click("star_info_bar");
    EXPECT_TRUE(IsActive("AlertDialog"));
    EXPECT_EQ(TextOf("AlertDialog/Text"),
              "<color='#C00000'>In 1 ~ 5 pass of each level: </color>get 1 star.");
    Click("AlertDialog/Button_OK");
    EXPECT_FALSE(IsActive("AlertDialog"));
}

} // namespace
