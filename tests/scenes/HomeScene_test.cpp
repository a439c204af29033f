// The home scene: the once-per-run reading, language, music and seasonal themes, the icon row, the
// start button, App Option, Remove Ads and the back key.
#include "tests/play/PlayTestSupport.h"
#include "tests/support/MenuSceneTest.h"

#include "game/db/DatabaseFile.h"
#include "game/db/SQLiteHelper.h"
#include "game/scenes/home/HomeAlertDialogProgram.h"
#include "game/scenes/home/HomeSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/SharedState.h"
#include "game/state/StoredPreferences.h"
#include "platform/ads/BannerView.h"
#include "platform/device/Device.h"
#include "platform/device/PlatformActions.h"
#include "platform/widgets/Dropdown.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Drives the home scene as a player would and checks what it shows, plays and stores. A test
// prepares the clock, the locale, the save database or the shared session, opens the scene, taps
// objects by path, and then compares captions, sprites, sound counts and database rows. There are
// two ways in: StorePreferences leaves rows for the scene to read at the start of a run, while
// AlreadyReadThisRun skips that reading so that the session values set by the test stand. Either
// must come before OpenHome, because the scene takes its look from that state as it opens. A
// separate fixture draws App Option in software to check its pixels.
class HomeSceneTest : public testing_support::MenuSceneTest {
protected:
    // Looked up afresh on each call, because every OpenHome builds the scene again. Do not hold
    // the returned reference across a scene change.
    game::HomeSceneProgram& Home() { return Engine().Require<game::HomeSceneProgram>("HomeSceneProgramObj"); }
    game::HomeAlertDialogProgram& Dialog() {
        return Engine().Require<game::HomeAlertDialogProgram>("DialogProgramObj");
    }
    // What an earlier run left: the tables and a preference row.
    void StorePreferences(int pLanguage, int pMusic, int pBackground, int pSnowYear, int pNewYearYear) {
        game::SQLiteHelper db(Session().save);
        // The fixed 1s are sound on, the first button skin and the first score effect.
        // StorePreferences(0, 1, 8, 2024, 2024) therefore reads back through StoredPreferenceRow
        // as "0|1|1|8|1|1|2024|2024".
        db.WriteDbPreferenceBasic(pLanguage, 1, pMusic, pBackground, 1, 1, pSnowYear, pNewYearYear);
        // Record -1 counts the starts of the game, so this save looks as if it had been opened
        // four times before.
        db.WriteGamePlayTimesRecord(-1, 4);
    }
    // Gives the whole row as one string, columns joined by "|", so that a single comparison also
    // catches a column that changed by accident. The column order here is the order that the
    // expected strings in the tests follow.
    std::string StoredPreferenceRow() {
        return Rows(
            "select is_chinese_language, sound_enable, music_type, background_type, input_button_type, "
            "score_effect_type, snow_autostart_year, ch_new_year_autostart_year from dbPreferenceBasic");
    }
    // Skips the stored preferences: the shared state as the test sets it.
    void AlreadyReadThisRun() {
        Session().current.gOpenGameIntoHomeSceneFlag = false;
        // English is fixed because many tests compare captions such as "Music: Off". A test that
        // wants another language has to set it after this call, or it is put back to 0.
        Session().preferences.gIsChineseLanguage = 0;
    }
};

// With no preference row the language comes from the system: zh_TW gives 2, and the captions are
// in traditional characters. The ten stars are a starting value held in the session only, since
// the check further down finds assetRecord empty.
TEST_F(HomeSceneTest, FirstStartOnATraditionalChineseSystemWritesOnlyTheStartCounter) {
    UseLocale("zh_TW.UTF-8");
    OpenHome();

    EXPECT_EQ(Session().preferences.gIsChineseLanguage, 2);
    EXPECT_EQ(Session().progress.gStarNum, 10);
    EXPECT_EQ(Session().progress.gGamePlayTimes, 1);
    ASSERT_NE(MusicPlayer(), nullptr);
    EXPECT_EQ(MusicPlayer()->clipKey, "Music/Darktown_Strutters_Ball");
    EXPECT_TRUE(MusicPlayer()->IsPlaying());
    EXPECT_EQ(TextOf("MusicImage/Text"), "音樂: 開");
    EXPECT_EQ(TextOf("VoiceImage/Text"), "音效: 開");
    EXPECT_EQ(TextOf("SetupImage/Text"), "設定");
    EXPECT_EQ(TextOf("AppOptionImage/Text"), "App 項目");
    EXPECT_EQ(Rows("select game_level_id, game_play_times from gameTimesRecord order by 1"), "-2|3\n-1|1");
    // A count cannot be negative, so a sum of 0 proves that all five tables are empty. Storing
    // defaults on the first start would break this.
    EXPECT_EQ(Rows("select (select count(*) from dbPreferenceBasic) + (select count(*) from assetRecord) + "
                   "(select count(*) from unlockRecord) + (select count(*) from levelRecord) + "
                   "(select count(*) from scoreRecord)"),
              "0");

    // Coming back later in the run reads nothing again and counts no start.
    Tap("SetupImage");
    // The scene change comes a moment after the tap, since the load waits for the click sound.
    // Without this wait the home scene would still be active.
    Wait(0.25);
    ASSERT_EQ(Engine().ActiveSceneName(), "SetupScene");
    PressBack();
    ASSERT_EQ(Engine().ActiveSceneName(), "HomeScene");
    EXPECT_EQ(Rows("select game_play_times from gameTimesRecord where game_level_id = -1"), "1");
}

// A stored value of -1 means that no preference row is written, and the locale decides. The last
// two cases store a language that disagrees with the locale, and the stored one wins. The cases
// without a row must stay first: NewRun keeps the database, so a row stored by an earlier case
// would decide for them too.
TEST_F(HomeSceneTest, LanguageFromTheSystemUnlessOneIsStored) {
    const struct {
        const char* locale;
        int stored;
        int expected;
    } cases[] = {{"zh_CN.UTF-8", -1, 1},
                 {"zh_HK.UTF-8", -1, 2},
                 {"de_DE.UTF-8", -1, 0},
                 {"zh_TW.UTF-8", 0, 0},
                 {"en_US.UTF-8", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        NewRun();
        UseLocale(c.locale);
        if (c.stored >= 0) StorePreferences(c.stored, 1, 8, 2012, 2012);
        OpenHome();
        EXPECT_EQ(Session().preferences.gIsChineseLanguage, c.expected);
    }
}

// Each case starts from background 8 and both years at 2024. A theme that switches on stamps its
// own year column and leaves the other alone: 10 December 2025 turns the row into
// "0|1|2|1|1|1|2025|2024". The dates sit on the first and last day of each window and just outside
// it, so moving a limit by one day fails a case.
TEST_F(HomeSceneTest, SeasonalThemesSwitchOnOncePerYear) {
    const struct {
        const char* now;
        int storedMusic;
        int music, background, snowYear, newYearYear;
    } cases[] = {
        {"2025-12-10 09:00:00", 1, 2, 1, 2025, 2024}, // Christmas: music and snowflakes
        {"2025-12-01 00:00:00", 1, 2, 1, 2025, 2024},
        {"2025-12-25 23:59:59", 1, 2, 1, 2025, 2024},
        {"2025-12-10 09:00:00", 0, 0, 8, 2024, 2024}, // music off: no theme at all
        {"2025-12-26 09:00:00", 1, 1, 8, 2024, 2024},
        {"2025-01-09 09:00:00", 1, 3, 8, 2024, 2025}, // 20 days before 29 January
        {"2025-02-02 09:00:00", 1, 3, 8, 2024, 2025}, // 4 days after
        {"2025-01-08 09:00:00", 1, 1, 8, 2024, 2024},
        {"2025-02-03 09:00:00", 1, 1, 8, 2024, 2024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " music " + std::to_string(c.storedMusic));
        NewRun();
        // NewRun keeps the save, as the test of a second start relies on. Without removing it
        // here, each case would begin with the rows and play counts of the one before.
        std::filesystem::remove(game::SQLiteBase::DatabasePath());
        StorePreferences(0, c.storedMusic, 8, 2024, 2024);
        UseClock(c.now);
        OpenHome();
        EXPECT_EQ(Session().preferences.gMusicType, c.music);
        EXPECT_EQ(Session().preferences.gBackgroundType, c.background);
        EXPECT_EQ(StoredPreferenceRow(),
                  "0|1|" + std::to_string(c.music) + "|" + std::to_string(c.background) + "|1|1|" +
                      std::to_string(c.snowYear) + "|" + std::to_string(c.newYearYear));
        if (c.music != 0) {
            EXPECT_EQ(MusicPlayer()->clipKey, "Music/" + Session().settings.gMusicTypeString[c.music]);
            EXPECT_TRUE(MusicPlayer()->IsPlaying());
        } else {
            // With music off the player object still exists, it just does not play, so it can be
            // asked without a null check.
            EXPECT_FALSE(MusicPlayer()->IsPlaying());
        }
        // The two backgrounds that can come out here, 1 and 8, are both light. The dark ones begin
        // above 8.
        EXPECT_EQ(Session().current.gIsBackgroundDeep, false);
    }
}

TEST_F(HomeSceneTest, ASecondStartOnTheSameChristmasDayKeepsThePlayersChoice) {
    StorePreferences(0, 1, 8, 2024, 2024);
    UseClock("2025-12-10 09:00:00");
    OpenHome();
    ASSERT_EQ(Session().preferences.gMusicType, 2);
    // The player went back to the brisk tune and the L-Green background.
    { game::SQLiteHelper(Session().save).WriteDbPreferenceBasic(0, 1, 1, 6, 1, 1, 2025, 2024); }
    // The row now carries 2025 as its snowflake year, which marks the Christmas theme as already
    // given. Were it given again, music 2 and background 1 would replace the 1 and 6 chosen here,
    // and the comparison with this copy would fail.
    const std::string before = StoredPreferenceRow();

    NewRun();
    OpenHome();
    EXPECT_EQ(Session().preferences.gMusicType, 1);
    EXPECT_EQ(Session().preferences.gBackgroundType, 6);
    EXPECT_EQ(StoredPreferenceRow(), before);
}

TEST_F(HomeSceneTest, ALanguageChosenForTheRunIsNeverStored) {
    StorePreferences(0, 1, 8, 2024, 2024);
    UseClock("2025-12-10 09:00:00"); // the Christmas theme stores the preferences
    // The stored row is read before the language is overridden, so that the override comes last.
    // Reading happens once per run, so opening the scene afterwards does not bring the stored 0
    // back.
    game::ReadPreferencesOncePerRun(Session());
    game::UseLanguageForThisRun(Session(), 2);
    OpenHome();
    EXPECT_EQ(Session().preferences.gIsChineseLanguage, 2) << "the run is shown in its language";
    EXPECT_EQ(StoredPreferenceRow(), "0|1|2|1|1|1|2025|2024") << "the player's language stays stored";
}

// Switching off stores 0, yet switching on again brings back tune 3 and not the default 1, so the
// tune has to be remembered while the music is off. The preference table starts empty here, and a
// result of exactly "3" at the end shows that the second write replaced the first instead of
// adding a row.
TEST_F(HomeSceneTest, MusicIconTurnsTheNewYearTuneOffAndBackOn) {
    AlreadyReadThisRun();
    Session().preferences.gMusicType = 3;
    OpenHome();
    ASSERT_TRUE(MusicPlayer()->IsPlaying());
    ASSERT_EQ(MusicPlayer()->clipKey, "Music/chinese_new_year");

    Tap("MusicImage");
    EXPECT_EQ(Session().preferences.gMusicType, 0);
    EXPECT_FALSE(MusicPlayer()->IsPlaying());
    EXPECT_EQ(TextOf("MusicImage/Text"), "Music: Off");
    EXPECT_EQ(Engine().Require<platform::Image>("MusicImage").sprite.key, "HomeScene/music_off");
    EXPECT_EQ(Rows("select music_type from dbPreferenceBasic"), "0");

    Tap("MusicImage");
    EXPECT_EQ(Session().preferences.gMusicType, 3);
    EXPECT_TRUE(MusicPlayer()->IsPlaying());
    EXPECT_EQ(MusicPlayer()->clipKey, "Music/chinese_new_year");
    EXPECT_EQ(TextOf("MusicImage/Text"), "Music: On");
    EXPECT_EQ(Rows("select music_type from dbPreferenceBasic"), "3");
    // One play from opening the scene and one from switching the music back on.
    EXPECT_EQ(PlayCount("Music/chinese_new_year"), 2);
    EXPECT_EQ(PlayCount("Sound/ButtonClickSound"), 2);
}

// Here no tune was playing earlier in the run, so there is none to go back to and the icon falls
// back to music 1.
TEST_F(HomeSceneTest, MusicSwitchedOnFromOffResumesTheBriskTune) {
    AlreadyReadThisRun();
    Session().preferences.gMusicType = 0;
    OpenHome();
    EXPECT_FALSE(MusicPlayer()->IsPlaying());
    Tap("MusicImage");
    EXPECT_EQ(Session().preferences.gMusicType, 1);
    EXPECT_EQ(MusicPlayer()->clipKey, "Music/Darktown_Strutters_Ball");
}

TEST_F(HomeSceneTest, SoundIconIsStoredAtOnceAndSilencesTheClick) {
    AlreadyReadThisRun();
    OpenHome();
    Tap("VoiceImage");
    EXPECT_FALSE(Session().preferences.gSoundEnableFlag);
    EXPECT_EQ(TextOf("VoiceImage/Text"), "Sound: Off");
    EXPECT_EQ(Rows("select sound_enable from dbPreferenceBasic"), "0");
    EXPECT_EQ(PlayCount("Sound/ButtonClickSound"), 1) << "the click before the change still sounds";
    // This tap is made while sound is still off, so it stays silent even though it turns sound on.
    // That is why the count remains 1 after two taps.
    Tap("VoiceImage");
    EXPECT_EQ(PlayCount("Sound/ButtonClickSound"), 1);
    EXPECT_EQ(Rows("select sound_enable from dbPreferenceBasic"), "1");
}

TEST_F(HomeSceneTest, EachSkinGivesItsIcons) {
    const struct {
        int skin;
        const char *music, *setup, *removeAds, *option;
    } cases[] = {
        {1, "HomeScene/music_on", "HomeScene/setup_button", "HomeScene/no_ad_circle", "HomeScene/app_option"},
        {2, "HomeScene/music_on_ring", "HomeScene/setup_button_ring", "HomeScene/no_ad_circle_ring",
         "ScoreboardScene/level_button_ring"},
        {3, "HomeScene/music_on_paper", "HomeScene/setup_button_paper", "HomeScene/no_ad_circle_paper",
         "ScoreboardScene/level_button_paper"},
        {4, "HomeScene/music_on_sticky", "HomeScene/setup_button_sticky", "HomeScene/no_ad_circle_sticky",
         "ScoreboardScene/level_button_sticky"},
        {5, "HomeScene/music_on_paint", "HomeScene/setup_button_paint", "HomeScene/no_ad_circle_paint",
         "ScoreboardScene/level_button_paint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        AlreadyReadThisRun();
        Session().preferences.gInputButtonType = c.skin;
        // Sound is switched off so that the sound icon shows its "off" picture, while the music
        // icon next to it shows "on". One pass then covers both states.
        Session().preferences.gSoundEnableFlag = false;
        OpenHome();
        auto sprite = [&](const char* path) { return Engine().Require<platform::Image>(path).sprite.key; };
        EXPECT_EQ(sprite("MusicImage"), c.music);
        // "HomeScene/" is 10 characters and "music_on" is 8, so only the icon name is swapped and
        // the skin's ending stays: "HomeScene/music_on_ring" becomes "HomeScene/bell_off_ring".
        EXPECT_EQ(sprite("VoiceImage"), std::string(c.music).replace(10, 8, "bell_off"));
        EXPECT_EQ(sprite("SetupImage"), c.setup);
        EXPECT_EQ(sprite("RemoveAdsImage"), c.removeAds);
        EXPECT_EQ(sprite("AppOptionImage"), c.option);
        // The scene keeps its own copy of the skin. For a fixed skin it equals the shared
        // preference; for the random choice below, only this copy holds the skin that was drawn.
        EXPECT_EQ(Home().gInputButtonType, c.skin);
    }
    // Random (0) picks one of the five for this scene and leaves the shared choice alone.
    AlreadyReadThisRun();
    Session().preferences.gInputButtonType = 0;
    OpenHome();
    EXPECT_GE(Home().gInputButtonType, 1);
    EXPECT_LE(Home().gInputButtonType, 5);
    EXPECT_EQ(Session().preferences.gInputButtonType, 0);
}

TEST_F(HomeSceneTest, CaptionsTurnWhiteOnADarkBackground) {
    for (int background : {4, 11}) {
        SCOPED_TRACE(background);
        AlreadyReadThisRun();
        Session().preferences.gBackgroundType = background;
        OpenHome();
        const platform::Color c = Engine().Require<platform::Text>("RemoveAdsImage/Text").color;
        // Backgrounds above 8 count as dark, so 4 must leave the caption in another colour and 11
        // must turn it pure white.
        EXPECT_EQ(c.r == 1 && c.g == 1 && c.b == 1, background > 8);
    }
}

TEST_F(HomeSceneTest, IconRowIsLaidOutToTheCanvasWidth) {
    AlreadyReadThisRun();
    OpenHome();
    auto* grid = &Engine().Require<platform::GridLayout>("Scroll View for Buttons/Viewport/Content");
    // Three columns with the least spacing need 880 of the 1040 units, while four would need 1220.
    EXPECT_EQ(grid->constraintCount, 3); // 3 x 200 + 2 x 140 < 1040 < 4 x 200 + 3 x 140
    // The 440 units left over are divided by the number of columns, not by the two gaps: each gap
    // is about 146.7, and the same amount remains for the outer edges.
    EXPECT_FLOAT_EQ(grid->spacing.x, (1040.0f - 600.0f) / 3.0f);
}

TEST_F(HomeSceneTest, TitleWordsAppearOneByOne) {
    AlreadyReadThisRun();
    OpenHome();
    EXPECT_FALSE(IsActive("TitleWord1"));
    // Just past 0.2 seconds the first word is there and the second is not. After 0.6 more, at
    // 0.81, the fourth is shown, which fits a step of about 0.2 seconds per word.
    Wait(0.21);
    EXPECT_TRUE(IsActive("TitleWord1"));
    EXPECT_FALSE(IsActive("TitleWord2"));
    Wait(0.6);
    EXPECT_TRUE(IsActive("TitleWord4"));
    EXPECT_EQ(TextOf("TitleWord1"), "Slide");
}

TEST_F(HomeSceneTest, StartButtonShrinksWhilePressedAndOpensTheLevelTypes) {
    AlreadyReadThisRun();
    OpenHome();
    platform::SceneObject& start = Engine().Require("StartButton");
    // Measured before any press, while the button has its full size, and used again for the
    // release that must count as a click.
    const platform::Vec2 at = ScreenCentre("StartButton");
    PressAt("StartButton");
    EXPECT_FLOAT_EQ(start.Rect().localScale.x, 0.75f);
    EXPECT_EQ(start.Get<platform::Image>()->sprite.key, "HomeScene/start_button_pressed");

    // Let go elsewhere: the look comes back and nothing opens.
    ReleaseAt({10, 10});
    Frames(1);
    EXPECT_FLOAT_EQ(start.Rect().localScale.x, 1.0f);
    EXPECT_EQ(start.Get<platform::Image>()->sprite.key, "HomeScene/start_button");
    // Longer than the delay between a valid click and its scene load, so a load wrongly started by
    // the release outside would have been requested by now.
    Wait(0.3);
    EXPECT_EQ(Engine().LastRequestedScene(), "HomeScene");

    PressAt("StartButton");
    ReleaseAt(at);
    EXPECT_FLOAT_EQ(start.Rect().localScale.y, 1.0f);
    EXPECT_EQ(PlayCount("Sound/ButtonClickSound"), 1);
    EXPECT_EQ(Engine().LastRequestedScene(), "HomeScene") << "the load waits for the click sound";
    Wait(0.25);
    EXPECT_EQ(Engine().LastRequestedScene(), "LevelTypeScene");
}

// The level counts hold one entry per level type. With a single type there is nothing to choose
// between, so the type scene is skipped: 20 levels lead to the level chooser, and a single level
// opens the board directly.
TEST_F(HomeSceneTest, StartButtonWithASingleLevelTypeOpensItsChooserOrItsOnlyLevel) {
    for (const auto& [counts, scene] :
         {std::pair{std::vector<int>{20}, "LevelScene"}, std::pair{std::vector<int>{1}, "MainScene"}}) {
        SCOPED_TRACE(scene);
        AlreadyReadThisRun();
        Session().settings.gLevelCount = counts;
        OpenHome();
        Tap("StartButton");
        Wait(0.25);
        EXPECT_EQ(Engine().LastRequestedScene(), scene);
    }
}

TEST_F(HomeSceneTest, StartButtonIgnoresPressesWhileADialogIsOpen) {
    AlreadyReadThisRun();
    Session().settings.gRemoveBannerAdsStarNum = 5;
    OpenHome();
    Tap("RemoveAdsImage");
    ASSERT_TRUE(Dialog().IsShown());
    // The handler is called directly, past the hit testing, so the check covers the handler's own
    // refusal and not merely a dialog that covers the button. 0.75 is the scale of the pressed
    // look, so a scale still at 1 means that the press was ignored.
    Home().ObjectTouchProcess(Engine().Require("StartButton"), nullptr, 0.75f);
    EXPECT_FLOAT_EQ(Engine().Require("StartButton").Rect().localScale.x, 1.0f);
}

// Every caption, the two-line Chinese "Remove Ads" one included, is shown whole without scrolling.
TEST_F(HomeSceneTest, EveryIconCaptionFitsTheVisibleIconRow) {
    for (int language = 0; language <= 2; ++language) {
        SCOPED_TRACE(language);
        AlreadyReadThisRun();
        Session().preferences.gIsChineseLanguage = language;
        // Without a price the Remove Ads icon is hidden, and its caption, the one most likely to
        // overflow, would not be laid out in the row.
        Session().settings.gRemoveBannerAdsStarNum = 5;
        OpenHome();
        Frames(2);
        const platform::Rect view = Engine().Require("Scroll View for Buttons/Viewport").CanvasRect();
        for (const char* icon :
             {"MusicImage", "VoiceImage", "SetupImage", "AppOptionImage", "RemoveAdsImage"}) {
            const platform::Rect caption = Engine().Require(std::string(icon) + "/Text").CanvasRect();
            // Half a unit of tolerance absorbs rounding in the layout. Both edges are checked,
            // since a caption can be cut off at the top as well as at the bottom.
            EXPECT_GE(caption.y, view.y - 0.5f) << icon;
            EXPECT_LE(caption.y + caption.h, view.y + view.h + 0.5f) << icon;
        }
    }
}

// The price setting decides whether the icon is there. The tests below show it with a positive
// price, paid in stars, and with -1, where passing every level is the condition.
TEST_F(HomeSceneTest, RemoveAdsIsHiddenWithoutAPrice) {
    AlreadyReadThisRun();
    OpenHome();
    EXPECT_FALSE(IsActive("RemoveAdsImage"));
    EXPECT_TRUE(IsActive("AppOptionImage"));
}

// The number of stars is looked at on each tap, not when the scene opens: with 4 the dialog only
// informs, and after 6 are stored the same icon offers the purchase. Yes takes 5 of the 6, and
// both the remaining star and the unlock must reach the database, or the purchase would be lost or
// free in the next run.
TEST_F(HomeSceneTest, RemoveAdsForStars) {
    AlreadyReadThisRun();
    Session().settings.gRemoveBannerAdsStarNum = 5;
    testing_support::StoreStars(Session(), 4);
    OpenHome();
    ASSERT_TRUE(IsActive("RemoveAdsImage"));
    Tap("RemoveAdsImage");
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "Remove Ads");
    EXPECT_EQ(TextOf("AlertDialog/Text"),
              "You have 4 stars,\n\nbut you need 5 stars to remove ads,\n\nso you can't remove it.");
    EXPECT_TRUE(IsActive("AlertDialog/Button_OK"));
    EXPECT_FALSE(IsActive("AlertDialog/Button_Yes"));
    Tap("AlertDialog/Button_OK");
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_EQ(Session().progress.gStarNum, 4);

    testing_support::StoreStars(Session(), 6);
    Tap("RemoveAdsImage");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "You have 6 stars,\n\ndo you reduce 5 stars to remove ads ?");
    Tap("AlertDialog/Button_Yes");
    EXPECT_EQ(Session().progress.gStarNum, 1);
    EXPECT_TRUE(Session().progress.gRemoveBannerAds);
    EXPECT_FALSE(IsActive("RemoveAdsImage"));
    EXPECT_EQ(Rows("select asset_num from assetRecord where asset_type = 0"), "1");
    EXPECT_EQ(Rows("select unlock from unlockRecord where lock_type = 0 and lock_id = 0"), "1");
}

TEST_F(HomeSceneTest, RemoveAdsFreeOnceEveryLevelIsPassed) {
    AlreadyReadThisRun();
    Session().preferences.gIsChineseLanguage = 1;
    Session().settings.gRemoveBannerAdsStarNum = -1;
    OpenHome();
    {
        game::SQLiteHelper db(Session().save);
        // The levels come in four types of 20, so id / 20 gives the type: 19 is in type 0 and 20
        // in type 1. Ids 0 to 78 leave exactly one of the 80 levels unpassed, the closest case
        // that must still be refused.
        for (int id = 0; id < 79; ++id) db.WriteLevelRecord(id, id / 20, 1, 5, 1, 0, true);
    }
    Tap("RemoveAdsImage");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "只要「全部关卡」都过关，\n\n横幅广告就可以删除 !!");
    // Asking too early must not leave an unlock behind, or the banner would be gone at the next
    // start.
    EXPECT_EQ(Rows("select count(*) from unlockRecord"), "0");
    Tap("AlertDialog/Button_OK");

    { game::SQLiteHelper(Session().save).WriteLevelRecord(79, 3, 1, 5, 1, 0, true); }
    Tap("RemoveAdsImage");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "恭喜您，全部关卡已过关，\n\n横幅广告已经移除了 !!");
    EXPECT_EQ(Rows("select unlock from unlockRecord where lock_type = 0 and lock_id = 0"), "1");
    EXPECT_TRUE(Session().progress.gRemoveBannerAds);
    EXPECT_FALSE(IsActive("RemoveAdsImage"));
}

// A price is set on purpose: the ad-free edition takes precedence over it and shows only a message
// with OK, without offering to spend stars.
TEST_F(HomeSceneTest, RemoveAdsInTheAdFreeEditionOnlyInforms) {
    AlreadyReadThisRun();
    Session().settings.gPaymentApp = true;
    Session().settings.gRemoveBannerAdsStarNum = 5;
    OpenHome();
    EXPECT_EQ(TextOf("AppOptionImage/Text"), "Plena App Option");
    Tap("RemoveAdsImage");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Plena App can invoke this.");
    EXPECT_TRUE(IsActive("AlertDialog/Button_OK"));
}

TEST_F(HomeSceneTest, AppOptionGeometryAndItsRows) {
    std::vector<std::string> shared, opened;
    // These stand in for the real sharing and link opening, and record what the rows ask for.
    // Returning true reports success; false would bring up the dialog about a link that could not
    // be opened.
    Engine().Device().actions.shareText = [&](const std::string& subject, const std::string& text) {
        shared.push_back(subject + "|" + text);
        return true;
    };
    Engine().Device().actions.openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    AlreadyReadThisRun();
    OpenHome();
    Tap("AppOptionImage");
    game::HomeAlertDialogProgram& d = Dialog();
    ASSERT_TRUE(d.gGuiDialogIsShow);
    EXPECT_EQ(d.gGuiDialogLayout, game::GuiDialogLayout::AppOption);
    EXPECT_EQ(d.gGuiDialogTitle, "App Option");
    // On the canvas of 1080 by 1920 the dialog takes 80 percent of the width, which leaves 108 on
    // each side.
    EXPECT_FLOAT_EQ(d.gGuiDialogWidth, 864);
    EXPECT_FLOAT_EQ(d.gGuiDialogStartX, 108);
    EXPECT_FLOAT_EQ(d.gGuiDialogTitleHeight, 1920 * 0.08f);
    EXPECT_FLOAT_EQ(d.gGuiDialogContentHeight, 0);
    EXPECT_FLOAT_EQ(d.gGuiDialogButtonHeight, 1920 * 0.09f);
    // Title and rows are centred as one block: 153.6 for the title and 4 x 172.8 for the rows make
    // 844.8, so the block starts at 537.6 and the first row at 691.2.
    EXPECT_NEAR(d.gGuiDialogStartY, (1920 - 1920 * 0.08f - 4 * 1920 * 0.09f) / 2, 1e-3);
    // The row scale lives in the session's shared dialog styles, not in this dialog. That is why
    // the plain dialog opened at the end of the test gets rows of the same height.
    EXPECT_FLOAT_EQ(Session().dialogStyles.gGuiDialogButtonHeightScale, 0.09f);

    const auto& buttons = Engine().GetGui().LastPassButtons();
    ASSERT_EQ(buttons.size(), 4u);
    const char* captions[] = {"Share app", "Rank app", "More app", "Close"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i].caption, captions[i]);
        EXPECT_NEAR(buttons[i].rect.y,
                    d.gGuiDialogStartY + d.gGuiDialogTitleHeight + i * d.gGuiDialogButtonHeight, 1e-3);
        EXPECT_FLOAT_EQ(buttons[i].rect.w, 864);
    }
    // Like every other dialog: an opaque panel behind the rows, the title on its ribbon.
    ASSERT_TRUE(IsActive("AppOptionFrame"));
    EXPECT_EQ(TextOf("AppOptionFrame/Ribbon/Text"), "App Option");
    // The frame is a canvas object while the rows are immediate-mode buttons with screen
    // rectangles, so it is converted before the two are compared.
    const platform::Rect frame = Engine().CanvasToScreen(Engine().Require("AppOptionFrame").CanvasRect());
    for (const auto& b : buttons) {
        EXPECT_LE(frame.x, b.rect.x);
        EXPECT_GE(frame.x + frame.w, b.rect.x + b.rect.w);
        EXPECT_LE(frame.y, b.rect.y);
        EXPECT_GE(frame.y + frame.h, b.rect.y + b.rect.h);
    }
    EXPECT_FLOAT_EQ(Session().dialogStyles.gGuiDialogCustomButtonTextStyle->background.a, 1)
        << "rows hide what is behind";
    // Taps an immediate-mode button, which has no scene object that Tap could find, at the centre
    // of its last drawn rectangle. It returns right after running the frames, because they draw
    // the dialog anew and the list being walked may no longer be valid.
    auto tapGui = [&](const std::string& caption) {
        for (const auto& b : Engine().GetGui().LastPassButtons())
            if (b.caption == caption) {
                const platform::Vec2 at{b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2};
                Engine().GetInput().QueuePointer({platform::PointerKind::Press, at});
                Engine().GetInput().QueuePointer({platform::PointerKind::Release, at});
                Frames(2);
                return;
            }
        ADD_FAILURE() << "no GUI button " << caption;
    };
    tapGui("Share app");
    EXPECT_FALSE(d.gGuiDialogIsShow);
    EXPECT_FALSE(IsActive("AppOptionFrame"));
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0], "Share app|Share app, Url:\nhttps://gridslide.org/app?id=org.gridslide.game");
    EXPECT_TRUE(d.IsShown()) << "the copy is confirmed";
    EXPECT_EQ(TextOf("AlertDialog/Text"),
              "Copied to the clipboard:\n\nShare app, Url:\nhttps://gridslide.org/app?id=org.gridslide.game");
    // Sharing leaves a confirmation open, which has to be closed before the icon can be tapped
    // again. The two link rows below open none when the link succeeds.
    Tap("AlertDialog/Button_OK");

    Tap("AppOptionImage");
    tapGui("Rank app");
    Tap("AppOptionImage");
    tapGui("More app");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://gridslide.org/app/rate?id=org.gridslide.game",
                                                "https://gridslide.org/apps"}));
    EXPECT_FALSE(d.IsShown());
    Tap("AppOptionImage");
    tapGui("Close");
    EXPECT_FALSE(d.gGuiDialogIsShow);
    EXPECT_FALSE(Engine().Require<platform::Image>("Panel").enabled);

    // Every later immediate-mode dialog of the run keeps the taller rows.
    d.ShowOnGUI("Info", "", "OK");
    EXPECT_FLOAT_EQ(d.gGuiDialogButtonHeight, 1920 * 0.09f);
}

// The four rows touch each other: each is drawn with an edge, so that they read as four buttons.
class AppOptionDrawTest : public testing_support::SceneTest {};

TEST_F(AppOptionDrawTest, RowsAreDrawnApart) {
    UseSoftwareRenderer(540, 960);
    Engine().LocalClock().SetFixed(platform::ParseLocalDateTime("2025-06-01 10:00:00"));
    // Repeats by hand what AlreadyReadThisRun does, since this fixture does not derive from
    // HomeSceneTest.
    Session().current.gOpenGameIntoHomeSceneFlag = false;
    Session().preferences.gIsChineseLanguage = 0;
    OpenScene("HomeScene");
    Click("AppOptionImage");
    Frames(1);
    const auto& d = Engine().Require<game::HomeAlertDialogProgram>("DialogProgramObj");
    ASSERT_TRUE(d.gGuiDialogIsShow);
    const auto screen = Engine().ReadScreen({0, 0, 540, 960});
    ASSERT_TRUE(screen);
    const int x = static_cast<int>(d.gGuiDialogStartX) + 12; // clear of the centred caption
    const auto brightness = [&](float y) {
        // The screen is read as rows of 540 pixels with four bytes each, so the index is (y * 540
        // + x) * 4. The sum leaves out the fourth byte, alpha, and runs from 0 to 765.
        const std::size_t at = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
        return screen->rgba[at] + screen->rgba[at + 1] + screen->rgba[at + 2];
    };
    // Four rows share three borders. At each, the last pixel line of the upper row and the first
    // of the lower one must be clearly darker than the middle of the row above: with 600 inside,
    // both have to stay below 450.
    for (int row = 1; row < 4; ++row) {
        const float edge = d.gGuiDialogStartY + d.gGuiDialogTitleHeight + row * d.gGuiDialogButtonHeight;
        const int inside = brightness(edge - d.gGuiDialogButtonHeight / 2);
        EXPECT_LT(brightness(edge), inside * 3 / 4) << "row " << row;
        EXPECT_LT(brightness(edge - 1), inside * 3 / 4) << "row " << row;
    }
}

TEST_F(HomeSceneTest, ALinkThatCannotOpenSaysSo) {
    Engine().Device().actions.openUrl = [](const std::string&) { return false; };
    AlreadyReadThisRun();
    OpenHome();
    // Called directly, since only the answer to a failed link matters here and not the row that
    // leads to it.
    Home().MoreAppProcess();
    EXPECT_TRUE(Dialog().IsShown());
    EXPECT_EQ(TextOf("AlertDialog/Text"), "The link could not be opened:\n\nhttps://gridslide.org/apps");
}

// Each press of the back key undoes only the topmost thing: first the star dialog, then the
// immediate-mode dialog, and only with nothing open does it ask about quitting. A further press on
// that question means No, so the key alone never quits; it takes the Yes button.
TEST_F(HomeSceneTest, BackKeyClosesADialogFirstThenAsksBeforeQuitting) {
    AlreadyReadThisRun();
    Session().settings.gRemoveBannerAdsStarNum = 5;
    OpenHome();
    Tap("RemoveAdsImage");
    PressBack();
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_FALSE(Engine().QuitRequested());
    Tap("AppOptionImage");
    PressBack();
    EXPECT_FALSE(Dialog().gGuiDialogIsShow);
    EXPECT_FALSE(Engine().QuitRequested());
    PressBack();
    ASSERT_TRUE(Dialog().IsShown()) << "the back key asks before quitting";
    EXPECT_FALSE(Engine().QuitRequested());
    PressBack(); // answers No
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_FALSE(Engine().QuitRequested());
    PressBack();
    Tap("AlertDialog/Button_Yes");
    EXPECT_TRUE(Engine().QuitRequested());
    EXPECT_TRUE(Home().gAppQuit);
}

TEST_F(HomeSceneTest, MusicPlayerSurvivesSceneChangesAndIsNeverDoubled) {
    AlreadyReadThisRun();
    OpenHome();
    platform::SceneObject* player = Session().kept.gMusicObj;
    ASSERT_NE(player, nullptr);
    for (int round = 0; round < 2; ++round) {
        Tap("SetupImage");
        Wait(0.25);
        ASSERT_EQ(Engine().ActiveSceneName(), "SetupScene");
        EXPECT_TRUE(MusicPlayer()->IsPlaying());
        PressBack();
        ASSERT_EQ(Engine().ActiveSceneName(), "HomeScene");
    }
    EXPECT_EQ(Session().kept.gMusicObj, player);
    EXPECT_EQ(Engine().SceneRoot().Find("BackgroundMusic"), nullptr) << "the new scene's player is dropped";
    // The tune was started once and ran on through both round trips. A count above 1 would mean
    // that coming back restarts it.
    EXPECT_EQ(PlayCount("Music/Darktown_Strutters_Ball"), 1);
}

TEST_F(HomeSceneTest, BannerIsCreatedOnceHiddenHereAndEndsWithTheApplication) {
    AlreadyReadThisRun();
    OpenHome();
    // Held as a shared pointer of the test's own, so that the view can still be asked about its
    // state after the session lets go of it.
    std::shared_ptr<platform::BannerView> banner = Session().kept.bannerView;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->AdUnitId(), "banner-home");
    EXPECT_FALSE(banner->IsShown());
    Wait(2); // loaded, and still not shown here
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_FALSE(banner->IsShown());
    Tap("SetupImage");
    Wait(0.25);
    PressBack();
    ASSERT_EQ(Engine().ActiveSceneName(), "HomeScene");
    EXPECT_EQ(Session().kept.bannerView, banner) << "one banner for the run";
    PressBack(); // asks
    Tap("AlertDialog/Button_Yes");
    ASSERT_TRUE(Engine().QuitRequested());
    // An ordinary change to the setup scene, as made above, leaves the session with the same
    // banner. Only once quitting has been requested does the end of the home scene destroy it.
    Engine().LoadSceneNow("SetupScene"); // the home scene ends
    EXPECT_TRUE(banner->IsDestroyed());
}

TEST_F(HomeSceneTest, NoBannerWhenRemovedOrInTheAdFreeEdition) {
    for (int edition = 0; edition < 2; ++edition) {
        AlreadyReadThisRun();
        // Dropped before each round, since a banner left from elsewhere would look like one that
        // this opening created.
        Session().kept.bannerView.reset();
        Session().settings.gPaymentApp = edition == 1;
        // Round 0 has the banner removed in the normal edition, round 1 is the ad-free edition
        // without that removal, so each condition is shown to be enough alone.
        Session().progress.gRemoveBannerAds = edition == 0;
        OpenHome();
        EXPECT_EQ(Session().kept.bannerView, nullptr) << edition;
    }
}

// Outside a window run the rows reach nothing of the desktop: the engine's stand-ins record them.
TEST_F(HomeSceneTest, AppOptionRowsStayInTheProcessOutsideAWindow) {
    AlreadyReadThisRun();
    OpenHome();
    for (const char* row : {"Share app", "Rank app", "More app"}) {
        Tap("AppOptionImage");
        bool found = false;
        for (const auto& b : Engine().GetGui().LastPassButtons())
            if (b.caption == row) {
                const platform::Vec2 at{b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2};
                Engine().GetInput().QueuePointer({platform::PointerKind::Press, at});
                Engine().GetInput().QueuePointer({platform::PointerKind::Release, at});
                Frames(2);
                found = true;
                // Leaves the loop at once, because the frames just run have drawn the dialog anew
                // and the list may have changed.
                break;
            }
        ASSERT_TRUE(found) << row;
        // Sharing is followed by its confirmation and the links are not, so the dialog is closed
        // only if it is there. Left open, it would block the next tap on the icon.
        if (Dialog().IsShown()) Tap("AlertDialog/Button_OK");
    }
    const auto& recorded = Engine().Device().recorded.Kept();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0].kind, "share");
    EXPECT_EQ(recorded[0].subject, "Share app");
    EXPECT_EQ(recorded[1].kind, "open");
    EXPECT_EQ(recorded[1].text, "https://gridslide.org/app/rate?id=org.gridslide.game");
    EXPECT_EQ(recorded[2].text, "https://gridslide.org/apps");
    EXPECT_EQ(Engine().Device().recorded.Count(), 3u);
}

TEST_F(HomeSceneTest, FpsCounterWhenSwitchedOn) {
    AlreadyReadThisRun();
    OpenHome();
    Home().gShowFPSonGUI = true;
    // Half a second on the stepped clock, enough for the counter to settle on a value.
    Frames(30);
    EXPECT_NEAR(Home().gFPS, 60, 1); // the stepped clock runs 60 frames a second
}

TEST_F(HomeSceneTest, LevelStartReadsTheStoredStarsAndSpendsFromThem) {
    // What --level does: the stored progress is read before the level opens.
    {
        game::SQLiteHelper db(Session().save);
        db.WriteAssetRecord(0, 50);
        db.WriteDbPreferenceBasic(1, 1, 1, 8, 1, 1, 2012, 2012);
    }
    NewRun();
    ASSERT_TRUE(game::ReadPreferencesOncePerRun(Session()));
    EXPECT_FALSE(game::ReadPreferencesOncePerRun(Session())) << "once per run";
    EXPECT_EQ(Session().progress.gStarNum, 50);
    EXPECT_EQ(Session().preferences.gIsChineseLanguage, 1);
    LoadLevel(3, Session().preferences.gIsChineseLanguage);
    Click("Canvas/PromptButton");
    // Finding "50" at exactly the length of the opening words proves that the number follows them
    // directly. Both sides count bytes, not characters, so the Chinese text does not disturb the
    // comparison.
    EXPECT_EQ(TextOf("Canvas/AlertDialog/Text").find("50"), std::string("目前您有 ").size());
    Click("Canvas/AlertDialog/Button_Yes");
    // The hint costs 10 stars, and they come off the 50 that were stored. Had the level opened
    // before the reading, the starting value would have been spent and written over the player's
    // stars.
    EXPECT_EQ(Rows("select asset_num from assetRecord where asset_type = 0"), "40");
}

} // namespace

namespace {

// Every picture and sound the two scenes name is drawn or synthesised by assetgen.
TEST_F(HomeSceneTest, EverySpriteAndSoundTheScenesNameExists) {
    // Gathers the keys that are really in use from the built scenes, so a new icon or skin is
    // checked without a list to maintain. The sets drop the many repeats from opening the home
    // scene 15 times.
    std::set<std::string> pictures, sounds;
    auto collect = [&] {
        Engine().SceneRoot().ForEach([&](platform::SceneObject& o) {
            if (auto* img = o.Get<platform::Image>(); img && !img->sprite.key.empty())
                pictures.insert(img->sprite.key);
            if (auto* sr = o.Get<platform::SpriteRenderer>(); sr && !sr->sprite.key.empty())
                pictures.insert(sr->sprite.key);
            if (auto* a = o.Get<platform::AudioSource>(); a && !a->clipKey.empty()) sounds.insert(a->clipKey);
            if (auto* d = o.Get<platform::Dropdown>())
                for (const auto& option : d->options)
                    if (!option.image.key.empty()) pictures.insert(option.image.key);
        });
    };
    for (int skin = 1; skin <= 5; ++skin)
        for (int background : {1, 2, 3}) {
            AlreadyReadThisRun();
            Session().preferences.gInputButtonType = skin;
            Session().preferences.gBackgroundType = background;
            // Starting with music off lets the first pass collect the "off" icon, and the tap
            // below then brings the "on" icon of the same skin.
            Session().preferences.gMusicType = 0;
            OpenHome();
            collect();
            Tap("MusicImage"); // music on: the other icon
            collect();
        }
    OpenScene("SetupScene");
    collect();
    // Starts at 1 because music 0 means off and has no file. The tunes are added by name, since
    // the scenes opened here do not load every one of them.
    for (size_t music = 1; music < Session().settings.gMusicTypeString.size(); ++music)
        sounds.insert("Music/" + Session().settings.gMusicTypeString[music]);
    // Guards against a pass without content: if the collecting found little or nothing, the loops
    // below would have hardly anything to check and would still succeed.
    EXPECT_GE(pictures.size(), 30u);
    for (const auto& key : pictures) EXPECT_FALSE(Engine().Assets().PathFor(key, ".png").empty()) << key;
    for (const auto& key : sounds) EXPECT_FALSE(Engine().Assets().PathFor(key, ".wav").empty()) << key;
    // This key can come only from an audio source in a scene, not from the tunes added by name, so
    // it shows that sounds were collected as well as pictures.
    EXPECT_TRUE(sounds.count("Sound/ReturnSound"));
}

} // namespace
