// Every registered scene builds and starts in every language, and lookups that must succeed say what is
// missing. Scenes registered later are picked up by the same test.
#include "game/state/GameSession.h"
#include "platform/engine/Components.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneTest;

class AllScenesTest : public SceneTest {};

TEST_F(AllScenesTest, EveryRegisteredSceneBuildsAndStartsInEveryLanguage) {
    const std::vector<std::string> names = Engine().SceneNames();
    ASSERT_FALSE(names.empty());
    for (int language = 0; language <= 2; ++language) {
        for (const std::string& name : names) {
            Session().preferences.gIsChineseLanguage = language;
            SCOPED_TRACE(name + " in language " + std::to_string(language));
            ASSERT_NO_THROW({
                ASSERT_TRUE(Engine().LoadSceneNow(name));
                Frames(3);
            });
            EXPECT_NE(Engine().MainCamera(), nullptr);
        }
    }
}

TEST_F(AllScenesTest, TextsTakeTheColourOfTheThemeChosenBeforeThem) {
    struct Case {
        int background;
        bool deep;
    };
    for (const Case c : {Case{9, true}, Case{8, false}, Case{12, true}, Case{2, false}}) {
        Session().preferences.gBackgroundType = c.background;
        Session().current.gIsBackgroundDeep = !c.deep; // what the scene before left behind
        LoadLevel(0);
        EXPECT_EQ(Session().current.gIsBackgroundDeep, c.deep) << c.background;
        const platform::Color title = Engine().Require<platform::Text>("TitleText").color;
        EXPECT_EQ(title.r == 1 && title.g == 1 && title.b == 1, c.deep) << c.background;
    }
    // The random theme is drawn once for the scene: its texts match the draw that is shown.
    Session().preferences.gBackgroundType = 0;
    Engine().Random().Seed(5);
    for (int i = 0; i < 12; ++i) {
        LoadLevel(0);
        const platform::Color title = Engine().Require<platform::Text>("TitleText").color;
        EXPECT_EQ(title.r == 1 && title.g == 1 && title.b == 1, Session().current.gIsBackgroundDeep) << i;
    }
}

TEST_F(AllScenesTest, RequiredLookupsNameWhatIsMissing) {
    LoadLevel(0);
    try {
        Engine().Require("AlertDialog/Button_Maybe");
        FAIL() << "a missing object was found";
    } catch (const platform::MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("AlertDialog/Button_Maybe"), std::string::npos) << e.what();
    }
    try {
        Engine().Require("AlertDialog").RequireChild<platform::AudioSource>("Ribbon");
        FAIL() << "a missing component was found";
    } catch (const platform::MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("AlertDialog/Ribbon"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("AudioSource"), std::string::npos) << e.what();
    }
    // Scoped: the dialog's message "Text" is its own child, not the ribbon's "Text" found first in depth.
    platform::SceneObject& dialog = Engine().Require("AlertDialog");
    EXPECT_EQ(&dialog.RequireChild("Text"), dialog.FindChild("Text"));
    EXPECT_NE(&dialog.RequireChild("Text"), &dialog.Require("Ribbon/Text"));
}

} // namespace
