// Help a player can buy in a level: a hint (a free swap) and one more chance after a lost game.
#include "game/play/MainAlertDialogProgram.h"
#include "game/play/MainSceneBaseProgram.h"
#include "game/state/CommonLib.h"
#include "game/texts/Texts.h"

namespace game {

namespace {
std::string N(int pValue) {
    return std::to_string(pValue);
}
} // namespace

// Writes the balance as it stands in CommonLib::gStarNum, so callers change that first.
void MainSceneBaseProgram::SaveStarBalance() {
    SQLiteHelper helper;
    helper.WriteAssetRecord(0, CommonLib::gStarNum);
    helper.CloseDatabase();
}

void MainSceneBaseProgram::ShowDialog(const std::string& pTitle, const std::string& pMessage, int pButtons,
                                      const std::string& pDialogWhich) {
    if (gDialogProgram) gDialogProgram->Show(pTitle, pMessage, pButtons, true, pDialogWhich, false);
}

// Chooses how a hint is paid for; the order of the tests matters. With 3 stars and a price of 5 a
// video is offered, with 5 stars and a price of 5 the stars are, a price of 0 grants the hint
// without asking, and a negative price means videos only.
void MainSceneBaseProgram::PromptProcess() {
    // The flag is off while the dialog is open, so another press can't replace the question on
    // show.
    if (!gTimeRunFlag) return;
    const int n = CommonLib::gStarNum;
    const int p = gPromptStarNum;
    const std::string title = Text(TextId::SwapPositionTitle);
    if (gPromptTimes >= gPromptMaxTimes) {
        const std::string m = N(gPromptMaxTimes);
        ShowDialog(Text(TextId::InfoSpacedTitle), TextFormat(TextId::MaxSwapTimes, {m}), 1, "prompt_max");
    } else if (n < p) {
        ShowDialog(title,
                   Text(TextId::YouOnlyHavePart) + N(n) + Text(TextId::SwapStarsShortPart) + N(p) +
                       Text(TextId::StarsSwapWatchAdsGet),
                   2, "prompt_reward");
    } else if (p >= 1) {
        ShowDialog(Text(TextId::SwapButtonsTitle),
                   Text(TextId::YouHavePart) + N(n) + Text(TextId::StarsReduce) + N(p) +
                       Text(TextId::StarsSwapButtonsPosition),
                   2, "prompt");
    } else if (p == 0) {
        PromptConfirmOk("star");
    } else if (!adsRewardUnitIdForPrompt) {
        ShowDialog(Text(TextId::NoHintVideoUnitTitle), Text(TextId::NoHintVideoUnitMessage), 1, "");
    } else {
        ShowDialog(title, Text(TextId::WatchAdsGetSwap), 2, "prompt_reward");
    }
}

// Takes the price for a "star" hint only. The balance isn't compared here, which PromptProcess has
// done before it offers stars.
void MainSceneBaseProgram::PromptConfirmOk(const std::string& pPromptFrom) {
    if (pPromptFrom == "star" && gPromptStarNum > 0) {
        CommonLib::gStarNum -= gPromptStarNum;
        SaveStarBalance();
    }
    // Hints from videos and free ones count towards gPromptMaxTimes too.
    gPromptTimes += 1;
}

void MainSceneBaseProgram::ShowGetOneChanceDialog() {
    const int n = CommonLib::gStarNum;
    const int k = gAgainStarNum;
    const int m = gAgainMaxTimes;
    const std::string title = Text(TextId::OneMoreTime);
    if (gAgainTimes >= m) {
        // A level that allows no extra chance ends the lost game without asking.
        if (m == 0)
            StartCoroutine(GameOverViewProcessAnimation(true));
        else if (m > 0)
            ShowDialog(Text(TextId::InfoSpacedTitle), TextFormat(TextId::MaxChanceTimes, {N(m)}), 1, "again");
    } else if (n < k) {
        // Without a video unit the single OK button can only end the game. With one, the name
        // "again_reward" makes Yes start the video.
        if (!adsRewardUnitId)
            ShowDialog(title,
                       Text(TextId::YouHavePart) + N(n) + Text(TextId::ChanceStarsShortPart) + N(k) +
                           Text(TextId::StarsGetOneChanceNot),
                       1, "again");
        else
            ShowDialog(title,
                       Text(TextId::YouOnlyHavePart) + N(n) + Text(TextId::ChanceStarsShortPart) + N(k) +
                           Text(TextId::StarsGetOneChanceWatch),
                       2, "again_reward");
    } else if (k >= 1) {
        ShowDialog(title,
                   Text(TextId::YouHavePart) + N(n) + Text(TextId::StarsReduce) + N(k) +
                       Text(TextId::StarsGetOneChance),
                   2, "again");
    } else if (k == 0) {
        // Unlike a free hint, a free chance is still asked about. Yes passes "star", but
        // GetOneChance deducts nothing at a price of 0.
        ShowDialog(title, Text(TextId::GetOneChance), 2, "again");
    } else if (!adsRewardUnitId) {
        ShowDialog(Text(TextId::NoChanceVideoUnitTitle), Text(TextId::NoChanceVideoUnitMessage), 1, "");
    } else {
        ShowDialog(title, Text(TextId::WatchAdsGetChance), 2, "again_reward");
    }
}

// Every answer about a chance ends here: a refusal runs the game-over animation, while an
// acceptance pays if needed, counts the chance and restarts.
void MainSceneBaseProgram::GetOneChance(bool pGetOneMoreTime, const std::string& pGetOneMoreTimeFrom) {
    if (!pGetOneMoreTime) {
        StartCoroutine(GameOverViewProcessAnimation(true));
        return;
    }
    if (pGetOneMoreTimeFrom == "star" && gAgainStarNum > 0) {
        CommonLib::gStarNum -= gAgainStarNum;
        SaveStarBalance();
    }
    gAgainTimes += 1;
    // The lost game is forgiven: play goes on after the restart.
    gGameRunFlag = true;
    gIsGameOverSuccessFlag = false;
    // A chance bought with stars restarts at once. After a video the restart waits 0.5 s, on top
    // of the 0.1 s between closing the video and this call.
    if (pGetOneMoreTimeFrom == "star")
        Restart();
    else
        Invoke("Restart", 0.5, [this] { Restart(); });
}

} // namespace game
