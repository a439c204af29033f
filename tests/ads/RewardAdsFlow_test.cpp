// A hint bought with a rewarded video in the game scene, through the whole flow.
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/RewardedVideo.h"
#include "tests/ads/AdTestSupport.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <array>
#include <memory>

namespace {

using platform::AdNetwork;
using platform::RewardedVideo;
using testing_support::Tap;

// Takes a scene up to the accepted video offer and names the checks and waits that the tests
// share. The tests then play the service's part (load, fail, finish) and the player's part (close,
// press OK), and look at what the board grants.
class RewardAdsTest : public testing_support::SceneTest {
protected:
    // Level id 3 ([[10, 1, -1], [100, 110, 101]], no tutorial, so the hint button is shown) with too few
    // stars for a paid hint; Yes on the video offer.
    game::MainSceneProgram& AcceptHintVideo(int pLanguage = 0) {
        // Stored before the level is loaded, so that the scene starts with this number.
        testing_support::StoreStars(Session(), 9);
        game::MainSceneProgram& board = LoadLevel(3, pLanguage);
        Click("Canvas/PromptButton");
        EXPECT_NE(board.gDialogProgram->ShownMessage().find("Do you watch ads to get swap"),
                  std::string::npos);
        Click("Canvas/AlertDialog/Button_Yes");
        return board;
    }
    std::string Message() { return TextOf("Canvas/AlertDialog/Text"); }
    // The state of a dialog that only informs: the player can acknowledge it but has nothing to
    // choose.
    bool OnlyOk() {
        return IsActive("Canvas/AlertDialog/Button_OK") && !IsActive("Canvas/AlertDialog/Button_Yes") &&
               !IsActive("Canvas/AlertDialog/Button_No");
    }
    // The extra 0.05 s carries the clock past the delay itself, so the answer has arrived and the
    // scene has had frames in which to react to it.
    void WaitForLoad() { Wait(AdNetwork(Engine()).loadDelaySeconds + 0.05); }
    void WatchToTheEnd() { Wait(AdNetwork(Engine()).videoSeconds + 0.05); }
};

TEST_F(RewardAdsTest, VideoWatchedToTheEndGrantsExactlyOneFreeSwap) {
    // An amount other than 1 lets the test tell the reported reward from what the scene grants:
    // five coins still give one swap.
    AdNetwork(Engine()).rewardAmount = 5;
    game::MainSceneProgram& board = AcceptHintVideo();
    // The waiting dialog: no buttons, the loading image.
    EXPECT_EQ(Message(), "Opening Google Ads ...");
    EXPECT_TRUE(IsActive("Canvas/AlertDialog/LoadImage"));
    EXPECT_FALSE(IsActive("Canvas/AlertDialog/Button_OK"));
    EXPECT_FALSE(IsActive("Canvas/AlertDialog/Button_Yes"));
    EXPECT_EQ(RewardedVideo::Instance(Engine()).LastAdUnitId(), *board.ads.adsRewardUnitIdForPrompt);
    EXPECT_EQ(RewardedVideo::Instance(Engine()).LastRequest().extras,
              (std::map<std::string, std::string>{{"max_ad_content_rating", "T"}}));

    WaitForLoad();
    ASSERT_TRUE(IsActive("AdOverlay"));
    // Held as a copy, so that a change to the board would show in the comparison.
    const game::Grid before = board.playState.gPuzzleCurrentValues;
    // Tap presses a point on the screen, so whatever lies on top there takes the press. Here that
    // is the overlay and not the cell below it.
    Tap(Engine(), "Canvas/MainObjects2D/PuzzleButton000");
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, before) << "the video covers the board";

    WatchToTheEnd();
    EXPECT_EQ(board.ads.gRewardedVideoFlow.gAdMobRewardNum, 5) << "the reported amount is kept";
    // The reward has been reported by now, but the scene acts on it only after the close.
    EXPECT_EQ(board.playState.gTransformStatus, 0) << "nothing is granted before the video closes";
    Tap(Engine(), "AdOverlay/CloseButton");
    EXPECT_EQ(board.ads.gRewardedVideoFlow.gAdMobRewardedTimes, 1);
    // The grant follows a moment after the close, so the board gets a short while to run before it
    // is checked.
    Wait(0.15);
    EXPECT_FALSE(IsActive("Canvas/AlertDialog"));
    EXPECT_TRUE(board.gTimeRunFlag);
    EXPECT_EQ(board.gPromptTimes, 1);
    EXPECT_EQ(board.playState.gTransformStatus, -15) << "the free swap starts";
    EXPECT_EQ(Session().progress.gStarNum, 9);
    // The stars are checked in the session and in the stored record, so a spend that reached only
    // one of them would show.
    EXPECT_EQ(testing_support::ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "9")
        << "no star was spent";

    // The free swap trades any two clicked cells, neighbours or not: the 10 at row 0, column 0 and
    // the 101 at row 1, column 2 change places.
    ClickCell(0, 0);
    ClickCell(1, 2);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (game::Grid{{101, 1, -1}, {100, 110, 10}}));
    Wait(1); // the exchange animates, then the hint button returns
    Click("Canvas/PromptButton");
    EXPECT_NE(board.gDialogProgram->ShownMessage().find("Max times of swap position"), std::string::npos)
        << "one video, one swap";
}

// Leaving halfway must cost nothing and give nothing, whichever way the player leaves. The dialog
// explains it, and the game clock runs again after OK.
TEST_F(RewardAdsTest, ClosingEarlyGrantsNothing) {
    struct Case {
        const char* how;
        bool backKey;
    };
    for (const Case& c : {Case{"close button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.how);
        // The level is loaded anew in each pass, so the counters checked below start fresh and the
        // reference belongs to the current scene.
        game::MainSceneProgram& board = AcceptHintVideo();
        WaitForLoad();
        ASSERT_TRUE(IsActive("AdOverlay"));
        Wait(AdNetwork(Engine()).videoSeconds / 2);
        if (c.backKey)
            PressBack();
        else
            Tap(Engine(), "AdOverlay/CloseButton");
        Frames(2);
        EXPECT_EQ(Engine().LastRequestedScene(), "MainScene") << "the back key only closed the video";
        EXPECT_FALSE(IsActive("AdOverlay"));
        EXPECT_EQ(Message(), "Ads does not watch finish, so no reward.");
        EXPECT_TRUE(OnlyOk());
        Click("Canvas/AlertDialog/Button_OK");
        // A full second gives a late grant time to appear before the counters are checked for
        // zero.
        Wait(1);
        EXPECT_EQ(board.ads.gRewardedVideoFlow.gAdMobRewardedTimes, 0);
        EXPECT_EQ(board.gPromptTimes, 0);
        EXPECT_EQ(board.playState.gTransformStatus, 0);
        EXPECT_TRUE(board.gTimeRunFlag);
        EXPECT_EQ(Session().progress.gStarNum, 9);
    }
}

TEST_F(RewardAdsTest, LoadedVideoIsShownAtOnceWithoutTheWaitingDialog) {
    Engine();
    // The id differs from the one the scene would use, so finding it again below proves that the
    // scene showed this video and asked for no other.
    RewardedVideo::Instance(Engine()).LoadAd({}, "loaded-before");
    Wait(AdNetwork(Engine()).loadDelaySeconds);
    ASSERT_TRUE(RewardedVideo::Instance(Engine()).IsLoaded());
    game::MainSceneProgram& board = AcceptHintVideo();
    // No wait comes first: pressing Yes must bring up the overlay straight away when a video is
    // ready.
    EXPECT_TRUE(IsActive("AdOverlay"));
    EXPECT_FALSE(IsActive("Canvas/AlertDialog"));
    EXPECT_EQ(RewardedVideo::Instance(Engine()).LastAdUnitId(), "loaded-before") << "no second load";
    WatchToTheEnd();
    Tap(Engine(), "AdOverlay/CloseButton");
    Wait(0.15);
    EXPECT_EQ(board.playState.gTransformStatus, -15);
}

TEST_F(RewardAdsTest, NoNetworkLeavesTheHintUnbought) {
    platform::SetAdNetworkMode(Engine(), platform::AdNetworkMode::Offline);
    // The refusal shows as soon as Yes is pressed, so there is no load to wait for.
    game::MainSceneProgram& board = AcceptHintVideo();
    EXPECT_EQ(Message(), "No network to show Google Ads !!");
    EXPECT_TRUE(OnlyOk());
    EXPECT_FALSE(IsActive("Canvas/AlertDialog/LoadImage"));
    EXPECT_FALSE(RewardedVideo::Instance(Engine()).IsLoading()) << "nothing is requested";
    Click("Canvas/AlertDialog/Button_OK");
    EXPECT_FALSE(IsActive("Canvas/AlertDialog"));
    EXPECT_TRUE(board.gGameRunFlag);
    EXPECT_TRUE(board.gTimeRunFlag);
    EXPECT_EQ(board.gPromptTimes, 0);
    // The refused attempt did not use up the hint, so the same button makes the same offer again.
    Click("Canvas/PromptButton");
    EXPECT_NE(board.gDialogProgram->ShownMessage().find("Do you watch ads to get swap"), std::string::npos)
        << "the offer stands";
}

TEST_F(RewardAdsTest, FailedLoadsSayWhyAndTheOfferCanBeAcceptedAgain) {
    struct Case {
        std::string serviceMessage;
        std::string shown;
    };
    // The scene puts its own text in place of the service's: "Network Error" becomes advice about
    // the connection, "Internal error" a request to try again.
    for (const Case& c : {Case{"Network Error", "Please open mobile network to watch ads."},
                          Case{"Internal error", "Open Google ads error, please try again."}}) {
        SCOPED_TRACE(c.serviceMessage);
        // Set in each pass, because the pass before it ended with the service online.
        platform::SetAdNetworkMode(Engine(), platform::AdNetworkMode::Fail);
        AdNetwork(Engine()).failMessage = c.serviceMessage;
        game::MainSceneProgram& board = AcceptHintVideo();
        WaitForLoad();
        EXPECT_EQ(Message(), c.shown);
        EXPECT_TRUE(OnlyOk());
        EXPECT_FALSE(IsActive("Canvas/AlertDialog/LoadImage"));
        Click("Canvas/AlertDialog/Button_OK");
        EXPECT_EQ(board.gPromptTimes, 0);

        // The service recovers while the same board stays up, so the second attempt has to work
        // without reloading the scene.
        platform::SetAdNetworkMode(Engine(), platform::AdNetworkMode::Online);
        Click("Canvas/PromptButton");
        Click("Canvas/AlertDialog/Button_Yes");
        WaitForLoad();
        EXPECT_TRUE(IsActive("AdOverlay"));
        // The video is closed so that no overlay lies over the next pass.
        Tap(Engine(), "AdOverlay/CloseButton");
        Frames(2);
    }
}

TEST_F(RewardAdsTest, HandlersEndWithTheirScene) {
    RewardedVideo& video = RewardedVideo::Instance(Engine());
    platform::SetAdNetworkMode(Engine(), platform::AdNetworkMode::Fail);
    // The load is left pending on purpose; its answer is due only after the scene has been
    // replaced.
    AcceptHintVideo();
    EXPECT_EQ(video.FailedToLoad.HandlerCount(), 1u);
    ASSERT_TRUE(Engine().LoadSceneNow("MainScene")); // a new game scene before the answer arrives
    Frames(1);
    // Exactly one handler for each event: none would mean the new scene does not listen, two that
    // the old one still does.
    for (std::size_t count :
         {video.Loaded.HandlerCount(), video.Opening.HandlerCount(), video.Started.HandlerCount(),
          video.Completed.HandlerCount(), video.Rewarded.HandlerCount(), video.Closed.HandlerCount(),
          video.FailedToLoad.HandlerCount(), video.LeftApplication.HandlerCount()})
        EXPECT_EQ(count, 1u) << "only the new scene listens";
    // Fetched after the reload, because a board obtained earlier would belong to the scene that
    // has ended.
    game::MainSceneProgram& next = Board();
    // No dialog is up before the answer, so the message found below must come from the failure.
    ASSERT_FALSE(IsActive("Canvas/AlertDialog"));
    WaitForLoad();
    EXPECT_EQ(Message(), "Please open mobile network to watch ads.") << "the failure reaches the new scene";
    EXPECT_EQ(next.gPromptTimes, 0);
}

// The video is watched to its end and earns its reward, yet nothing is granted, since the player
// accepted no offer in this scene.
TEST_F(RewardAdsTest, VideoTheSceneNeverAskedForGrantsNothing) {
    Engine();
    RewardedVideo::Instance(Engine()).LoadAd({}, "someone-else");
    game::MainSceneProgram& board = LoadLevel(2);
    WaitForLoad(); // the scene shows any video that arrives loaded
    ASSERT_TRUE(IsActive("AdOverlay"));
    WatchToTheEnd();
    Tap(Engine(), "AdOverlay/CloseButton");
    Wait(1);
    EXPECT_EQ(board.playState.gTransformStatus, 0);
    EXPECT_EQ(board.gPromptTimes, 0);
    EXPECT_TRUE(board.gGameRunFlag);
}

TEST_F(RewardAdsTest, BrokenServiceIsLoggedAndPlayGoesOn) {
    // Made before the scene loads, because it collects only the lines written while it lives.
    testing_support::LogCapture log;
    AdNetwork(Engine()).bridgeFault = "bridge lost";
    game::MainSceneProgram& board = AcceptHintVideo();
    EXPECT_TRUE(log.Contains("platform::AdBridgeError: bridge lost"));
    // The scene is left without a service object, so its later steps have to cope with null.
    EXPECT_EQ(board.ads.gRewardedVideoFlow.rewardBasedVideo, nullptr);
    EXPECT_EQ(Message(), "Open Google ads error, please try again.");
    Click("Canvas/AlertDialog/Button_OK");
    // An ordinary move still works after the error. Row 0 is [10, 1, -1]; clicking its first cell
    // shifts 10 and 1 one place to the right and brings the -1 to the front.
    ClickCell(0, 0);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (game::Grid{{-1, 10, 1}, {100, 110, 101}}));
}

TEST_F(RewardAdsTest, BannerFollowsTheSceneRule) {
    struct Case {
        const char* name;
        bool paymentApp, removed, shown;
    };
    // Either flag alone is enough to hide a banner that has loaded; it shows only when both are
    // false.
    for (const Case& c : {Case{"plain", false, false, true}, Case{"ad-free edition", true, false, false},
                          Case{"banner removed", false, true, false}}) {
        SCOPED_TRACE(c.name);
        Engine();
        // Kept in the session and not in a scene, so the same banner lives on through the reload
        // below.
        Session().kept.bannerView = std::make_shared<platform::BannerView>(
            Engine(), "banner", platform::AdSize::Banner, platform::AdPosition::Bottom);
        Session().kept.bannerView->LoadAd({});
        Wait(AdNetwork(Engine()).loadDelaySeconds);
        Session().settings.gPaymentApp = c.paymentApp;
        Session().progress.gRemoveBannerAds = c.removed;
        LoadLevel(2);
        EXPECT_EQ(IsActive("BannerAdView"), c.shown);
        ASSERT_TRUE(Engine().LoadSceneNow("MainScene"));
        EXPECT_EQ(IsActive("BannerAdView"), c.shown) << "hidden at the scene end, shown again at the start";
        // Dropping the pointer destroys the view and takes its object out of the scene, so the
        // next pass can begin with a new banner.
        Session().kept.bannerView.reset();
        EXPECT_EQ(Engine().Find("BannerAdView"), nullptr);
    }
}

} // namespace

namespace {

class AdPixelsTest : public testing_support::SceneTest {
protected:
    // The screen pixel at canvas point (x, y) of the last frame.
    std::array<int, 3> PixelAt(float x, float y) {
        const platform::Rect px = Engine().CanvasToScreen({x, y, 1, 1});
        auto img = Engine().ReadScreen({px.x, px.y, 1, 1});
        EXPECT_TRUE(img.has_value());
        // No channel can be -1, so this never equals an expected colour. The check above has
        // already failed the test by then.
        if (!img) return {-1, -1, -1};
        return {img->rgba[0], img->rgba[1], img->rgba[2]};
    }
};

TEST_F(AdPixelsTest, BannerAndVideoAreDrawnOverTheScene) {
    UseSoftwareRenderer();
    Engine();
    Session().kept.bannerView = std::make_shared<platform::BannerView>(
        Engine(), "banner", platform::AdSize::Banner, platform::AdPosition::Bottom);
    Session().kept.bannerView->LoadAd({});
    Wait(AdNetwork(Engine()).loadDelaySeconds);
    LoadLevel(2);
    Frames(1);
    // The strip spans x 60 to 1020 and y 0 to 150, so (540, 40) lies inside it and (540, 400) well
    // above it.
    EXPECT_EQ(PixelAt(540, 40), (std::array<int, 3>{245, 245, 240})) << "the banner strip at the bottom";
    EXPECT_NE(PixelAt(540, 400), (std::array<int, 3>{245, 245, 240})) << "the scene above it";

    // No hint is asked for: the scene shows a video that arrives loaded, which is enough to bring
    // up the overlay.
    RewardedVideo::Instance(Engine()).LoadAd({}, "unit");
    Wait(AdNetwork(Engine()).loadDelaySeconds + 0.05);
    ASSERT_TRUE(IsActive("AdOverlay"));
    // One point high on the canvas and one inside the banner strip show the same colour, so the
    // overlay is drawn after the banner.
    EXPECT_EQ(PixelAt(540, 1700), (std::array<int, 3>{10, 13, 23})) << "the video covers the whole canvas";
    EXPECT_EQ(PixelAt(540, 40), (std::array<int, 3>{10, 13, 23})) << "and the banner";
}

TEST_F(RewardAdsTest, BannerSpeaksThePlayersLanguage) {
    // Only the first element spells out the pair; the others take its type.
    for (const auto& [language, label] : {std::pair{0, "Advertisement"}, {1, "广告"}, {2, "廣告"}}) {
        Engine();
        Session().kept.bannerView = std::make_shared<platform::BannerView>(
            Engine(), "banner", platform::AdSize::Banner, platform::AdPosition::Bottom);
        Session().kept.bannerView->LoadAd({});
        Wait(AdNetwork(Engine()).loadDelaySeconds);
        // The banner was created and loaded before the level brings in the language, so its text
        // has to follow the later change.
        LoadLevel(2, language);
        ASSERT_TRUE(IsActive("BannerAdView"));
        EXPECT_EQ(TextOf("BannerAdView/Text"), label);
        Session().kept.bannerView.reset();
    }
}

} // namespace
