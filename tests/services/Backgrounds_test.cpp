// Background themes drawn by the software renderer: pictures behind the canvas, gradients, plain colours.

#include "game/scenekit/LayoutKit.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "platform/engine/Engine.h"
#include "platform/render/PngCodec.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::Camera;
using platform::SpriteRenderer;

// Checks how game::ChangeBackground turns the stored theme number into a picture object, a camera
// gradient or a plain camera colour. Each test starts from a fresh engine with a 108 by 192
// software renderer and one empty scene; Change then writes a theme to the session's preferences
// and applies it to the main camera. Results are read from the camera, the backgroundImage object
// and the session's dark flag, and from pixels of a frame that PixelAt renders. Camera, scene and
// session live on between Change calls, so later checks in a test depend on the themes applied
// before them.
class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets_.Path() / "Sprite");
        platform::PixelImage picture{4, 4, std::vector<std::uint8_t>(64, 0)};
        // The buffer starts as zeros, so only red and alpha need setting. One flat colour stays
        // the same however the picture is scaled, which lets the tests compare pixels exactly.
        for (size_t i = 0; i < picture.rgba.size(); i += 4) picture.rgba[i] = 200, picture.rgba[i + 3] = 255;
        ASSERT_TRUE(platform::WritePngFile(picture, (assets_.Path() / "Sprite/background02.png").string()));
        store_ = std::make_unique<platform::AssetStore>(assets_.Path());
        engine_ = std::make_unique<platform::Engine>(
            platform::MakeSdlRenderer(nullptr, 108, 192, *store_, platform::FindDefaultFont()),
            std::make_unique<platform::SilentAudio>(), *store_);
        engine_->SetSceneContext(std::make_unique<game::GameSession>());
        // The canvas holds nothing, so what the pixel checks see comes from the background alone.
        engine_->RegisterScene("Blank", [](platform::Engine& engine, platform::SceneObject& root) {
            game::layout::MakeMainCamera(engine, root);
            game::layout::Fill(root, "Canvas");
        });
        ASSERT_TRUE(engine_->LoadSceneNow("Blank"));
    }

    // Dereferences without a check: it needs the scene that SetUp loads, whose builder makes the
    // camera.
    Camera& Cam() { return *engine_->MainCamera(); }
    void Change(int type) {
        game::Session(*engine_).preferences.gBackgroundType = type;
        game::ChangeBackground(*engine_, &Cam());
    }
    // Null when the scene has no such object, which is how a test sees that a gradient theme took
    // the picture away.
    platform::SceneObject* Picture() { return engine_->Find("backgroundImage"); }
    // The screen pixel at (x, y) of the frame just drawn, y from the top.
    std::array<int, 3> PixelAt(int x, int y) {
        // Draws first, so that the pixel shows the theme just set and not an earlier frame.
        engine_->RunFrame();
        auto img = engine_->ReadScreen({static_cast<float>(x), static_cast<float>(y), 1, 1});
        EXPECT_TRUE(img.has_value());
        // No colour channel can be -1, so a failed read also fails the caller's comparison.
        if (!img) return {-1, -1, -1};
        return {img->rgba[0], img->rgba[1], img->rgba[2]};
    }

    testing_support::TempDir assets_;
    std::unique_ptr<platform::AssetStore> store_; // the renderer refers to it
    // Declared after store_ so that it is destroyed first, while the store its renderer refers to
    // still exists.
    std::unique_ptr<platform::Engine> engine_;
};

TEST_F(BackgroundTest, PictureThenGradientThenPictureAgain) {
    // Set by hand so that the check below proves the picture theme clears the flag, not that it
    // started out false.
    game::Session(*engine_).current.gIsBackgroundDeep = true;
    Change(2);
    ASSERT_NE(Picture(), nullptr);
    auto* sprite = Picture()->Get<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite.key, "Sprite/background02");
    EXPECT_EQ(sprite->sortingOrder, -1);
    EXPECT_EQ(Picture()->Rect().localScale, (platform::Vec2{1.15f, 1.15f}));
    EXPECT_EQ(Picture()->Rect().anchoredPosition, (platform::Vec2{-0.1f, 0}));
    EXPECT_FALSE(Cam().gradientEnabled);
    EXPECT_FALSE(game::Session(*engine_).current.gIsBackgroundDeep);
    EXPECT_EQ(PixelAt(54, 96), (std::array<int, 3>{200, 0, 0})); // the picture, behind the empty canvas

    Change(5);
    EXPECT_EQ(Picture(), nullptr);
    ASSERT_TRUE(Cam().gradientEnabled);
    ASSERT_EQ(Cam().gradientKeys.size(), 2u);
    EXPECT_FLOAT_EQ(Cam().gradientKeys[0].color.g, 220.0f / 255.0f);
    EXPECT_FLOAT_EQ(Cam().gradientKeys[1].time, 1.0f);
    EXPECT_FALSE(game::Session(*engine_).current.gIsBackgroundDeep);
    // Rows 0 and 191 are the first and last of 192. Green falls by 100 over that height, about
    // half a step per row, so a tolerance of 2 covers the distance to the gradient's ends and
    // rounding.
    auto top = PixelAt(54, 0), bottom = PixelAt(54, 191);
    EXPECT_EQ(top[0], 255);
    EXPECT_NEAR(top[1], 220, 2);
    EXPECT_NEAR(bottom[1], 120, 2);

    Change(2);
    ASSERT_NE(Picture(), nullptr);
    EXPECT_FALSE(Cam().gradientEnabled);
    EXPECT_EQ(PixelAt(54, 96), (std::array<int, 3>{200, 0, 0}));
}

TEST_F(BackgroundTest, EveryThemeSetsGradientDarknessAndPlainColour) {
    struct Case {
        int type;
        bool gradient;
        size_t keys;
        bool deep;
    };
    for (Case c : {Case{4, true, 3, false}, Case{5, true, 2, false}, Case{6, true, 2, false},
                   Case{7, true, 2, false}, Case{8, true, 3, false}, Case{9, true, 3, true},
                   Case{10, true, 2, true}, Case{11, true, 2, true}, Case{12, true, 2, true}}) {
        Change(c.type);
        EXPECT_EQ(Cam().gradientEnabled, c.gradient) << c.type;
        // An exact count also shows that keys are replaced: adding theme 5's two to theme 4's
        // three would give five.
        EXPECT_EQ(Cam().gradientKeys.size(), c.keys) << c.type;
        EXPECT_EQ(game::Session(*engine_).current.gIsBackgroundDeep, c.deep) << c.type;
    }
    // Plain colours keep the dark flag of the theme before.
    Change(13);
    EXPECT_FALSE(Cam().gradientEnabled);
    // Still true from theme 12, the last one in the loop.
    EXPECT_TRUE(game::Session(*engine_).current.gIsBackgroundDeep);
    EXPECT_EQ(PixelAt(54, 96), (std::array<int, 3>{255, 255, 255}));
    Change(14);
    EXPECT_EQ(PixelAt(54, 96), (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(game::Session(*engine_).current.gIsBackgroundDeep);
    // A picture theme leaves the plain colour as it was.
    Change(3);
    EXPECT_EQ(Cam().backgroundColor, (platform::Color{0, 0, 0, 1}));
}

TEST_F(BackgroundTest, MissingPictureLeavesTheObjectWithoutSprite) {
    Cam().backgroundColor = {0, 1, 0, 1};
    Change(1); // no background01 in this asset folder
    // The object is made even when its file is missing, so finding it does not mean there is a
    // picture to draw.
    ASSERT_NE(Picture(), nullptr);
    EXPECT_TRUE(Picture()->Get<SpriteRenderer>()->sprite.Empty());
    // Nothing is drawn in the picture's place: the camera's own colour shows, as the theme leaves it.
    EXPECT_EQ(PixelAt(54, 96), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(PixelAt(2, 2), (std::array<int, 3>{0, 255, 0}));
}

TEST_F(BackgroundTest, RandomDrawsVaryAndKeepTheSetting) {
    // A fixed seed repeats the same draws on every run, so the count at the end cannot fail by
    // chance.
    engine_->Random().Seed(11);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        Change(0);
        EXPECT_EQ(game::Session(*engine_).preferences.gBackgroundType, 0);
        if (Picture()) {
            EXPECT_FALSE(Cam().gradientEnabled);
            seen.insert(Picture()->Get<SpriteRenderer>()->sprite.key + "#picture");
        } else {
            ASSERT_TRUE(Cam().gradientEnabled) << "a random theme is a picture or a gradient";
            const auto& k = Cam().gradientKeys.front().color;
            // A gradient is told apart by its first colour only. Two that start alike count as
            // one, so the set can understate the variety but not overstate it.
            seen.insert(std::to_string(k.r) + "," + std::to_string(k.g) + "," + std::to_string(k.b));
        }
    }
    EXPECT_GE(seen.size(), 6u);
}

} // namespace
