// The locked-item chooser component on a small scene of its own: which items go by video, which for
// stars, and the dialogs it answers with. No scene of the game uses it.
#include "game/scenekit/LayoutKit.h"
#include "game/scenes/choosers/UnlockClickBaseProgram.h"
#include "game/state/GameSession.h"
#include "game/state/ScoreboardSceneLib.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using game::ScoreboardSceneLib;
using platform::SceneObject;

// A chooser's item as a subclass would make it: counts the videos it is asked to show.
class CountingItemProgram : public game::UnlockClickBaseProgram {
public:
    // The override does nothing but count, so a test can tell that an item chose the video way,
    // and no reward or unlock follows from it.
    int videos = 0;
    void ShowAdmobRewardAds() override { ++videos; }
};

// BuildChooser must run before the other helpers, which look objects up by name in the scene it
// loads. Touch goes through the engine's pointer input rather than calling the item, so whatever
// lies over an item can take the tap; the tests therefore hide an open dialog before the next
// touch.
class UnlockClickBaseTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, then English is chosen, which the expected texts count
        // on until a test sets another language.
        SceneTest::SetUp();
        Session().preferences.gIsChineseLanguage = 0;
    }
    // Items "Item<i>" in a row, each with a "Lock" child shown or not.
    void BuildChooser(const std::vector<int>& pLocked, const std::vector<int>& pUnlocked,
                      std::vector<int> pWatchAds, int pPrice) {
        // The builder runs later, inside LoadSceneNow, so it holds its own copies of the lists and
        // the price.
        Engine().RegisterScene("ChooserScene", [=](platform::Engine&, SceneObject& root) {
            SceneObject& canvas = game::layout::Fill(root, "Canvas");
            // One dialog program serves all the items. It is made before them because each item is
            // given a pointer to it.
            auto& dialog = root.AddChild("DialogProgramObj").Add<game::DialogBaseProgram>();
            int slot = 0;
            auto add = [&](int index, bool locked) {
                // The running slot, not the index, sets the place: the first item is at 100, the
                // next at 230, whatever their numbers. At 120 wide and 130 apart, neighbours do
                // not overlap.
                SceneObject& item = game::layout::Node(canvas, "Item" + std::to_string(index),
                                                       {{0, 1}, {100.0f + 130 * slot++, -200}, {120, 120}});
                game::layout::AddImage(item, "");
                item.Add<platform::Button>();
                // The lock picture lies over the middle of the item, just where Touch taps. As it
                // is no raycast target, the tap reaches the item's button.
                game::layout::AddImage(game::layout::Node(item, "Lock", {{0.5f, 0.5f}, {0, 0}, {60, 60}}),
                                       "LevelScene/lock")
                    .raycastTarget = false;
                // The child exists either way; its active state is the one thing that sets a
                // locked item apart from an unlocked one here.
                item.RequireChild("Lock").SetActive(locked);
                auto& program = item.Add<CountingItemProgram>();
                program.gWatchAdsUnlockArray = pWatchAds;
                program.gUnlockStarNum = pPrice;
                program.gDialogProgram = &dialog;
                // Each item gets two sounds of its own, so a play count tells which item was
                // touched and which way it answered.
                program.gLockThingClickAudio =
                    &game::layout::MakeSound(root, "LockSound" + std::to_string(index));
                program.gUnlockThingClickAudio =
                    &game::layout::MakeSound(root, "OpenSound" + std::to_string(index));
            };
            for (int i : pLocked) add(i, true);
            for (int i : pUnlocked) add(i, false);
            // Built after the items, so that the dialog lies over them in the canvas.
            game::layout::BuildAlertDialog(canvas);
        });
        // The assertion leaves this helper only, not the test that called it.
        ASSERT_TRUE(Engine().LoadSceneNow("ChooserScene"));
        Frames(1);
    }
    CountingItemProgram& Item(int index) {
        return Engine().Require<CountingItemProgram>("Item" + std::to_string(index));
    }
    // The index must be one given to BuildChooser, as the found object is used without a check.
    // Press and release at the same point within one frame make a click.
    void Touch(int index) {
        SceneObject* o = Engine().Find("Item" + std::to_string(index));
        const platform::Rect at = Engine().CanvasToScreen(o->CanvasRect());
        const platform::Vec2 middle{at.x + at.w / 2, at.y + at.h / 2};
        Engine().GetInput().QueuePointer({platform::PointerKind::Press, middle});
        Engine().GetInput().QueuePointer({platform::PointerKind::Release, middle});
        Frames(1);
    }
    game::DialogBaseProgram& Dialog() {
        return Engine().Require<game::DialogBaseProgram>("DialogProgramObj");
    }
};

TEST_F(UnlockClickBaseTest, ListedItemsAndThoseFromTheLastEntryOnGoByVideo) {
    // 100 stars are far above the price of 10, so a star item is asked about and not refused.
    testing_support::StoreStars(Session(), 100);
    BuildChooser({3, 7, 8, 19, 20, 25}, {}, {3, 7, 20}, 10);
    // 3, 7 and 20 are in the list; 25 is not, but lies beyond its last entry.
    for (int index : {3, 7, 20, 25}) {
        SCOPED_TRACE("item " + std::to_string(index));
        Touch(index);
        EXPECT_EQ(Item(index).videos, 1);
        EXPECT_EQ(Session().current.gWillUnlockIndex, index);
        EXPECT_FALSE(Dialog().IsShown());
        // Asking for a video does not yet unlock the item.
        EXPECT_FALSE(Item(index).gIsChooseThingUnlock);
        EXPECT_EQ(Item(index).gLockThingClickAudio->PlayCount(), 1);
    }
    // 8 and 19 lie between list entries and below the last one, 20, so they are paid for with
    // stars.
    for (int index : {8, 19}) {
        SCOPED_TRACE("item " + std::to_string(index));
        Touch(index);
        EXPECT_EQ(Item(index).videos, 0);
        EXPECT_TRUE(Dialog().IsShown()) << "a star item asks to pay";
        EXPECT_TRUE(IsActive("AlertDialog/Button_Yes"));
        // Closes the dialog so that it neither covers the next item nor makes its check pass by
        // itself.
        Dialog().Hide();
    }
    EXPECT_EQ(Session().progress.gStarNum, 100) << "asking costs nothing";
}

TEST_F(UnlockClickBaseTest, OneEntryIsOnlyTheThreshold) {
    BuildChooser({4, 5, 6}, {}, {5}, 10);
    EXPECT_FALSE(Item(4).IsWatchAdsItem(4));
    // The answer depends on the index passed in, not on the item asked: item 4 answers for 5 and 6
    // too.
    EXPECT_TRUE(Item(4).IsWatchAdsItem(5));
    EXPECT_TRUE(Item(4).IsWatchAdsItem(6));
    Touch(6);
    EXPECT_EQ(Item(6).videos, 1);
    EXPECT_EQ(Item(6).GetChooseThingIndex(), 6);
    // In the name "Item6" the digits start at position 4, after the four letters, and give the
    // index 6.
    EXPECT_EQ(Item(6).gGameObjectNameDigitalStartIndex, 4);
}

TEST_F(UnlockClickBaseTest, StarPricesAndTheVideoAllowanceAnswerWithDialogs) {
    testing_support::StoreStars(Session(), 10);
    Session().scoreboard.gRewardCurrentTimesForUnlock = 2; // both videos of this game end are used
    BuildChooser({3, 8}, {1}, {3, 7, 20}, 10);

    Touch(8); // stars equal to the price
    // 10 stars against a price of 10 are enough: the comparison includes equality.
    ASSERT_TRUE(Dialog().IsShown());
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "info");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "You have 10 stars,\n\ndo you reduce 10 stars to unlock ?");
    EXPECT_TRUE(IsActive("AlertDialog/Button_Yes"));
    EXPECT_TRUE(IsActive("AlertDialog/Button_No"));
    EXPECT_EQ(Session().current.gWillUnlockIndex, 8);
    Dialog().Hide();

    Touch(3);
    // Item 3 is in the video list, but with the allowance used up it answers with an information
    // and starts no video.
    EXPECT_EQ(Item(3).videos, 0);
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Unlock up to 2 at the end of each game.");
    EXPECT_TRUE(IsActive("AlertDialog/Button_OK"));
    Dialog().Hide();

    // One star short of the price. The language changes without reloading the scene, so the
    // dialog's words are chosen at the touch.
    testing_support::StoreStars(Session(), 9);
    Session().preferences.gIsChineseLanguage = 2;
    Touch(8);
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "訊 息");
    EXPECT_EQ(TextOf("AlertDialog/Text"),
              "目前您只有 9 顆星星，\n\n但解鎖需要 10 顆星星，\n\n所以，無法進行解鎖 !!");
    EXPECT_TRUE(IsActive("AlertDialog/Button_OK"));
    Dialog().Hide();

    Touch(1); // an unlocked item is simply chosen
    EXPECT_TRUE(Item(1).gIsChooseThingUnlock);
    // An unlocked item plays its other sound, and neither a video nor a dialog comes in between.
    EXPECT_EQ(Item(1).gUnlockThingClickAudio->PlayCount(), 1);
    EXPECT_EQ(Item(1).gLockThingClickAudio->PlayCount(), 0);
    EXPECT_FALSE(Dialog().IsShown());
}

} // namespace
