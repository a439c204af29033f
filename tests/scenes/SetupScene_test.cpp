// The settings scene: each list applies at once, music and background preview, a language switch
// rebuilds the lists, and OK or the back key store everything and go home.
#include "tests/support/MenuSceneTest.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "game/scenes/setup/SetupSceneProgram.h"
#include "game/state/FacePreferences.h"
#include "game/state/GameSession.h"

#include <gtest/gtest.h>

namespace {

// Works the settings scene by tap and back key and checks what reaches the session, the screen and
// the save. A choice in a list goes into the session's preferences at once and is previewed, while
// the two toggles count only on leaving. OK and the back key both write the save and lead home, OK
// after a short delay and the back key at once. The tests enter through the home scene because the
// music must already be playing, and they compare the stored row as one text.
class SetupSceneTest : public testing_support::MenuSceneTest {
protected:
    // Home first (it starts the music), then the settings.
    void OpenSetupFromHome() {
        Session().current.gOpenGameIntoHomeSceneFlag = false;
        Session().preferences.gIsChineseLanguage = 0;
        OpenHome();
        Tap("SetupImage");
        // The tap changes the scene only after a short delay, so the check has to wait for it.
        Wait(0.25);
        ASSERT_EQ(Engine().ActiveSceneName(), "SetupScene");
    }
    platform::Dropdown& List(const std::string& name) { return Engine().Require<platform::Dropdown>(name); }
    // The captions come in list order, so a position here is the number that Choose takes and the
    // preference stores.
    std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> texts;
        for (const auto& o : List(name).options) texts.push_back(o.text);
        return texts;
    }
    // The values come back joined by "|" in the order of the columns named here, and the text is
    // empty while no row exists. Expected rows below are read in this order:
    // "0|1|0|8|1|1|2012|2012" is English, sound on, no music and background 8.
    std::string StoredRow() {
        return Rows(
            "select is_chinese_language, sound_enable, music_type, background_type, input_button_type, "
            "score_effect_type, snow_autostart_year, ch_new_year_autostart_year from dbPreferenceBasic");
    }
};

TEST_F(SetupSceneTest, ListsShowTheCurrentChoices) {
    // Set before the scene opens, since the lists take their first choice from the preferences.
    // The labels checked below are the entries at these positions.
    Session().preferences.gBackgroundType = 11;
    Session().preferences.gInputButtonType = 4;
    Session().preferences.gTopScoreEffectType = 2;
    OpenSetupFromHome();
    EXPECT_EQ(TextOf("Title"), "Setup");
    EXPECT_EQ(TextOf("BackgroundMusicDropdown/Label"), "Brisk");
    EXPECT_EQ(TextOf("BackgroundDropdown/Label"), "D-Green");
    EXPECT_EQ(TextOf("InputButtonDropdown/Label"), "Note");
    EXPECT_EQ(Engine().Require<platform::Image>("InputButtonDropdown/Image").sprite.key,
              "Sprite/sticky_note2");
    EXPECT_EQ(TextOf("TopEffectDropdown/Label"), "Fireworks");
    EXPECT_EQ(TextOf("LanguageDropdown/Label"), "English");
    EXPECT_TRUE(Engine().Require<platform::Toggle>("SoundToggle").IsOn());
    // The random entry at position 0 and the twelve themes.
    EXPECT_EQ(Texts("BackgroundDropdown").size(), 13u);
    EXPECT_TRUE(Session().current.gIsBackgroundDeep);
    EXPECT_EQ(Engine().Require<platform::Text>("BackgroundTitle").color.r, 1) << "white on a dark background";
}

TEST_F(SetupSceneTest, MusicIsPreviewedAtOnceAndNotRestartedByTheSameChoice) {
    OpenSetupFromHome();
    ASSERT_EQ(MusicPlayer()->clipKey, "Music/Darktown_Strutters_Ball");
    Choose("BackgroundMusicDropdown", 2);
    EXPECT_EQ(Session().preferences.gMusicType, 2);
    EXPECT_EQ(MusicPlayer()->clipKey, "Music/xmas");
    EXPECT_TRUE(MusicPlayer()->IsPlaying());
    EXPECT_EQ(PlayCount("Music/xmas"), 1);
    // Choosing the current entry again must not start the tune from its beginning, which the play
    // count would show as 2.
    Choose("BackgroundMusicDropdown", 2);
    EXPECT_EQ(PlayCount("Music/xmas"), 1) << "the same tune plays on";
    EXPECT_EQ(StoredRow(), "") << "nothing is stored before leaving";
}

TEST_F(SetupSceneTest, NoneStopsTheMusicAndHomeShowsItOff) {
    OpenSetupFromHome();
    Choose("BackgroundMusicDropdown", 0);
    EXPECT_FALSE(MusicPlayer()->IsPlaying());
    Tap("OkButton");
    Wait(0.25);
    ASSERT_EQ(Engine().ActiveSceneName(), "HomeScene");
    EXPECT_EQ(TextOf("MusicImage/Text"), "Music: Off");
    EXPECT_FALSE(MusicPlayer()->IsPlaying());
    EXPECT_EQ(StoredRow(), "0|1|0|8|1|1|2012|2012");
    // One click comes from entering the settings in OpenSetupFromHome and the other from OK, so
    // the count covers the whole way and not just this scene.
    EXPECT_EQ(PlayCount("Sound/ButtonClickSound"), 2) << "the settings icon and OK";
}

TEST_F(SetupSceneTest, LanguageSwitchRebuildsEveryListAndKeepsTheChoices) {
    OpenSetupFromHome();
    // Values other than the starting 8, 1 and 1, so that a rebuild which fell back to the defaults
    // would show up in the labels and in the stored row.
    Choose("BackgroundDropdown", 5);
    Choose("InputButtonDropdown", 3);
    Choose("TopEffectDropdown", 0);
    Choose("LanguageDropdown", 1);
    EXPECT_EQ(Session().preferences.gIsChineseLanguage, 1);
    EXPECT_EQ(Texts("BackgroundMusicDropdown"),
              (std::vector<std::string>{"没有", "轻快节奏", "圣诞快乐", "新年恭喜"}));
    EXPECT_EQ(Texts("InputButtonDropdown"),
              (std::vector<std::string>{"随机", "圆形", "圆圈", "纸张", "便条纸", "绘画"}));
    EXPECT_EQ(Texts("TopEffectDropdown"), (std::vector<std::string>{"随机", "炫光特效", "烟火特效"}));
    EXPECT_EQ(Texts("BackgroundDropdown")[12], "黄黑渐层");
    // Each language is named in itself, so this list reads the same after a switch.
    EXPECT_EQ(Texts("LanguageDropdown"), (std::vector<std::string>{"English", "简体中文", "繁體中文"}));
    EXPECT_EQ(TextOf("BackgroundDropdown/Label"), "紫白渐层");
    EXPECT_EQ(TextOf("InputButtonDropdown/Label"), "纸张");
    EXPECT_EQ(TextOf("TopEffectDropdown/Label"), "随机");
    EXPECT_EQ(TextOf("BackgroundMusicDropdown/Label"), "轻快节奏");
    EXPECT_EQ(TextOf("LanguageDropdown/Label"), "简体中文");
    EXPECT_EQ(TextOf("Title"), "设 定");
    EXPECT_EQ(TextOf("TopEffectTitle"), "最高分\n特效");
    EXPECT_EQ(TextOf("LanguageTitle"), "语 系");

    // A second switch goes from one rebuilt set of lists to another, and the positions must
    // survive that as well.
    Choose("LanguageDropdown", 2);
    EXPECT_EQ(TextOf("BackgroundDropdown/Label"), "紫白漸層");
    EXPECT_EQ(TextOf("SoundToggleLabel"), "音 效");
    EXPECT_EQ(TextOf("BackgroundMusicTitle"), "音 樂");
    PressBack();
    // Language 2, sound on, music 1, then background 5, button 3 and effect 0 as chosen at the
    // start.
    EXPECT_EQ(StoredRow(), "2|1|1|5|3|0|2012|2012");
    EXPECT_EQ(TextOf("SetupImage/Text"), "設定") << "home follows the new language";
}

TEST_F(SetupSceneTest, LanguageSwitchKeepsTheSoundToggleAsSet) {
    OpenSetupFromHome();
    Tap("SoundToggle");
    // The toggle's new state is not in the preferences yet, so a rebuild that set the toggle from
    // them would turn the sound on again.
    Choose("LanguageDropdown", 2);
    EXPECT_FALSE(Engine().Require<platform::Toggle>("SoundToggle").IsOn());
    Tap("OkButton");
    Wait(0.25);
    EXPECT_EQ(StoredRow(), "2|0|1|8|1|1|2012|2012");
}

TEST_F(SetupSceneTest, SoundOffAndTheBackKeyStoreWithoutAClick) {
    OpenSetupFromHome();
    // Entering the settings has already made a click, so the count is taken here and must be the
    // same after leaving.
    const int clicks = PlayCount("Sound/ButtonClickSound");
    Tap("SoundToggle");
    EXPECT_FALSE(Engine().Require<platform::Toggle>("SoundToggle").IsOn());
    EXPECT_FALSE(IsActive("SoundToggle/Background/Checkmark"));
    EXPECT_TRUE(Session().preferences.gSoundEnableFlag) << "the toggle counts only when leaving";
    PressBack();
    EXPECT_EQ(Engine().ActiveSceneName(), "HomeScene") << "the back key goes home at once";
    EXPECT_FALSE(Session().preferences.gSoundEnableFlag);
    EXPECT_EQ(StoredRow(), "0|0|1|8|1|1|2012|2012");
    EXPECT_EQ(PlayCount("Sound/ButtonClickSound"), clicks);
    EXPECT_EQ(PlayCount("Sound/ReturnSound"), 0);
}

TEST_F(SetupSceneTest, RandomBackgroundDrawsAThemeAndStoresZero) {
    OpenSetupFromHome();
    Choose("BackgroundDropdown", 0);
    EXPECT_EQ(Session().preferences.gBackgroundType, 0);
    platform::Camera* camera = Engine().MainCamera();
    // A drawn theme shows either a picture or a colour gradient, and the draw is not known, so
    // either one is accepted.
    const bool picture = Engine().SceneRoot().Find("backgroundImage") != nullptr;
    EXPECT_TRUE(picture || camera->gradientEnabled) << "one of the themes 1 to 12 shows";
    Tap("OkButton");
    Wait(0.25);
    // The save keeps the choice "random" as 0 and not the theme that happened to be drawn.
    EXPECT_EQ(Rows("select background_type from dbPreferenceBasic"), "0");
}

TEST_F(SetupSceneTest, BackgroundIsPreviewedAtOnce) {
    OpenSetupFromHome();
    // Theme 2 is a picture and theme 10 a gradient. Going from one to the other checks that the
    // old picture object is removed and not just covered.
    Choose("BackgroundDropdown", 2);
    EXPECT_NE(Engine().SceneRoot().Find("backgroundImage"), nullptr);
    Choose("BackgroundDropdown", 10);
    EXPECT_EQ(Engine().SceneRoot().Find("backgroundImage"), nullptr);
    EXPECT_TRUE(Engine().MainCamera()->gradientEnabled);
    EXPECT_TRUE(Session().current.gIsBackgroundDeep);
    EXPECT_EQ(Engine().Require<platform::Text>("Title").color.g, 1);
}

TEST_F(SetupSceneTest, BackKeyClosesAnOpenListFirst) {
    OpenSetupFromHome();
    Tap("BackgroundDropdown");
    ASSERT_TRUE(List("BackgroundDropdown").IsExpanded());
    PressBack();
    // The first press is used up by the open list, so the scene stays and nothing is stored.
    EXPECT_FALSE(List("BackgroundDropdown").IsExpanded());
    EXPECT_EQ(Engine().ActiveSceneName(), "SetupScene");
    EXPECT_EQ(StoredRow(), "");
}

TEST_F(SetupSceneTest, OkStoresOnceAndReturnsHomeAfterTheClick) {
    OpenSetupFromHome();
    Tap("OkButton");
    // The second tap falls into the delay before the scene changes. It must not store again: a
    // further row would show in the text compared below.
    Tap("OkButton");
    EXPECT_EQ(Engine().ActiveSceneName(), "SetupScene");
    Wait(0.25);
    EXPECT_EQ(Engine().ActiveSceneName(), "HomeScene");
    EXPECT_EQ(StoredRow(), "0|1|1|8|1|1|2012|2012");
}

TEST_F(SetupSceneTest, TheSymbolToggleIsStoredInItsOwnTableReadBackAndDrawn) {
    OpenSetupFromHome();
    // This reference is used again after the language switch, which rebuilds the lists but must
    // leave the toggle object in place.
    platform::Toggle& toggle = Engine().Require<platform::Toggle>("SymbolToggle");
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(TextOf("SymbolToggleLabel"), "Symbols");
    EXPECT_EQ(TextOf("SymbolToggleNote"), "A shape on each colour");
    EXPECT_GT(ScreenCentre("SymbolToggle").y, ScreenCentre("LanguageDropdown").y)
        << "below the other choices";
    Tap("SymbolToggle");
    EXPECT_FALSE(Session().faces.gSymbolFacesFlag) << "the toggle counts only when leaving";
    Choose("LanguageDropdown", 2);
    EXPECT_TRUE(toggle.IsOn()) << "a language switch keeps it";
    EXPECT_EQ(TextOf("SymbolToggleLabel"), "符 號");
    EXPECT_EQ(TextOf("SymbolToggleNote"), "每種顏色加上圖形");
    PressBack();
    ASSERT_EQ(Engine().ActiveSceneName(), "HomeScene");
    EXPECT_TRUE(Session().faces.gSymbolFacesFlag);
    EXPECT_EQ(Rows("select symbol_faces from facePreference"), "1");
    // The symbol setting has a table of its own, and the eight others stay as they are.
    EXPECT_EQ(Rows("select count(*) from sqlite_master where type = 'table' and name != 'facePreference'"),
              "8");
    EXPECT_EQ(StoredRow(), "2|1|1|8|1|1|2012|2012");

    // A new run reads it back: the settings show it and a colour level draws the shapes.
    Session().faces = game::FacePreferences{};
    Tap("SetupImage");
    Wait(0.25);
    ASSERT_EQ(Engine().ActiveSceneName(), "SetupScene");
    EXPECT_TRUE(Engine().Require<platform::Toggle>("SymbolToggle").IsOn());
    // Cleared once more so that the board cannot take the value from the settings scene just
    // visited and has to get it from the save.
    Session().faces = game::FacePreferences{};
    auto& board = LoadLevel(17);
    platform::SceneObject* symbol = board.view.gPuzzleButtonObjs[0]->Find("Image/Symbol");
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->ActiveInHierarchy());

    // Switched off and confirmed with OK: stored off, in the same row.
    Session().preferences.gIsChineseLanguage = 0;
    // The stored 1 is read back on the way in, so this single tap switches the symbols off.
    OpenSetupFromHome();
    Tap("SymbolToggle");
    Tap("OkButton");
    Wait(0.25);
    // A single "0" shows that the existing row was changed; an added row would give two values.
    EXPECT_EQ(Rows("select symbol_faces from facePreference"), "0");
    EXPECT_FALSE(Session().faces.gSymbolFacesFlag);
}

} // namespace

namespace {

// Adds key presses to the settings fixture and reuses its helpers for opening the scene and
// reading the save.
class SetupKeyboardTest : public SetupSceneTest {
protected:
    // A queued key is taken up by the next frame, so one frame runs for each key. Keys pressed in
    // a row are then handled one after the other, in order.
    void Key(platform::Key key) {
        Engine().GetInput().QueueKey(key);
        Frames(1);
    }
};

TEST_F(SetupKeyboardTest, ArrowsAndEnterWorkEveryControl) {
    OpenSetupFromHome();
    Key(platform::Key::Tab); // the sound toggle
    Key(platform::Key::Space);
    EXPECT_FALSE(Engine().Require<platform::Toggle>("SoundToggle").IsOn());
    Key(platform::Key::Down); // the music list
    Key(platform::Key::Enter);
    ASSERT_TRUE(List("BackgroundMusicDropdown").IsExpanded());
    // The open list starts at the current choice, 1, so two steps down reach 3, and Enter takes
    // it.
    Key(platform::Key::Down);
    Key(platform::Key::Down);
    Key(platform::Key::Enter);
    EXPECT_FALSE(List("BackgroundMusicDropdown").IsExpanded());
    EXPECT_EQ(Session().preferences.gMusicType, 3);
    EXPECT_EQ(MusicPlayer()->clipKey, "Music/chinese_new_year");

    Key(platform::Key::Down); // the background list: the back key closes it without a choice
    Key(platform::Key::Enter);
    // Up moves the mark away from the current background, so closing without a choice has
    // something to undo: the preference must still be 8.
    Key(platform::Key::Up);
    PressBack();
    EXPECT_FALSE(List("BackgroundDropdown").IsExpanded());
    EXPECT_EQ(Session().preferences.gBackgroundType, 8);
    EXPECT_EQ(Engine().ActiveSceneName(), "SetupScene");

    Key(platform::Key::BackTab); // back over the music list and the sound toggle, then round to OK
    Key(platform::Key::BackTab);
    Key(platform::Key::BackTab);
    // The focus goes in a ring. From the background list three steps back pass the music list and
    // the sound toggle and come round to OK, the last control.
    EXPECT_EQ(Engine().Focus().Target(), Engine().Find("OkButton"));
    EXPECT_TRUE(Engine().Focus().Shown());
    Key(platform::Key::Enter);
    Wait(0.25);
    EXPECT_EQ(Engine().ActiveSceneName(), "HomeScene");
    // Sound off and music 3 came from the keys alone, and the background kept its 8.
    EXPECT_EQ(StoredRow(), "0|0|3|8|1|1|2012|2012");
}

} // namespace
