// The simulated advertising service on its own: event order, delivery between frames, the overlay.
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/engine/Components.h"
#include "tests/ads/AdTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <string>
#include <vector>

namespace {

using platform::AdNetwork;
using platform::RewardedVideo;
using testing_support::Tap;

// Records what the rewarded video reports as one list of short texts, so a test can compare the
// whole order of events at once. The ids of the plain events are kept for removal; ids[0] belongs
// to Loaded.
class AdServiceTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Engine(); // the service draws through the engine of the test
        RewardedVideo& v = RewardedVideo::Instance(Engine());
        auto note = [this](const char* name) {
            // The handler keeps only the pointer, so a name has to outlive it, as the string
            // literals below do.
            return [this, name](RewardedVideo&, const platform::AdEventArgs&) { events.push_back(name); };
        };
        ids.push_back(v.Loaded.Add(note("loaded")));
        ids.push_back(v.Opening.Add(note("opening")));
        ids.push_back(v.Started.Add(note("started")));
        ids.push_back(v.Completed.Add(note("completed")));
        ids.push_back(v.Closed.Add(note("closed")));
        v.Rewarded.Add([this](RewardedVideo&, const platform::AdReward& r) {
            // The amount is cut to a whole number, so a reward of 5 coins reads "rewarded coins
            // 5".
            events.push_back("rewarded " + r.Type + " " + std::to_string(static_cast<int>(r.Amount)));
        });
        v.FailedToLoad.Add([this](RewardedVideo&, const platform::AdFailedToLoadEventArgs& a) {
            events.push_back("failed " + a.Message);
        });
    }
    // Leaves a video on screen with its events still to be delivered. An ASSERT in a helper
    // returns from the helper alone: after a failed load Show is skipped, but the calling test
    // runs on.
    void LoadAndShow() {
        RewardedVideo& v = RewardedVideo::Instance(Engine());
        v.LoadAd(platform::AdRequestBuilder().AddExtra("max_ad_content_rating", "T").Build(), "unit-1");
        Wait(AdNetwork(Engine()).loadDelaySeconds);
        ASSERT_TRUE(v.IsLoaded());
        v.Show();
    }
    std::vector<std::string> events;
    std::vector<platform::RewardedVideo::Event::HandlerId> ids;
};

TEST_F(AdServiceTest, WatchedVideoEarnsItsRewardBeforeItCloses) {
    AdNetwork(Engine()).rewardAmount = 5;
    RewardedVideo& v = RewardedVideo::Instance(Engine());
    // LoadAd only starts the load. The unit id and the request can be read back at once, while
    // "loaded" arrives after the simulated delay.
    v.LoadAd(platform::AdRequestBuilder().AddExtra("max_ad_content_rating", "T").Build(), "unit-1");
    EXPECT_TRUE(v.IsLoading());
    EXPECT_EQ(v.LastAdUnitId(), "unit-1");
    EXPECT_EQ(v.LastRequest().extras.at("max_ad_content_rating"), "T");
    Wait(AdNetwork(Engine()).loadDelaySeconds);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));

    // Show raises the overlay at once but holds its events back, so the list still has its one
    // entry until a frame has run.
    v.Show();
    EXPECT_EQ(events.size(), 1u) << "events arrive between frames, never inside the call";
    EXPECT_TRUE(IsActive("AdOverlay"));
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started"}));
    EXPECT_EQ(TextOf("AdOverlay/Countdown"), "Reward in 5 s");

    Wait(AdNetwork(Engine()).videoSeconds);
    // One more frame leaves room for the events of the video's end, which are delivered between
    // frames.
    Frames(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"loaded", "opening", "started", "completed", "rewarded coins 5"}));
    EXPECT_EQ(TextOf("AdOverlay/Countdown"), "Reward earned");
    EXPECT_TRUE(v.IsShowing()) << "the player closes a finished video";

    Tap(Engine(), "AdOverlay/CloseButton");
    Frames(1);
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(IsActive("AdOverlay"));
    EXPECT_FALSE(v.IsLoaded()) << "a video plays once";
}

// Every word of the overlay is in the player's language.
TEST_F(AdServiceTest, OverlaySpeaksThePlayersLanguage) {
    const struct {
        int language;
        const char *label, *caption, *countdown, *earned;
    } cases[] = {
        {0, "Advertisement", "Rewarded video", "Reward in 5 s", "Reward earned"},
        {1, "广告", "奖励视频", "5 秒后获得奖励", "已获得奖励"},
        {2, "廣告", "獎勵影片", "5 秒後獲得獎勵", "已獲得獎勵"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        RewardedVideo::Instance(Engine()).SetControlsLanguage(c.language);
        // Each pass loads again, because a video that has played is used up.
        LoadAndShow();
        Frames(1);
        EXPECT_EQ(TextOf("AdOverlay/Label"), c.label);
        EXPECT_EQ(TextOf("AdOverlay/Video/Caption"), c.caption);
        EXPECT_EQ(TextOf("AdOverlay/Countdown"), c.countdown);
        Wait(AdNetwork(Engine()).videoSeconds);
        Frames(1);
        EXPECT_EQ(TextOf("AdOverlay/Countdown"), c.earned);
        Tap(Engine(), "AdOverlay/CloseButton");
        Frames(1);
    }
}

// Both ways out of a running video must give the same list of events, with neither "completed" nor
// a reward in it.
TEST_F(AdServiceTest, ClosingEarlySendsClosedWithoutCompleted) {
    struct Case {
        const char* how;
        bool backKey;
    };
    for (const Case& c : {Case{"close button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.how);
        // One fixture serves both passes, so the events of the first must go before the exact
        // comparison in the second.
        events.clear();
        LoadAndShow();
        Wait(2);
        if (c.backKey) {
            Engine().GetInput().QueueBack();
            Frames(1);
            EXPECT_FALSE(Engine().GetInput().BackKeyDown()) << "the video takes the back key";
        } else {
            Tap(Engine(), "AdOverlay/CloseButton");
        }
        // Waiting for a full video length shows that a closed video does not complete or pay later
        // on.
        Wait(AdNetwork(Engine()).videoSeconds);
        EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
        EXPECT_FALSE(IsActive("AdOverlay"));
    }
}

TEST_F(AdServiceTest, FailingAndOfflineNetworksFailLoads) {
    struct Case {
        platform::AdNetworkMode mode;
        std::string failMessage;
        std::string expected;
        bool reachable;
    };
    // The last case sets "No fill" yet expects "Network Error": being offline decides the message,
    // and the configured text counts only in Fail mode.
    for (const Case& c : {Case{platform::AdNetworkMode::Fail, "Network Error", "failed Network Error", true},
                          Case{platform::AdNetworkMode::Fail, "No fill", "failed No fill", true},
                          Case{platform::AdNetworkMode::Offline, "No fill", "failed Network Error", false}}) {
        SCOPED_TRACE(c.expected);
        events.clear();
        platform::SetAdNetworkMode(Engine(), c.mode);
        AdNetwork(Engine()).failMessage = c.failMessage;
        // Setting the mode also changes what the device reports: only the offline case makes the
        // network unreachable, while a failing service leaves it reachable.
        EXPECT_EQ(Engine().Device().networkReachable, c.reachable);
        RewardedVideo::Instance(Engine()).LoadAd({}, "unit-1");
        Wait(AdNetwork(Engine()).loadDelaySeconds);
        EXPECT_EQ(events, (std::vector<std::string>{c.expected}));
        EXPECT_FALSE(RewardedVideo::Instance(Engine()).IsLoaded());
        RewardedVideo::Instance(Engine()).Show(); // nothing to show: ignored
        Frames(1);
        EXPECT_FALSE(IsActive("AdOverlay"));
    }
}

TEST_F(AdServiceTest, LoadWhileLoadingIsIgnoredAndRemovedHandlersHearNothing) {
    RewardedVideo& v = RewardedVideo::Instance(Engine());
    v.LoadAd({}, "unit-1");
    // Half the delay keeps the first load pending, so the second call meets it in progress.
    Wait(AdNetwork(Engine()).loadDelaySeconds / 2);
    v.LoadAd({}, "unit-2");
    EXPECT_EQ(v.LastAdUnitId(), "unit-1");
    EXPECT_TRUE(v.Loaded.Remove(ids[0]));
    // An id works once; removing it again reports false and changes nothing.
    EXPECT_FALSE(v.Loaded.Remove(ids[0]));
    // A full delay more than covers the half that was left.
    Wait(AdNetwork(Engine()).loadDelaySeconds);
    EXPECT_TRUE(v.IsLoaded());
    // Only "loaded" was due and its handler is gone. An empty list therefore also shows that the
    // ignored second load raised no failure.
    EXPECT_TRUE(events.empty());
}

TEST_F(AdServiceTest, HandlerRemovedWhileAnEventIsRaisedIsNotCalled) {
    RewardedVideo& v = RewardedVideo::Instance(Engine());
    int laterCalls = 0;
    // Declared ahead of both handlers because the first captures it by reference; its real value
    // arrives with the second Add, before anything is raised.
    platform::RewardedVideo::Event::HandlerId later = 0;
    // The remover has to run before its target for the count to stay 0, so it is added first.
    v.Loaded.Add([&](RewardedVideo& sender, const platform::AdEventArgs&) { sender.Loaded.Remove(later); });
    later = v.Loaded.Add([&](RewardedVideo&, const platform::AdEventArgs&) { ++laterCalls; });
    v.LoadAd({}, "unit-1");
    Wait(AdNetwork(Engine()).loadDelaySeconds);
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(AdServiceTest, OptionTextsOfTheCommandLine) {
    std::string message;
    EXPECT_EQ(platform::ParseAdNetworkOption("online"), platform::AdNetworkMode::Online);
    EXPECT_EQ(platform::ParseAdNetworkOption("offline"), platform::AdNetworkMode::Offline);
    EXPECT_EQ(platform::ParseAdNetworkOption("fail"), platform::AdNetworkMode::Fail);
    EXPECT_EQ(platform::ParseAdNetworkOption("fail:No fill", &message), platform::AdNetworkMode::Fail);
    EXPECT_EQ(message, "No fill");
    // Matching is exact: a capital letter, a trailing space or an empty message after "fail:"
    // makes the whole option invalid.
    for (const char* bad : {"", "Online", "fail:", "none", "online "})
        EXPECT_EQ(platform::ParseAdNetworkOption(bad), std::nullopt) << bad;
}

TEST_F(AdServiceTest, BannerShowsItsStripOnlyOnceLoadedAndWhileShown) {
    platform::BannerView banner(Engine(), "banner-1", platform::AdSize::Banner, platform::AdPosition::Bottom);
    // Shown before any load, so the wish to be visible has to be remembered: after the load the
    // strip appears without a second Show.
    banner.Show();
    EXPECT_FALSE(IsActive("BannerAdView")) << "nothing to draw before a load";
    banner.LoadAd({});
    Wait(AdNetwork(Engine()).loadDelaySeconds);
    EXPECT_TRUE(IsActive("BannerAdView"));
    EXPECT_EQ(TextOf("BannerAdView/Text"), "Advertisement");
    const platform::Rect strip = Engine().Require("BannerAdView").CanvasRect();
    // The strip starts at x 60 and is 960 wide, which leaves 60 on the right of a 1080-wide
    // canvas; y 0 is the bottom edge.
    EXPECT_EQ(strip, (platform::Rect{60, 0, 960, 150})) << "bottom centre, standard banner size";
    banner.Hide();
    EXPECT_FALSE(IsActive("BannerAdView"));
    // Shown again first, so that Destroy has a visible strip to take away. The Show after it must
    // have no effect.
    banner.Show();
    banner.Destroy();
    EXPECT_EQ(Engine().Find("BannerAdView"), nullptr);
    banner.Show();
    EXPECT_FALSE(banner.IsShown());
}

TEST_F(AdServiceTest, BannerThatFailsToLoadStaysBlank) {
    platform::SetAdNetworkMode(Engine(), platform::AdNetworkMode::Fail);
    platform::BannerView banner(Engine(), "banner-1", platform::AdSize::Banner, platform::AdPosition::Bottom);
    banner.LoadAd({});
    // Asked for while the load is still pending, so the failure has to leave a banner blank that
    // is already meant to be visible.
    banner.Show();
    Wait(AdNetwork(Engine()).loadDelaySeconds);
    EXPECT_FALSE(banner.IsLoaded());
    EXPECT_FALSE(IsActive("BannerAdView"));
}

TEST_F(AdServiceTest, BrokenBridgeRaisesAnAdError) {
    AdNetwork(Engine()).bridgeFault = "bridge lost";
    // SetUp has already obtained the instance, so this shows that the fault is noticed on a later
    // call too, not just on the first.
    EXPECT_THROW(RewardedVideo::Instance(Engine()), platform::AdBridgeError);
    try {
        RewardedVideo::Instance(Engine());
    } catch (const std::exception& e) {
        // The exception is caught by its base class, yet the description must still name the type
        // that was thrown.
        EXPECT_EQ(platform::DescribeException(e), "platform::AdBridgeError: bridge lost");
    }
}

} // namespace
