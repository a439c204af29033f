// Help a player can buy in a level: a hint (a free swap) and one more chance after a lost game.
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneBaseProgram.h"
#include "game/state/GameSession.h"
#include "game/texts/Texts.h"

namespace game {

namespace {
// Turns a count into the text that TextFormat puts into a message, so the star and limit numbers
// below can be passed as a list of strings.
std::string N(int pValue) {
    return std::to_string(pValue);
}
} // namespace

// Hands the database the negated price together with the balance in memory, then stores the
// returned balance back in the session, so the save and the running game agree. pStars is a
// positive price: both callers test for more than 0 first.
void MainSceneBaseProgram::SpendStars(int pStars) {
    SQLiteHelper helper(Session(GetEngine()).save);
    Session(GetEngine()).progress.gStarNum = helper.AddStars(-pStars, Session(GetEngine()).progress.gStarNum);
    helper.CloseDatabase();
}

// Without a dialog program the description is dropped, and none of its callbacks runs.
void MainSceneBaseProgram::ShowDialog(DialogDescription pDialog) {
    if (gDialogProgram) gDialogProgram->Show(std::move(pDialog));
}

// Chooses how a hint is paid for from the price p and the balance n. With p = 3, a balance of 2
// leads to the video offer and a balance of 5 to the star question. With p = 0 the hint is given
// at once, and with p = -1 only a video can pay.
void MainSceneBaseProgram::PromptProcess() {
    if (!gTimeRunFlag) return;
    const int n = Session(GetEngine()).progress.gStarNum;
    const int p = gPromptStarNum;
    const std::string title = Text(Session(GetEngine()), TextId::SwapPositionTitle);
    const auto cancel = [this] { PromptCancel(); };
    const auto video = [this] { ShowAdmobRewardAds(LevelRewardAds::kHint); };
    // The limit is tested before any price, so a free hint is refused too once it is used up: with
    // a limit of 2, the third request ends here.
    if (gPromptTimes >= gPromptMaxTimes) {
        ShowDialog(DialogDescription::Info(
            Text(Session(GetEngine()), TextId::InfoSpacedTitle),
            TextFormat(Session(GetEngine()), TextId::MaxSwapTimes, {N(gPromptMaxTimes)}), cancel));
    } else if (n < p) {
        ShowDialog(DialogDescription::Question(
            title, TextFormat(Session(GetEngine()), TextId::SwapTooFewStars, {N(n), N(p)}), video, cancel));
    } else if (p >= 1) {
        // The branch above has already taken every balance below the price, so the stars suffice
        // here. They are spent only when the player confirms.
        ShowDialog(DialogDescription::Question(
            Text(Session(GetEngine()), TextId::SwapButtonsTitle),
            TextFormat(Session(GetEngine()), TextId::SwapForStars, {N(n), N(p)}),
            [this] { PromptConfirmOk(PaidWith::Stars); }, cancel));
    } else if (p == 0) {
        PromptConfirmOk(PaidWith::Stars);
    } else if (!ads.adsRewardUnitIdForPrompt) {
        ShowDialog(DialogDescription::Info(Text(Session(GetEngine()), TextId::NoHintVideoUnitTitle),
                                           Text(Session(GetEngine()), TextId::NoHintVideoUnitMessage)));
    } else {
        ShowDialog(DialogDescription::Question(title, Text(Session(GetEngine()), TextId::WatchAdsGetSwap),
                                               video, cancel));
    }
}

// Reached after a confirmed star payment, a free hint or a watched video. Only the star route with
// a price above 0 touches the balance.
void MainSceneBaseProgram::PromptConfirmOk(PaidWith pPromptFrom) {
    if (pPromptFrom == PaidWith::Stars && gPromptStarNum > 0) {
        SpendStars(gPromptStarNum);
    }
    // Hints paid by video count towards gPromptMaxTimes just like those paid with stars.
    gPromptTimes += 1;
}

void MainSceneBaseProgram::ShowGetOneChanceDialog() {
    const int n = Session(GetEngine()).progress.gStarNum;
    const int k = gAgainStarNum;
    const int m = gAgainMaxTimes;
    const std::string title = Text(Session(GetEngine()), TextId::OneMoreTime);
    // Declining the chance, and the back key on any of these dialogs, ends the lost game.
    const auto lose = [this] { GetOneChance(false, PaidWith::Nothing); };
    const auto video = [this] { ShowAdmobRewardAds(LevelRewardAds::kChance); };
    const auto buy = [this] { GetOneChance(true, PaidWith::Stars); };
    if (gAgainTimes >= m) {
        // With a limit of 0 the test 0 >= 0 already holds at the first loss, so the game over
        // animation starts without a dialog.
        if (m == 0)
            StartCoroutine(GameOverViewProcessAnimation(true));
        else if (m > 0)
            ShowDialog(DialogDescription::Info(
                Text(Session(GetEngine()), TextId::InfoSpacedTitle),
                TextFormat(Session(GetEngine()), TextId::MaxChanceTimes, {N(m)}), lose, lose));
    } else if (n < k) {
        // Too few stars still leaves the video as a way to pay, but only when a reward unit
        // exists. Otherwise the dialog can only end the game.
        if (!ads.adsRewardUnitId)
            ShowDialog(DialogDescription::Info(
                title, TextFormat(Session(GetEngine()), TextId::ChanceTooFewStars, {N(n), N(k)}), lose,
                lose));
        else
            ShowDialog(DialogDescription::Question(
                title, TextFormat(Session(GetEngine()), TextId::ChanceTooFewStarsWatchAds, {N(n), N(k)}),
                video, lose));
    } else if (k >= 1) {
        ShowDialog(DialogDescription::Question(
            title, TextFormat(Session(GetEngine()), TextId::ChanceForStars, {N(n), N(k)}), buy, lose));
    } else if (k == 0) {
        ShowDialog(
            DialogDescription::Question(title, Text(Session(GetEngine()), TextId::GetOneChance), buy, lose));
    } else if (!ads.adsRewardUnitId) {
        ShowDialog(DialogDescription::Info(Text(Session(GetEngine()), TextId::NoChanceVideoUnitTitle),
                                           Text(Session(GetEngine()), TextId::NoChanceVideoUnitMessage)));
    } else {
        ShowDialog(DialogDescription::Question(title, Text(Session(GetEngine()), TextId::WatchAdsGetChance),
                                               video, lose));
    }
}

// Declining starts the game over animation and changes nothing else. Accepting pays, counts the
// chance and clears the lost state before the restart, which is immediate for stars and half a
// second later after a video.
void MainSceneBaseProgram::GetOneChance(bool pGetOneMoreTime, PaidWith pGetOneMoreTimeFrom) {
    if (!pGetOneMoreTime) {
        StartCoroutine(GameOverViewProcessAnimation(true));
        return;
    }
    if (pGetOneMoreTimeFrom == PaidWith::Stars && gAgainStarNum > 0) {
        SpendStars(gAgainStarNum);
    }
    gAgainTimes += 1;
    // The lost game is forgiven: play goes on after the restart.
    gGameRunFlag = true;
    gIsGameOverSuccessFlag = false;
    if (pGetOneMoreTimeFrom == PaidWith::Stars)
        Restart();
    else
        Invoke("Restart", 0.5, [this] { Restart(); });
}

// The reward type held in ads decides what is granted, and a type other than these two grants
// nothing.
void MainSceneBaseProgram::AfterRewardViewedProcess() {
    // One video buys one hint or one chance, whatever amount the service reported.
    if (ads.gAdMobRewardType == LevelRewardAds::kHint)
        PromptConfirmOk(PaidWith::RewardedVideo);
    else if (ads.gAdMobRewardType == LevelRewardAds::kChance)
        GetOneChance(true, PaidWith::RewardedVideo);
}

} // namespace game
