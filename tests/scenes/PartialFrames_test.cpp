// A frame drawn again only where it changed shows, pixel for pixel, what the same frame drawn over the
// whole screen shows, through every scene's moving parts; and what moves is drawn only where it moves.
#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardedVideo.h"
#include "tests/support/SceneFixture.h"

#include <functional>
#include <string>

namespace {

using platform::PointerKind;

class PartialFramesTest : public testing_support::SceneTest {
protected:
    struct Run {
        int drawn = 0;   // frames that drew anything
        int partial = 0; // ... of which drew less than the whole screen
    };

    // Runs frames for `seconds`, `input` queuing the input of each frame first; after every drawn frame
    // the screen is read, drawn again whole and read again, and the two must be the same.
    Run Compare(const std::string& what, double seconds, const std::function<void(int)>& input = {}) {
        Run run;
        const platform::Rect all{0, 0, static_cast<float>(Engine().ScreenWidth()),
                                 static_cast<float>(Engine().ScreenHeight())};
        const long long screen = static_cast<long long>(Engine().ScreenWidth()) * Engine().ScreenHeight();
        const double until = Engine().Time() + seconds;
        for (int frame = 0; Engine().Time() < until - 1e-9; ++frame) {
            if (input) input(frame);
            Engine().RunFrame();
            if (!Engine().LastFrameDrawn()) continue;
            ++run.drawn;
            long long area = 0;
            for (const platform::PixelBox& box : Engine().LastDrawnBoxes()) area += box.Area();
            if (area < screen) ++run.partial;
            const auto partial = Engine().ReadScreen(all);
            Engine().RedrawWholeFrame();
            const auto whole = Engine().ReadScreen(all);
            EXPECT_TRUE(partial && whole);
            if (!partial || !whole) return run;
            if (partial->rgba != whole->rgba) {
                size_t i = 0;
                while (partial->rgba[i] == whole->rgba[i]) ++i;
                const size_t pixel = i / 4;
                ADD_FAILURE() << what << ": frame " << frame << " differs first at x "
                              << pixel % static_cast<size_t>(partial->width) << ", y "
                              << pixel / static_cast<size_t>(partial->width);
                return run;
            }
        }
        return run;
    }
};

TEST_F(PartialFramesTest, EveryMovingSceneDrawsAsAWholeFrameWould) {
    UseSoftwareRenderer(540, 960);

    // A rewarded video's countdown.
    Engine(); // the service draws through the engine of the test
    platform::RewardedVideo& video = platform::RewardedVideo::Instance(Engine());
    video.LoadAd(platform::AdRequestBuilder().Build(), "unit-1");
    Wait(platform::AdNetwork(Engine()).loadDelaySeconds + 0.1);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    const Run countdown = Compare("the video's countdown", 6.5);
    Click("AdOverlay/CloseButton");
    Wait(0.5);

    OpenScene("HomeScene");
    const Run home = Compare("the home scene's title", 2);

    // Level 1 solved: the success show, then the scoreboard's fireworks.
    LoadLevel(0);
    ClickCell(0, 2);
    const Run show = Compare("the success show and the fireworks", 9);
    EXPECT_TRUE(IsActive("ScoreboardSceneProgramObj")) << "the scoreboard was reached";

    // The level list dragged up by a finger and let go to glide.
    OpenScene("LevelScene");
    Frames(30);
    const platform::Vec2 from{270, 480};
    const Run list = Compare("the scrolling level list", 3, [&](int frame) {
        const platform::Vec2 at{from.x, from.y - static_cast<float>(std::min(frame, 20)) * 10};
        if (frame == 0) Engine().GetInput().QueuePointer(PointerKind::Down, at);
        if (frame > 0 && frame <= 20) Engine().GetInput().QueuePointer(PointerKind::Move, at);
        if (frame == 21) Engine().GetInput().QueuePointer(PointerKind::Up, at);
    });

    for (const auto& [name, run] : {std::pair{"home", home}, std::pair{"show", show}, std::pair{"list", list},
                                    std::pair{"countdown", countdown}}) {
        EXPECT_GE(run.drawn, 4) << name;
        EXPECT_GT(run.partial, run.drawn / 2)
            << name << ": most moving frames change only part of the screen";
    }
}

// Beside a canvas narrower than the screen the bands are cleared, inside a changed box as well.
TEST_F(PartialFramesTest, ALetterboxedScreenDrawsAsAWholeFrameWould) {
    UseSoftwareRenderer(720, 960);
    LoadLevel(0);
    ClickCell(0, 2);
    const Run show = Compare("the success show, letterboxed", 3);
    EXPECT_GT(show.partial, show.drawn / 2);
}

} // namespace
