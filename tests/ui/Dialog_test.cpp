// The scene dialog's button sets and the immediate-mode dialog's geometry and styles.
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/state/GameSession.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneTest;

// Adds access to the scene's dialog to the scene fixture; a test must load a level first, since
// the dialog is an object of that scene.
class DialogTest : public SceneTest {
protected:
    game::DialogBaseProgram& Dialog() {
        // Looked up at every call rather than stored, so it stays right when a test loads a new
        // scene or builds a new engine.
        return Engine().Require<game::MainAlertDialogProgram>("DialogProgramObj");
    }
};

// Shows the three kinds of dialog in turn and compares the visible buttons with a table of what
// each kind should offer.
TEST_F(DialogTest, TheDescriptionChoosesTheButtons) {
    LoadLevel(0);
    using game::DialogDescription;
    struct Case {
        const char* name;
        DialogDescription dialog;
        bool ok, yesNo;
    };
    const Case cases[] = {{"info", DialogDescription::Info("Title", "Message"), true, false},
                          {"question", DialogDescription::Question("Title", "Message", [] {}), false, true},
                          {"waiting", DialogDescription::Waiting("Title", "Message"), false, false}};
    // The dialog isn't hidden between cases, so each Show must also put away the buttons of the
    // kind before it: the question has to remove the OK button that the info dialog left.
    for (const Case& c : cases) {
        Dialog().Show(c.dialog);
        EXPECT_EQ(IsActive("AlertDialog/Button_OK"), c.ok) << c.name;
        EXPECT_EQ(IsActive("AlertDialog/Button_Yes"), c.yesNo) << c.name;
        EXPECT_EQ(IsActive("AlertDialog/Button_No"), c.yesNo) << c.name;
        // The loading image belongs to the kind with no buttons, so only the waiting case, with
        // both flags false, expects it.
        EXPECT_EQ(IsActive("AlertDialog/LoadImage"), !c.ok && !c.yesNo) << c.name;
        EXPECT_EQ(Dialog().ShownTitle(), "Title");
    }
    // The panel's image is on while a dialog is up and goes off again with Hide.
    EXPECT_TRUE(Engine().Require<platform::Image>("Panel").enabled);
    Dialog().Show(DialogDescription::Waiting("", "Loading"));
    EXPECT_FALSE(IsActive("AlertDialog/Ribbon"));
    EXPECT_TRUE(IsActive("AlertDialog/LoadImage"));
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Loading");
    Dialog().Hide();
    EXPECT_FALSE(IsActive("AlertDialog"));
    EXPECT_FALSE(Engine().Require<platform::Image>("Panel").enabled);
}

// Each button runs the reaction it was shown with, once, after the dialog hid; a reaction may show the
// next dialog, and the back key answers No.
TEST_F(DialogTest, ButtonsCarryTheirOwnReactions) {
    LoadLevel(0);
    using game::DialogDescription;
    // Records the reactions in the order they run. The lambdas hold it by reference, so it is
    // declared before the dialogs that use it.
    std::vector<std::string> ran;
    Dialog().Show(DialogDescription::Question(
        "T", "first",
        [&] {
            // The entry differs if the dialog is still up when the reaction runs, so a plain "yes"
            // in the list below proves that it was hidden first.
            ran.push_back(IsActive("AlertDialog") ? "yes while shown" : "yes");
            Dialog().Show(DialogDescription::Info(
                "T", "second", [&] { ran.push_back("ok"); }, [&] { ran.push_back("back"); }));
        },
        [&] { ran.push_back("no"); }));
    // The dialog hides, then the reaction shows the second one. Hiding after the reaction instead
    // would close the new dialog too.
    Click("AlertDialog/Button_Yes");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "second") << "the reaction's dialog stays";
    Click("AlertDialog/Button_OK");
    EXPECT_FALSE(IsActive("AlertDialog"));
    EXPECT_EQ(ran, (std::vector<std::string>{"yes", "ok"}));

    // Info takes separate reactions for OK and for the back key, so the entry added by PressBack
    // tells which of them ran.
    Dialog().Show(DialogDescription::Info(
        "T", "third", [&] { ran.push_back("ok"); }, [&] { ran.push_back("back"); }));
    PressBack();
    EXPECT_FALSE(IsActive("AlertDialog"));
    Dialog().Show(DialogDescription::Question(
        "T", "fourth", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); }));
    Click("AlertDialog/Button_No");
    Dialog().Show(DialogDescription::Info("T", "fifth", [&] { ran.push_back("stale"); }));
    Dialog().Hide(); // hidden by its caller: its reaction is dropped
    // Compares the whole list, so a reaction that ran twice, or the dropped "stale" one, would
    // show up as an extra entry.
    EXPECT_EQ(ran, (std::vector<std::string>{"yes", "ok", "back", "no"}));
}

// The board's flag is off as soon as Show returns, with no frame in between, and is on again once
// the click on OK has closed the dialog.
TEST_F(DialogTest, OpenDialogStopsTheFrameClockUntilItCloses) {
    auto& board = LoadLevel(0);
    Dialog().Show(game::DialogDescription::Info("T", "M"));
    EXPECT_FALSE(board.gTimeRunFlag);
    Click("AlertDialog/Button_OK");
    EXPECT_TRUE(board.gTimeRunFlag);
}

TEST_F(DialogTest, ImmediateModeGeometry) {
    LoadLevel(0); // 1080 x 1920 screen
    auto& d = Dialog();
    // Worked by hand for 1080 x 1920: width 0.8 x 1080 = 864, title 0.08 x 1920 = 153.6, message
    // 0.2 x 1920 = 384, button row 0.075 x 1920 = 144; x = (1080 - 864) / 2 = 108 and
    // y = (1920 - 384 - 153.6 - 144) / 2 = 619.2.
    d.ShowOnGUI("Title", "Message", "Close");
    EXPECT_NEAR(d.gGuiDialogWidth, 864, 1e-3);
    EXPECT_NEAR(d.gGuiDialogTitleHeight, 153.6, 1e-3);
    EXPECT_NEAR(d.gGuiDialogContentHeight, 384, 1e-3);
    EXPECT_NEAR(d.gGuiDialogButtonHeight, 144, 1e-3);
    EXPECT_NEAR(d.gGuiDialogStartX, 108, 1e-3);
    EXPECT_NEAR(d.gGuiDialogStartY, 619.2, 1e-3);
    // The call names no layout, width or message height, so this and the sizes above come from the
    // defaults.
    EXPECT_EQ(d.gGuiDialogLayout, game::GuiDialogLayout::Info);
    ASSERT_TRUE(d.gGuiDialogButtonStringArr);
    EXPECT_EQ(*d.gGuiDialogButtonStringArr, (std::vector<std::string>{"Close"}));
    EXPECT_TRUE(d.gGuiDialogIsShow);
    EXPECT_TRUE(Engine().Require<platform::Image>("Panel").enabled);

    // Half the width and no message box: width 540, x = 270, y = (1920 - 153.6 - 144) / 2 = 811.2.
    d.ShowOnGUI("Title", "Message", "Yes, No", game::GuiDialogLayout::YesNo, 0.5f, 0);
    EXPECT_EQ(*d.gGuiDialogButtonStringArr, (std::vector<std::string>{"Yes", " No"})); // no trimming
    EXPECT_NEAR(d.gGuiDialogWidth, 540, 1e-3);
    EXPECT_NEAR(d.gGuiDialogStartX, 270, 1e-3);
    EXPECT_FLOAT_EQ(d.gGuiDialogContentHeight, 0);
    EXPECT_NEAR(d.gGuiDialogStartY, 811.2, 1e-3);
    d.ShowOnGUI("Title", "Message", "");
    EXPECT_FALSE(d.gGuiDialogButtonStringArr);
    // Clears the shown flag and switches off the panel's image, undoing what ShowOnGUI turned on.
    d.HideOnGUI();
    EXPECT_FALSE(d.gGuiDialogIsShow);
    EXPECT_FALSE(Engine().Require<platform::Image>("Panel").enabled);
}

TEST_F(DialogTest, ImmediateModeGeometryOnAPhoneSizedScreen) {
    // Must come before LoadLevel, which builds the engine with the size it finds at that moment.
    UseScreenSize(540, 960);
    LoadLevel(0);
    auto& d = Dialog();
    // 540 x 960: width 432, title 76.8, message 192, button row 72; x = 54, y = (960 - 192 - 76.8 - 72) / 2
    // = 309.6.
    d.ShowOnGUI("Title", "Message", "Close");
    // Both sides of the screen are half of 1080 x 1920, so each expected value is half of the one
    // in the test above, for example 864 / 2 = 432.
    EXPECT_NEAR(d.gGuiDialogWidth, 432, 1e-3);
    EXPECT_NEAR(d.gGuiDialogTitleHeight, 76.8, 1e-3);
    EXPECT_NEAR(d.gGuiDialogContentHeight, 192, 1e-3);
    EXPECT_NEAR(d.gGuiDialogButtonHeight, 72, 1e-3);
    EXPECT_NEAR(d.gGuiDialogStartX, 54, 1e-3);
    EXPECT_NEAR(d.gGuiDialogStartY, 309.6, 1e-3);
}

// Runs the same steps at two screen widths and expects font sizes in proportion: 64, 56 and 52 at
// 1080 become 32, 28 and 26 at 540.
TEST_F(DialogTest, StylesAreBuiltOnceFromTheScreenWidth) {
    for (const auto& [width, sizes] :
         {std::pair{1080, std::array{64, 56, 52}}, std::pair{540, std::array{32, 28, 26}}}) {
        // The engine keeps its screen size and the session keeps its styles, so each width needs
        // new ones. Tearing down and setting up by hand gives both within one test.
        TearDown();
        SetUp();
        // Multiplying first keeps the integer division exact: 1080 x 16 / 9 = 1920 and 540 x 16 /
        // 9 = 960, whereas 16 / 9 alone would be 1.
        UseScreenSize(width, width * 16 / 9);
        LoadLevel(0);
        Dialog().ShowOnGUI("Title", "Message", "Close");
        Frames(1); // the GUI pass builds the styles
        // Stops here if the styles were not built, because the lines below read through these
        // optional values.
        ASSERT_TRUE(Session().dialogStyles.gGuiDialogCustomTitleStyle);
        EXPECT_EQ(Session().dialogStyles.gGuiDialogCustomTitleStyle->fontSize, sizes[0]) << width;
        EXPECT_EQ(Session().dialogStyles.gGuiDialogCustomContentTextStyle->fontSize, sizes[1]) << width;
        EXPECT_EQ(Session().dialogStyles.gGuiDialogCustomButtonTextStyle->fontSize, sizes[2]) << width;
        EXPECT_TRUE(Session().dialogStyles.gGuiDialogCustomContentTextStyle->richText);
    }
}

} // namespace
