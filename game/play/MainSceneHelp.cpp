// Help a player can buy in a level: a hint (a free swap) and one more chance after a lost game.
#include "game/play/MainAlertDialogProgram.h"
#include "game/play/MainSceneBaseProgram.h"
#include "game/state/CommonLib.h"

namespace game {

namespace {
std::string N(int pValue) {
    return std::to_string(pValue);
}
} // namespace

void MainSceneBaseProgram::SpendStars(int pStars) {
    SQLiteHelper helper;
    CommonLib::gStarNum = helper.AddStars(-pStars, CommonLib::gStarNum);
    helper.CloseDatabase();
}

void MainSceneBaseProgram::ShowDialog(const std::string& pTitle, const std::string& pMessage, int pButtons,
                                      const std::string& pDialogWhich) {
    if (gDialogProgram) gDialogProgram->Show(pTitle, pMessage, pButtons, true, pDialogWhich, false);
}

void MainSceneBaseProgram::PromptProcess() {
    if (!gTimeRunFlag) return;
    const int n = CommonLib::gStarNum;
    const int p = gPromptStarNum;
    const std::string title = Lang("Swap position", "交换位置", "交換位置");
    if (gPromptTimes >= gPromptMaxTimes) {
        const std::string m = N(gPromptMaxTimes);
        ShowDialog(Lang("info", "讯 息", "訊 息"),
                   Lang("Max times of swap position: ", "交换位置最多 ", "交換位置最多 ") + m +
                       Lang("", " 次 !!", " 次 !!"),
                   1, "prompt_max");
    } else if (n < p) {
        ShowDialog(
            title,
            Lang("You only have ", "目前您只有 ", "目前您只有 ") + N(n) +
                Lang(" stars,\n\nbut you need ", " 颗星星，\n\n但交换位置需 ", " 顆星星，\n\n但交換位置需 ") +
                N(p) +
                Lang(" stars to swap,\n\nDo you watch ads to get swap button position ?",
                     " 颗星星，\n\n是否「看广告」来获得交换位置？",
                     " 顆星星，\n\n是否「看廣告」來獲得交換位置？"),
            2, "prompt_reward");
    } else if (p >= 1) {
        ShowDialog(Lang("Swap position", "交换按鈕位置", "交換按鈕位置"),
                   Lang("You have ", "目前您有 ", "目前您有 ") + N(n) +
                       Lang(" stars,\n\ndo you reduce ", " 颗星星，\n\n是否扣除 ", " 顆星星，\n\n是否扣除 ") +
                       N(p) +
                       Lang(" stars to swap buttons position ?", " 颗星星， 获得交换位置？",
                            " 顆星星， 獲得交換位置？"),
                   2, "prompt");
    } else if (p == 0) {
        PromptConfirmOk("star");
    } else if (!adsRewardUnitIdForPrompt) {
        ShowDialog("交換位置", "adsRewardUnitIdForPrompt 為 null,\n\n目前無法提供「看廣告」來獲得交換位置 !!",
                   1, "");
    } else {
        ShowDialog(title,
                   Lang("Do you watch ads to get swap ?", "是否「看广告」来获得交换位置？",
                        "是否「看廣告」來獲得交換位置？"),
                   2, "prompt_reward");
    }
}

void MainSceneBaseProgram::PromptConfirmOk(const std::string& pPromptFrom) {
    if (pPromptFrom == "star" && gPromptStarNum > 0) {
        SpendStars(gPromptStarNum);
    }
    gPromptTimes += 1;
}

void MainSceneBaseProgram::ShowGetOneChanceDialog() {
    const int n = CommonLib::gStarNum;
    const int k = gAgainStarNum;
    const int m = gAgainMaxTimes;
    const std::string title = Lang("One more time", "再一次机会", "再一次機會");
    if (gAgainTimes >= m) {
        if (m == 0)
            StartCoroutine(GameOverViewProcessAnimation(true));
        else if (m > 0)
            ShowDialog(Lang("info", "讯 息", "訊 息"),
                       Lang("Chances max times: ", "机会最多只有 ", "機會最多只有 ") + N(m) +
                           Lang("", " 次 !!", " 次 !!"),
                       1, "again");
    } else if (n < k) {
        if (!adsRewardUnitId)
            ShowDialog(title,
                       Lang("You have ", "目前您有 ", "目前您有 ") + N(n) +
                           Lang(" stars,\n\nbut you need ", " 颗星星，\n\n但获得机会需 ",
                                " 顆星星，\n\n但獲得機會需 ") +
                           N(k) +
                           Lang(" stars to get one chance,\n\nSo, can not get the chance !",
                                " 颗星星，\n\n所以，无法获得机会 !!", " 顆星星，\n\n所以，無法獲得機會 !!"),
                       1, "again");
        else
            ShowDialog(title,
                       Lang("You only have ", "目前您只有 ", "目前您只有 ") + N(n) +
                           Lang(" stars,\n\nbut you need ", " 颗星星，\n\n但获得机会需 ",
                                " 顆星星，\n\n但獲得機會需 ") +
                           N(k) +
                           Lang(" stars to get one chance,\n\nDo you watch ads to get a chance ?",
                                " 颗星星，\n\n是否「看广告」来获得机会？",
                                " 顆星星，\n\n是否「看廣告」來獲得機會？"),
                       2, "again_reward");
    } else if (k >= 1) {
        ShowDialog(
            title,
            Lang("You have ", "目前您有 ", "目前您有 ") + N(n) +
                Lang(" stars,\n\ndo you reduce ", " 颗星星，\n\n是否扣除 ", " 顆星星，\n\n是否扣除 ") + N(k) +
                Lang(" stars to get one chance ?", " 颗星星\n来获得一次机会？", " 顆星星\n來獲得一次機會？"),
            2, "again");
    } else if (k == 0) {
        ShowDialog(title, Lang("do you get one chance ?", "是否再一次机会？", "是否再一次機會？"), 2,
                   "again");
    } else if (!adsRewardUnitId) {
        ShowDialog("再一次機會", "adsRewardUnitId 為 null,\n\n目前無法提供「看廣告」來獲得機會 !!", 1, "");
    } else {
        ShowDialog(title,
                   Lang("Do you watch ads to get a chance ?", "是否「看广告」来获得机会？",
                        "是否「看廣告」來獲得機會？"),
                   2, "again_reward");
    }
}

void MainSceneBaseProgram::GetOneChance(bool pGetOneMoreTime, const std::string& pGetOneMoreTimeFrom) {
    if (!pGetOneMoreTime) {
        StartCoroutine(GameOverViewProcessAnimation(true));
        return;
    }
    if (pGetOneMoreTimeFrom == "star" && gAgainStarNum > 0) {
        SpendStars(gAgainStarNum);
    }
    gAgainTimes += 1;
    // The lost game is forgiven: play goes on after the restart.
    gGameRunFlag = true;
    gIsGameOverSuccessFlag = false;
    if (pGetOneMoreTimeFrom == "star")
        Restart();
    else
        Invoke("Restart", 0.5, [this] { Restart(); });
}

} // namespace game
