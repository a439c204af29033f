// The save's notices reach the player in the scene's dialog, also when the save stops taking
// writes in the middle of play, and never over a dialog the player is answering.
#include "game/db/DatabaseFile.h"
#include "game/db/SQLiteHelper.h"
#include "game/db/UnsavedSession.h"
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/ui/StartupNotice.h"
#include "tests/support/SceneFixture.h"

namespace {

class DatabaseNoticeTest : public testing_support::SceneTest {};

TEST_F(DatabaseNoticeTest, ANoticeRaisedDuringPlayWaitsForAFreeDialog) {
    LoadLevel(1, 0);
    game::WatchDatabaseNotices(Engine());
    Frames(2);
    EXPECT_FALSE(IsActive("Canvas/AlertDialog"));

    // A message of the game is up when the disk fills.
    Board().gDialogProgram->Show(game::DialogDescription::Info("Info", "a message of the game"));
    Session().save.PlayOnWithoutSaving(game::UnsavedReason::DiskFull, DatabasePath());
    Frames(3);
    EXPECT_EQ(TextOf("Canvas/AlertDialog/Text"), "a message of the game") << "the message stays";

    Click("Canvas/AlertDialog/Button_OK");
    Frames(3);
    ASSERT_TRUE(IsActive("Canvas/AlertDialog"));
    EXPECT_NE(TextOf("Canvas/AlertDialog/Text").find("The disk is full"), std::string::npos)
        << TextOf("Canvas/AlertDialog/Text");
    Click("Canvas/AlertDialog/Button_OK");
    Frames(3);
    EXPECT_FALSE(IsActive("Canvas/AlertDialog")) << "told once";
}

} // namespace
