// The two choosers built as the game builds them, on a real database: what a tile shows, which tiles
// are locked under each setting, the progress bars, the scroll position, and where a touch leads.
#include "game/db/SQLiteHelper.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/choosers/LevelSceneProgram.h"
#include "game/scenes/choosers/LevelTypeSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "platform/render/PngCodec.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::SceneTest;

// Ids count from 0 while the label on a tile starts at 1, so id 0 is the object "LevelGroup000"
// that reads "001". The buffer leaves room beyond the three digits.
std::string Tile(int pLevelId) {
    char name[32];
    std::snprintf(name, sizeof name, "LevelGroup%03d", pLevelId);
    return name;
}

class ChooserTest : public SceneTest {
protected:
    // Language 0 gives the English texts that most tests compare with. A test wanting one of the
    // Chinese texts passes 1 or 2 to OpenLevelList.
    void SetUp() override {
        SceneTest::SetUp();
        Session().preferences.gIsChineseLanguage = 0;
    }
    // A level row as the game scene writes it.
    void StoreLevel(int pLevelId, int pUnlock, int pBest = 0, int pSuccess = 0) {
        game::SQLiteHelper db(Session().save);
        // The type is looked up from the current settings, so with 20 levels to a type id 25 is
        // stored under type 1. Set level counts before storing rows, because the type is fixed at
        // the moment of writing. An unlock value of 1 opens the level, and -1 marks one that was
        // locked again.
        db.WriteLevelRecord(pLevelId, Session().settings.GetLevelTypeOfLevelId(pLevelId), pUnlock, pBest,
                            pSuccess, 0, true);
    }
    void StoreSolution(int pLevelId) {
        game::SQLiteHelper db(Session().save);
        db.WriteLevelSuccessFlow(pLevelId, 1, "0,2;");
    }
    void StorePicture(int pLevelId, std::vector<std::uint8_t> pPng) {
        game::SQLiteHelper db(Session().save);
        db.WriteLevelScreenShotRecord(pLevelId, pPng);
    }
    // Type and language are put into the session before the scene opens, since the tiles and
    // titles are expected to match them at once. Leaving out the language sets it back to 0, even
    // after an earlier call with another one.
    void OpenLevelList(int pLevelType, int pLanguage = 0) {
        Session().preferences.gIsChineseLanguage = pLanguage;
        Session().current.gLevelType = pLevelType;
        OpenScene("LevelScene");
    }
    game::LevelSceneProgram& LevelList() {
        return Engine().Require<game::LevelSceneProgram>("LevelSceneProgramObj");
    }
    // Looked up anew on each call, so after another scene opens the caller gets that scene's own
    // scroll view and not one kept from before.
    platform::ScrollRect& View() { return Engine().Require<platform::ScrollRect>("Scroll View"); }
    // Whether the object lies wholly inside the scroll view's visible area.
    bool ShownInView(const std::string& pPath) {
        // Only the vertical extent is compared, because the list scrolls up and down. Half a unit
        // of slack absorbs rounding: with a view starting at y 100, an item starting at 99.6 still
        // counts as shown and one at 99.4 does not.
        const platform::Rect view = Engine().Require("Scroll View/Viewport").CanvasRect();
        const platform::Rect item = Engine().Require(pPath).CanvasRect();
        return item.y >= view.y - 0.5f && item.y + item.h <= view.y + view.h + 0.5f;
    }
};

TEST_F(ChooserTest, AFreshDatabaseOpensOnlyTheFirstLevelOfTheGame) {
    OpenLevelList(0);
    EXPECT_FALSE(IsActive(Tile(0) + "/Lock"));
    for (int id = 1; id < 20; ++id) EXPECT_TRUE(IsActive(Tile(id) + "/Lock")) << id;
    EXPECT_EQ(TextOf(Tile(0) + "/Text"), "001");
    EXPECT_EQ(TextOf(Tile(19) + "/Text"), "020");
    EXPECT_EQ(Engine().Find(Tile(20)), nullptr) << "only the chosen type is listed";
    EXPECT_EQ(TextOf(Tile(0) + "/Score"), "");
    EXPECT_FALSE(IsActive(Tile(0) + "/ReplayImage"));
    EXPECT_FALSE(IsActive("LevelGroupOriginal")) << "the template is gone";
    EXPECT_FALSE(IsActive("LeaderboardButton"));
    // The bar of the type fills over time, so its number is read only after the fill has had time
    // to finish.
    Wait(0.5);
    EXPECT_EQ(TextOf("TotalLevelCount/Number"), "0 / 80");
    EXPECT_EQ(TextOf("TypeLevelCount/Number"), "0 / 20");
    EXPECT_EQ(TextOf("Title"), "Level");

    OpenLevelList(1);
    for (int id = 20; id < 40; ++id) EXPECT_TRUE(IsActive(Tile(id) + "/Lock")) << id;
    EXPECT_EQ(TextOf(Tile(20) + "/Text"), "021") << "numbers run through all types";
}

TEST_F(ChooserTest, TilesShowBestScoreAndReplayIconOnlyForAScoredSolvedLevel) {
    // Three mixtures of best score and solution: neither one alone brings up the replay icon,
    // while the score text depends on the best score only. Level 3 gets no row at all and so stays
    // locked.
    StoreLevel(0, 1, 0, 0);
    StoreSolution(0); // a solution without a best score does not count
    StoreLevel(1, 1, 12, 1);
    StoreSolution(1);
    StoreLevel(2, 1, 1234, 3); // best score but no stored solution
    OpenLevelList(0);
    EXPECT_EQ(TextOf(Tile(0) + "/Score"), "");
    EXPECT_FALSE(IsActive(Tile(0) + "/ReplayImage"));
    EXPECT_EQ(TextOf(Tile(1) + "/Score"), "Best: 12");
    EXPECT_TRUE(IsActive(Tile(1) + "/ReplayImage"));
    EXPECT_EQ(TextOf(Tile(2) + "/Score"), "Best: 1,234");
    EXPECT_FALSE(IsActive(Tile(2) + "/ReplayImage"));
    EXPECT_TRUE(IsActive(Tile(3) + "/Lock"));

    // The records stay as they are and only the language changes, so any difference in the texts
    // comes from the preference.
    OpenLevelList(0, 1);
    EXPECT_EQ(TextOf(Tile(1) + "/Score"), "最佳: 12");
    EXPECT_EQ(TextOf("Title"), "关  卡");
    OpenLevelList(0, 2);
    EXPECT_EQ(TextOf("Title"), "關  卡");
    EXPECT_EQ(TextOf("TypeLevelCount/Text"), "過 關 / 遊 戲 類 型");
}

TEST_F(ChooserTest, LockRuleFollowsTheUnlockSettings) {
    // Type 1 (ids 20..39) with no rows, except 25 that locked itself again after failures.
    StoreLevel(25, -1);
    // One combination of settings with the ids expected to be open under it. The test checks all
    // 20 tiles in each case, so a tile wrongly open fails just as one wrongly locked does.
    struct Case {
        bool oneByOne, typeOneByOne;
        int unlockStarNum;
        std::vector<int> open; // every other tile of the type is locked
    };
    // The 19 ids of type 1 other than 25. A level that locked itself again stays locked even where
    // the settings open everything else.
    std::vector<int> allButRelocked;
    for (int id = 20; id < 40; ++id)
        if (id != 25) allButRelocked.push_back(id);
    for (const Case& c : {
             Case{true, true, 0, {}},              // levels and types one by one: nothing of a closed type
             Case{true, false, 0, {20}},           // the first level of every type is open
             Case{false, true, 0, allButRelocked}, // nothing to buy: everything open
             Case{false, false, 0, allButRelocked},
             Case{false, true, 5, {}}, // levels are bought: locked until bought
         }) {
        // The settings are changed before the scene is opened again, so every case gets a newly
        // built list that reflects them.
        Session().settings.gLevelOneByOne = c.oneByOne;
        Session().settings.gLevelTypeOneByOne = c.typeOneByOne;
        Session().settings.gUnlockLevelStarNum = c.unlockStarNum;
        OpenLevelList(1);
        for (int id = 20; id < 40; ++id) {
            const bool open = std::find(c.open.begin(), c.open.end(), id) != c.open.end();
            EXPECT_EQ(IsActive(Tile(id) + "/Lock"), !open)
                << "level " << id << " with " << c.oneByOne << c.typeOneByOne << " " << c.unlockStarNum;
        }
        // Level 25 is in none of the open lists, so its lock shows in all five cases, with a
        // picture of its own that tells it from a level never opened.
        EXPECT_EQ(Engine().Require<platform::Image>(Tile(25) + "/Lock").sprite.key,
                  "LevelScene/Aqua_Lock_Again");
        // Asserted because the next line dereferences it. The exact comparison also shows that
        // opening the scene repeatedly does not pile up entries: after the fifth opening the list
        // still holds 25 just once.
        ASSERT_TRUE(Session().current.gLevelAgainLockList);
        EXPECT_EQ(*Session().current.gLevelAgainLockList, std::vector<int>{25});
    }
    // With types not opened one by one, the label counts from the start of the type: id 21 is the
    // second level of type 1 and reads "002". With both settings on, the same tile would follow
    // "021" as "022".
    Session().settings.gLevelOneByOne = true;
    Session().settings.gLevelTypeOneByOne = false;
    OpenLevelList(1);
    EXPECT_EQ(TextOf(Tile(21) + "/Text"), "002") << "numbering restarts in each type";
}

TEST_F(ChooserTest, TypeBarCountsUpInFifthsThenShowsThePassedLevels) {
    // Seven passed levels in type 0, one open but unpassed, and one passed in type 1. That gives 7
    // for the type and 7 + 1 = 8 for the whole game.
    for (int id = 0; id < 7; ++id) StoreLevel(id, 1, 5, 1);
    StoreLevel(7, 1);
    StoreLevel(30, 1, 4, 2); // another type: counts for the whole game only
    OpenLevelList(0);
    EXPECT_EQ(TextOf("TypeLevelCount/Number"), "0 / 20");
    EXPECT_EQ(TextOf("TotalLevelCount/Number"), "8 / 80") << "the whole-game bar is set at once";
    // A fifth of 20 levels is 4, so the first step shows 4. The second would reach 8, which is
    // past the 7 passed levels, so the count stops at 7.
    Wait(0.05);
    EXPECT_EQ(TextOf("TypeLevelCount/Number"), "4 / 20");
    Wait(0.05);
    EXPECT_EQ(TextOf("TypeLevelCount/Number"), "7 / 20");
    // The filled part is measured against the laid-out width of the bar: a bar 200 wide would be
    // filled to 70 for 7 of 20.
    const float full = Engine().Require("TypeLevelCount").LayoutSize().x;
    EXPECT_FLOAT_EQ(Engine().Require("TypeLevelCount/LevelPass").Rect().sizeDelta.x, full * 7 / 20);
}

TEST_F(ChooserTest, AfterAPassTheListBringsThatLevelIntoView) {
    for (int id = 0; id < 20; ++id) StoreLevel(id, 1, 3, 1);
    // One session field carries two meanings. A negative whole number names the level to bring
    // into view, while a positive value is a scroll position between 0 and 1, where 1 is the top.
    Session().current.gLevelSceneScrollbarPosition = -19; // what a success of level 19 leaves
    OpenLevelList(0);
    Frames(2);
    EXPECT_LT(View().NormalizedPosition().y, 1.0f);
    EXPECT_TRUE(ShownInView(Tile(19)));

    Session().current.gLevelSceneScrollbarPosition = -7;
    OpenLevelList(0);
    Frames(2);
    EXPECT_TRUE(ShownInView(Tile(7)));

    // Minus 0 is just 0, so a pass of level 0 cannot be told from having no position. Both lead to
    // the top, which is where level 0 is. The value -0.5 names no level either and ends there too.
    for (float stored : {0.0f, -0.5f}) { // level 0 passed, or no position: the list starts at the top
        Session().current.gLevelSceneScrollbarPosition = stored;
        OpenLevelList(0);
        Frames(2);
        EXPECT_FLOAT_EQ(View().NormalizedPosition().y, 1.0f) << stored;
    }
    Session().current.gLevelSceneScrollbarPosition = 0.25f; // a position stored when a tile was opened
    OpenLevelList(0);
    EXPECT_FLOAT_EQ(View().NormalizedPosition().y, 0.25f);
}

TEST_F(ChooserTest, OpenTileStartsTheLevelAndItsReplayIconTheReplay) {
    StoreLevel(0, 1, 1, 1);
    StoreSolution(0);
    StoreLevel(1, 1);
    OpenLevelList(0);
    // A position other than the starting 1 is set first, so the value saved by the click can be
    // recognised as the one the list really had.
    View().SetNormalizedPosition({0, 0.6f});
    Click(Tile(1));
    // The level, the play status and the scroll position are already stored when the click
    // returns. Only the change of scene waits, so they can be checked before and after it.
    EXPECT_EQ(Session().current.gLevelId, 1);
    EXPECT_EQ(Session().mainScene.gPlayStatus, 1);
    EXPECT_FLOAT_EQ(Session().current.gLevelSceneScrollbarPosition, 0.6f);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene") << "the click sound plays first";
    Wait(0.25);
    EXPECT_EQ(Engine().ActiveSceneName(), "MainScene");

    Session().current.gLevelSceneScrollbarPosition = 0; // back at the top, where tile 001 is in view
    OpenLevelList(0);
    // The icon lies within the tile, so the touch must be taken by the icon alone. Status 2
    // instead of 1 shows that the replay was chosen and not ordinary play.
    Click(Tile(0) + "/ReplayImage");
    Wait(0.25);
    EXPECT_EQ(Session().current.gLevelId, 0);
    EXPECT_EQ(Session().mainScene.gPlayStatus, 2);
    EXPECT_EQ(Engine().ActiveSceneName(), "MainScene");
}

TEST_F(ChooserTest, TheListScrollsByDraggingAndByTheWheelWithoutOpeningALevel) {
    for (int id = 0; id < 20; ++id) StoreLevel(id, 1, 3, 1);
    OpenLevelList(0);
    // A precondition: if the last tile were visible from the start, finding it in view after the
    // drag would prove nothing.
    ASSERT_FALSE(ShownInView(Tile(19)));
    Drag(Tile(5), 0, 400); // the finger starts on an open tile and pushes the list up
    // Longer than the 0.25 seconds in which a touched tile opens its level elsewhere in these
    // tests, so a drag mistaken for a touch would have changed the scene by now.
    Wait(0.3);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene") << "a drag is not a touch on the tile";
    EXPECT_LT(View().NormalizedPosition().y, 1.0f);
    EXPECT_TRUE(ShownInView(Tile(19)));

    // No time passes after this click, so the level list is still the active scene and its live
    // position can be compared with the stored one.
    Click(Tile(17)); // the position the list was left at is what comes back
    EXPECT_EQ(Session().current.gLevelId, 17);
    EXPECT_FLOAT_EQ(Session().current.gLevelSceneScrollbarPosition, View().NormalizedPosition().y);

    OpenLevelList(0);
    Wheel("Scroll View", -100); // far past the end: held at the end
    EXPECT_FLOAT_EQ(View().NormalizedPosition().y, 0.0f);
    // Starting from the end at 0, a single notch the other way must move the list off it. The 100
    // notches that follow overshoot the start and must be held at 1.
    Wheel("Scroll View/Viewport", 1); // between tiles as well as over them
    const float oneNotch = View().NormalizedPosition().y;
    EXPECT_GT(oneNotch, 0.0f);
    Wheel("Scroll View", 100);
    EXPECT_FLOAT_EQ(View().NormalizedPosition().y, 1.0f);
    EXPECT_TRUE(ShownInView(Tile(0)));
}

TEST_F(ChooserTest, LockedTileExplainsAndTheBackKeyClosesThatFirst) {
    OpenLevelList(0, 2);
    Click(Tile(4));
    ASSERT_TRUE(IsActive("AlertDialog"));
    EXPECT_EQ(TextOf("AlertDialog/Text"), "此關卡尚未解鎖 !!");
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "訊 息");
    EXPECT_TRUE(IsActive("AlertDialog/Button_OK"));
    // The touched level is remembered by its id even though it does not open. The wait that
    // follows is long enough for a wrongly started change of scene to show.
    EXPECT_EQ(Session().current.gWillUnlockIndex, 4);
    Wait(0.3);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
    PressBack();
    EXPECT_FALSE(IsActive("AlertDialog"));
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
    PressBack();
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelTypeScene");
}

TEST_F(ChooserTest, StoredPicturesAppearOnTheirTilesAndABrokenOneIsLeftOut) {
    // 4 by 4 pixels of 4 bytes each make 64 bytes. The loop sets the first and last byte of each
    // pixel, red and alpha, which gives solid red.
    platform::PixelImage red{4, 4, std::vector<std::uint8_t>(64, 0)};
    for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    StorePicture(0, platform::EncodePng(red));
    // Five bytes that are no PNG, so decoding must fail and the tile must keep its default
    // picture.
    StorePicture(1, {1, 2, 3, 4, 5});
    StoreLevel(0, 1, 2, 1);
    StoreLevel(1, 1, 2, 1);
    // Both ways of decoding must give the same colours and the same handling of the broken
    // picture. They differ in size only.
    for (bool background : {true, false}) {
        Session().current.gLevelType = 0;
        // The variant builds the ordinary scene first, because the object holding the switch
        // exists only after that. OpenLevelList cannot be used here since it opens the scene by
        // its usual name, so the type is set by hand.
        Engine().RegisterScene("LevelSceneVariant",
                               [background](platform::Engine& e, platform::SceneObject& root) {
                                   game::BuildLevelScene(e, root);
                                   root.Find("LevelSceneProgramObj")
                                       ->Get<game::LevelSceneProgram>()
                                       ->gDecodeScreenShotsInBackground = background;
                               });
        OpenScene("LevelSceneVariant");
        const platform::Sprite& shown = Engine().Require<platform::Image>(Tile(0) + "/Image").sprite;
        ASSERT_TRUE(shown.pixels) << background;
        // Decoded on a worker, a picture is held at the pixels its tile shows it at.
        const platform::Rect tile =
            Engine().CanvasToScreen(Engine().Require(Tile(0) + "/Image").CanvasRect());
        // The worker scales to the size of the tile in screen pixels, hence the conversion from
        // canvas units above. Decoded directly, the picture keeps its own 4 by 4.
        EXPECT_EQ(shown.pixels->width, background ? static_cast<int>(tile.w) : 4);
        EXPECT_EQ(shown.pixels->height, background ? static_cast<int>(tile.h) : 4);
        EXPECT_EQ(shown.pixels->rgba[0], 255);
        EXPECT_EQ(shown.pixels->rgba[1], 0);
        EXPECT_EQ(Engine().Require<platform::Image>(Tile(1) + "/Image").sprite.key, "LevelScene/level_tile");
        // The broken picture must be taken off the count as well. If only successes lowered it,
        // one picture would stay pending for good.
        EXPECT_EQ(LevelList().PicturesPending(), 0);
        Wait(0.5); // the bars fill
        EXPECT_TRUE(Engine().Idle()) << "nothing is left running for a picture that cannot be shown";
    }
}

// --- The level-type chooser ---

TEST_F(ChooserTest, TypeChooserOnAFreshDatabaseOpensTheFirstTypeOnly) {
    Session().preferences.gIsChineseLanguage = 0;
    OpenScene("LevelTypeScene");
    EXPECT_FALSE(IsActive("LevelTypeGroup00/Lock"));
    for (const char* tile : {"LevelTypeGroup01", "LevelTypeGroup02", "LevelTypeGroup03"})
        EXPECT_TRUE(IsActive(std::string(tile) + "/Lock")) << tile;
    EXPECT_EQ(TextOf("LevelTypeGroup00/Text"), "Normal");
    EXPECT_EQ(TextOf("LevelTypeGroup03/Text"), "Swap Type 2");
    EXPECT_EQ(Engine().Require<platform::Image>("LevelTypeGroup01/Image").sprite.key,
              "MainScene/sign-3228713_960_720");
    EXPECT_FALSE(IsActive("LeaderboardButton"));
    EXPECT_FALSE(IsActive("LevelTypeGroup00/LeaderboardDetailButton"));
    Wait(0.5);
    EXPECT_EQ(TextOf("TotalLevelCount/Number"), "0 / 80");
    EXPECT_EQ(TextOf("Title"), "Game Type");

    // The message names the type before the touched one: type 2 is opened by passing the last
    // level of type 1, "Obstacles".
    Click("LevelTypeGroup02");
    EXPECT_EQ(TextOf("AlertDialog/Text"),
              "This level type is not unlocked yet !!\n\nPass the last level of \"Obstacles\" to unlock it.");
    Wait(0.3);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelTypeScene");
    PressBack();
    EXPECT_FALSE(IsActive("AlertDialog"));
    PressBack();
    EXPECT_EQ(Engine().LastRequestedScene(), "HomeScene");
}

// The tiles are paper: on a dark background their labels turn white, so the paper turns dark with them.
TEST_F(ChooserTest, TileLabelsStayReadableOnLightAndDarkBackgrounds) {
    // The weights add up to 1, so black gives 0 and white gives 1. A difference above 0.5
    // therefore means paper and ink lie more than half the scale apart.
    const auto luminance = [](platform::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    StoreLevel(0, 1, 7, 1);
    for (const int background : {4, 9}) {
        Session().preferences.gBackgroundType = background;
        for (const std::string scene : {"LevelTypeScene", "LevelScene"}) {
            Session().current.gLevelType = 0;
            OpenScene(scene);
            const std::string tile = scene == "LevelScene" ? Tile(0) : "LevelTypeGroup00";
            const float paper = luminance(Engine().Require<platform::Image>(tile).color);
            for (const char* label : {"/Text", "/Score"}) {
                const platform::Text& text = Engine().Require<platform::Text>(tile + label);
                // An empty label shows no ink, so there is nothing to compare. Level 0 has a best
                // score of 7 so that the score label of its tile does get checked.
                if (text.text.empty()) continue;
                const platform::Color ink = text.color;
                EXPECT_GT(std::abs(paper - luminance(ink)), 0.5f) << scene << label << " on " << background;
            }
        }
    }
    Session().preferences.gBackgroundType = 0;
}

TEST_F(ChooserTest, TypeChooserLocksFollowTheSettingsAndTheRecords) {
    // The first levels of types 0, 1 and 2 are open and type 3 has no rows. Type 3 is therefore
    // the only one whose lock depends on the settings, and it is locked only when both are on.
    StoreLevel(0, 1);
    StoreLevel(20, 1); // passing level 19 opened the first level of type 1
    StoreLevel(40, 1, 0, 0);
    struct Case {
        bool oneByOne, typeOneByOne;
        std::vector<bool> locked;
    };
    for (const Case& c :
         {Case{true, true, {false, false, false, true}}, Case{false, true, {false, false, false, false}},
          Case{true, false, {false, false, false, false}}}) {
        Session().settings.gLevelOneByOne = c.oneByOne;
        Session().settings.gLevelTypeOneByOne = c.typeOneByOne;
        OpenScene("LevelTypeScene");
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(IsActive("LevelTypeGroup0" + std::to_string(t) + "/Lock"), c.locked[t])
                << "type " << t << " with " << c.oneByOne << c.typeOneByOne;
    }
    // Best totals, when shown, leave out a type whose unlocked levels all scored 0.
    Session().settings.gLevelOneByOne = Session().settings.gLevelTypeOneByOne = true;
    // Type 1 adds up to 0 + 1500 + 7 = 1507. Type 2 has a single open level scored 0 and type 3
    // has no rows, so both stay blank.
    StoreLevel(21, 1, 1500, 1);
    StoreLevel(22, 1, 7, 1);
    Engine().RegisterScene("LevelTypeSceneWithTotals", [](platform::Engine& e, platform::SceneObject& root) {
        game::BuildLevelTypeScene(e, root);
        root.Require<game::LevelTypeSceneProgram>("LevelTypeSceneProgramObj").gIsShowLevelBestScore = true;
    });
    OpenScene("LevelTypeSceneWithTotals");
    EXPECT_EQ(TextOf("LevelTypeGroup01/Score"), "Best: 1,507");
    EXPECT_EQ(TextOf("LevelTypeGroup02/Score"), "");
    EXPECT_EQ(TextOf("LevelTypeGroup03/Score"), "");
}

TEST_F(ChooserTest, TypeChooserOpensTheLevelListAndRestoresItsScrollPosition) {
    // Nine types of four levels. Type 3 then starts at id 3 * 4 = 12, which is why its first tile
    // reads "013" further down.
    Session().settings.gLevelCount = {4, 4, 4, 4, 4, 4, 4, 4, 4}; // enough types to scroll
    // Without one-by-one levels no type is locked, so type 3 can be opened although the database
    // has no rows.
    Session().settings.gLevelOneByOne = false;
    OpenScene("LevelTypeScene");
    EXPECT_EQ(TextOf("LevelTypeGroup08/Text"), "09") << "a type without a name shows its number";
    platform::ScrollRect& view = View();
    view.SetNormalizedPosition({0, 0.4f});
    Click("LevelTypeGroup03");
    Wait(0.25);
    EXPECT_EQ(Session().current.gLevelType, 3);
    EXPECT_FLOAT_EQ(Session().current.gLevelTypeSceneScrollbarPosition, 0.4f);
    // A newly chosen type has no level position to return to, so its list opens at the top, while
    // the position among the types is kept for the way back.
    EXPECT_FLOAT_EQ(Session().current.gLevelSceneScrollbarPosition, 0.0f);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
    EXPECT_EQ(TextOf(Tile(12) + "/Text"), "013");

    OpenScene("LevelTypeScene");
    EXPECT_FLOAT_EQ(View().NormalizedPosition().y, 0.4f);
    Session().current.gLevelTypeSceneScrollbarPosition = 0;
    OpenScene("LevelTypeScene");
    EXPECT_FLOAT_EQ(View().NormalizedPosition().y, 1.0f) << "a stored 0 leaves the list at its start";
}

} // namespace
