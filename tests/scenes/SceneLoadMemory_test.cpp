// What the renderer holds for the game's own scenes stays flat however often they are visited: each
// scene's pictures, texts and sized copies go with it.
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "tests/support/SceneFixture.h"

namespace {

class SceneLoadMemoryTest : public testing_support::SceneTest {};

TEST_F(SceneLoadMemoryTest, AHundredSceneLoadsHoldNoMoreThanTheFirstRound) {
    UseSoftwareRenderer();
    Session().current.gLevelId = 10;
    Session().current.gLevelType = 0;
    Session().mainScene.gPlayStatus = 1;
    const std::vector<std::string> scenes = {"HomeScene", "SetupScene", "LevelTypeScene", "LevelScene",
                                             "MainScene"};
    std::map<std::string, platform::RendererCacheSizes> first;
    for (int load = 0; load < 100; ++load) {
        const std::string& scene = scenes[load % scenes.size()];
        OpenScene(scene);
        Wait(0.5); // the scene settled: what it shows no longer depends on the visit
        const platform::RendererCacheSizes now = Engine().GetRenderer().CacheSizes();
        if (!first.count(scene)) {
            first[scene] = now;
            continue;
        }
        // Without the old scenes' pictures going, a second visit would hold those of every scene.
        EXPECT_EQ(now.assetTextures, first[scene].assetTextures) << scene << " visit " << load;
        EXPECT_EQ(now.pictureTextures, first[scene].pictureTextures) << scene << " visit " << load;
        EXPECT_LE(now.textTextures, first[scene].textTextures) << scene << " visit " << load;
        EXPECT_LE(now.sizedTextures, first[scene].sizedTextures) << scene << " visit " << load;
    }
}

} // namespace
