// Texture ownership in the software renderer: what a renderer holds stays flat over many scene loads
// and over an hour of a timer text that changes every second; a run-time picture's texture goes with
// the last sprite that shows it.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace platform;

class Clock : public Behaviour {
public:
    void Update() override {
        const int seconds = static_cast<int>(GetEngine().Time());
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60 % 60, seconds % 60);
        Owner()->Get<Text>()->text = buf;
    }
};

class TextureCacheTest : public ::testing::Test {
protected:
    void MakeEngine(double frameSeconds) {
        EngineConfig config;
        config.fixedDelta = frameSeconds;
        assets_ = std::make_unique<AssetStore>(GRIDSLIDE_ASSETS_DIR);
        engine_ = std::make_unique<Engine>(MakeSdlRenderer(nullptr, 108, 192, *assets_, FindDefaultFont()),
                                           std::make_unique<SilentAudio>(), *assets_, config);
    }
    RendererCacheSizes Sizes() { return engine_->GetRenderer().CacheSizes(); }
    static SceneObject& Fill(SceneObject& parent, const std::string& name) {
        SceneObject& o = parent.AddChild(name);
        o.Rect().anchorMin = {0, 0};
        o.Rect().anchorMax = {1, 1};
        o.Rect().sizeDelta = {0, 0};
        return o;
    }
    static std::shared_ptr<const PixelImage> Picture() {
        return std::make_shared<const PixelImage>(PixelImage{2, 2, std::vector<std::uint8_t>(16, 200)});
    }

    std::unique_ptr<AssetStore> assets_; // the renderer refers to it
    std::unique_ptr<Engine> engine_;
};

TEST_F(TextureCacheTest, AHundredSceneLoadsKeepTheSameTextures) {
    MakeEngine(1.0 / 60);
    int load = 0;
    engine_->RegisterScene("S", [&load](Engine&, SceneObject& root) {
        Fill(root, "Frame").Add<Image>().SetSprite("MainScene/button_frame");
        Fill(root, "Title").Add<Text>().text = "Level " + std::to_string(load);
        Fill(root, "Screenshot").Add<Image>().sprite = Sprite{"", Picture()}; // a fresh picture each load
    });
    RendererCacheSizes afterFirst;
    for (load = 0; load < 100; ++load) {
        ASSERT_TRUE(engine_->LoadSceneNow("S"));
        engine_->RunFrame();
        if (load == 0) afterFirst = Sizes();
        EXPECT_EQ(Sizes().assetTextures, afterFirst.assetTextures) << load;
        EXPECT_EQ(Sizes().pictureTextures, 1u) << load;
        EXPECT_EQ(Sizes().textTextures, 1u) << load;
    }
    EXPECT_EQ(afterFirst.assetTextures, 1u);
}

// Scenes that show different pictures: each scene's pictures go with it, over a hundred loads.
TEST_F(TextureCacheTest, AScenesPicturesGoWithIt) {
    MakeEngine(1.0 / 60);
    for (const char* scene : {"MainScene/button_frame", "MainScene/button_face"})
        engine_->RegisterScene(scene, [scene](Engine&, SceneObject& root) {
            Fill(root, "Picture").Add<Image>().SetSprite(scene);
            Fill(root, "Hidden").Add<Image>().SetSprite("Sprite/dialog_panel");
            root.Require("Hidden").SetActive(false); // never shown: never decoded
        });
    for (int load = 0; load < 100; ++load) {
        ASSERT_TRUE(engine_->LoadSceneNow(load % 2 ? "MainScene/button_face" : "MainScene/button_frame"));
        engine_->RunFrame();
        EXPECT_EQ(Sizes().assetTextures, 1u) << load;
        EXPECT_LE(Sizes().sizedTextures, 1u) << load;
    }
}

TEST_F(TextureCacheTest, ATimerTextChangingEverySecondForAnHourStaysBounded) {
    MakeEngine(1.0); // one frame a second of game time
    engine_->RegisterScene("S", [](Engine&, SceneObject& root) {
        SceneObject& timer = Fill(root, "Timer");
        timer.Add<Text>();
        timer.Add<Clock>();
    });
    ASSERT_TRUE(engine_->LoadSceneNow("S"));
    size_t most = 0;
    for (int second = 0; second < 3600; ++second) {
        engine_->RunFrame();
        most = std::max(most, Sizes().textTextures);
    }
    EXPECT_EQ(engine_->Require<Text>("Timer").text, "00:00"); // an hour later the clock wraps round
    EXPECT_GT(most, 100u);                                    // the cache does keep recent texts
    EXPECT_LE(most, 256u); // but no more than its bound, of 3600 different ones
}

TEST_F(TextureCacheTest, APictureDrawnAtEverGrowingSizesAndTintsKeepsAFewTextures) {
    MakeEngine(1.0 / 60);
    engine_->RegisterScene("S", [](Engine&, SceneObject& root) {
        Fill(root, "Spark").Add<Image>().SetSprite("MainScene/button_frame");
    });
    ASSERT_TRUE(engine_->LoadSceneNow("S"));
    SceneObject& spark = engine_->Require("Spark");
    size_t most = 0;
    for (int i = 0; i < 200; ++i) {
        spark.Rect().sizeDelta = {static_cast<float>(-i * 4), static_cast<float>(-i * 8)};
        spark.Get<Image>()->color.a = static_cast<float>(i % 50) / 50;
        engine_->RunFrame();
        most = std::max(most, Sizes().sizedTextures);
    }
    EXPECT_GE(most, 1u);
    EXPECT_LE(most, 16u) << "of 200 sizes drawn";
}

// A picture scaled and tinted once for its size shows the tint and the pixels it has now.
TEST_F(TextureCacheTest, ASizedPictureShowsItsCurrentTintAndPixels) {
    MakeEngine(1.0 / 60);
    engine_->RegisterScene("S", [](Engine&, SceneObject& root) {
        auto opaque =
            std::make_shared<const PixelImage>(PixelImage{2, 2, std::vector<std::uint8_t>(16, 255)});
        Fill(root, "Picture").Add<Image>().sprite = Sprite{"", opaque};
    });
    ASSERT_TRUE(engine_->LoadSceneNow("S"));
    auto centre = [this] {
        auto image = engine_->ReadScreen({54, 96, 1, 1});
        return image ? std::vector<int>{image->rgba[0], image->rgba[1], image->rgba[2]} : std::vector<int>{};
    };
    Image& image = engine_->Require<Image>("Picture");
    image.color = {1, 0, 0, 1};
    engine_->RunFrame();
    EXPECT_EQ(centre(), (std::vector<int>{255, 0, 0}));
    image.color = {0, 0, 1, 1};
    engine_->RunFrame();
    EXPECT_EQ(centre(), (std::vector<int>{0, 0, 255}));
    std::vector<std::uint8_t> green(16, 0);
    for (int p = 0; p < 4; ++p) green[p * 4 + 1] = green[p * 4 + 3] = 255;
    image.sprite = Sprite{"", std::make_shared<const PixelImage>(PixelImage{2, 2, green})};
    image.color = {1, 1, 1, 1};
    engine_->RunFrame();
    EXPECT_EQ(centre(), (std::vector<int>{0, 255, 0})) << "new pixels of the same size";
}

// Zoomed in far beyond the frame, a picture is scaled while drawn: no copy of its huge size is made.
TEST_F(TextureCacheTest, APictureFarLargerThanTheFrameIsNotCopiedAtItsSize) {
    MakeEngine(1.0 / 60);
    engine_->RegisterScene("S", [](Engine&, SceneObject& root) {
        auto opaque =
            std::make_shared<const PixelImage>(PixelImage{2, 2, std::vector<std::uint8_t>(16, 255)});
        SceneObject& zoomed = Fill(root, "Zoomed");
        zoomed.Rect().localScale = {20, 20};
        Image& image = zoomed.Add<Image>();
        image.sprite = Sprite{"", opaque};
        image.color = {0, 1, 0, 1};
    });
    ASSERT_TRUE(engine_->LoadSceneNow("S"));
    engine_->RunFrame();
    EXPECT_EQ(Sizes().sizedTextures, 0u);
    auto centre = engine_->ReadScreen({54, 96, 1, 1});
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->rgba[1], 255) << "drawn all the same";
}

TEST_F(TextureCacheTest, APictureTextureGoesWithTheLastSpriteShowingIt) {
    MakeEngine(1.0 / 60);
    engine_->RegisterScene("S", [](Engine&, SceneObject& root) {
        auto picture = Picture();
        Fill(root, "A").Add<Image>().sprite = Sprite{"", picture};
        Fill(root, "B").Add<Image>().sprite = Sprite{"", picture};
    });
    ASSERT_TRUE(engine_->LoadSceneNow("S"));
    engine_->RunFrame();
    EXPECT_EQ(Sizes().pictureTextures, 1u); // one texture for the one picture both show
    engine_->Require<Image>("A").sprite = {};
    engine_->RunFrame();
    EXPECT_EQ(Sizes().pictureTextures, 1u);
    engine_->Require<Image>("B").sprite = {};
    engine_->RunFrame();
    EXPECT_EQ(Sizes().pictureTextures, 0u);
}

} // namespace
