// Stars for a rewarded video on the scoreboard: the request, the waiting dialog, the events of the
// video and the grant. The advertising service's own side sits in the three small functions at the
// end; everything above them is the scene's flow.
#include "game/db/SQLiteHelper.h"
#include "game/scenes/ScoreboardSceneProgram.h"
#include "game/state/CommonLib.h"
#include "game/state/ScoreboardSceneLib.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"

namespace game {

void ScoreboardSceneProgram::InitAdmobRewardAds() {
    // The handlers below are this scene's; the service delivers the shared video's events to them.
}

void ScoreboardSceneProgram::ShowAdmobRewardAds(int pAdMobRewardType) {
    gAdMobRewardType = pAdMobRewardType;
    gAdMobRewardNum = 0;
    if (RewardedVideoLoaded()) {
        ShowRewardedVideo();
        return;
    }
    if (pAdMobRewardType == 0) RequestRewardedVideo();
    // Still waiting: a failed request has already replaced this with its own dialog.
    if (gAdMobRewardNum == 0 && !gDialogProgram->IsShown())
        gDialogProgram->Show(
            Lang("info", "讯 息", "訊 息"),
            Lang("Opening Google Ads ...", "开启 Google 奖励广告中 ...", "開啟 Google 獎勵廣告中 ..."), 0,
            true, "", true);
}

void ScoreboardSceneProgram::HandleRewardBasedVideoLoaded() {
    if (RewardedVideoLoaded()) ShowRewardedVideo();
}

void ScoreboardSceneProgram::HandleRewardBasedVideoFailedToLoad(const std::string& pMessage) {
    platform::Log("rewarded video failed to load: " + pMessage);
    ShowInfoDialog(
        pMessage == "Network Error"
            ? Lang("Please open mobile network to watch ads.", "请打开行动网路，\n\n才能观看 Google 广告 !!",
                   "請打開行動網路，\n\n才能觀看 Google 廣告 !!")
            : Lang("Open Google ads error, please try again.", "载入 Google 广告失败，\n\n请再重新试试看 !!",
                   "載入 Google 廣告失敗，\n\n請再重新試試看 !!"));
}

void ScoreboardSceneProgram::HandleRewardBasedVideoCompleted() {
    gAdMobRewardNum = 1;
}

void ScoreboardSceneProgram::HandleRewardBasedVideoRewarded(const std::string& /*pType*/, double pAmount) {
    if (gAdMobRewardNum > 0 && pAmount > 1) gAdMobRewardNum = static_cast<int>(pAmount);
}

void ScoreboardSceneProgram::HandleRewardBasedVideoClosed() {
    if (gAdMobRewardNum > 0) {
        AfterRewardViewedProcess();
        return;
    }
    ShowInfoDialog(Lang("Ads does not watch finish, so no reward.", "广告没看完，没有奖励 !!",
                        "廣告沒看完，沒有獎勵 !!"));
}

void ScoreboardSceneProgram::AfterRewardViewedProcess() {
    gDialogProgram->Hide();
    if (gAdMobRewardType != 0) return;
    gStarOldNum = CommonLib::gStarNum;
    // The drawn amount is granted, whatever the service reports.
    CommonLib::gStarNum += DrawnRewardStars();
    {
        SQLiteHelper db;
        db.WriteAssetRecord(0, CommonLib::gStarNum);
        db.CloseDatabase();
    }
    gAdMobRewardNum = 0;
    gRewardCurrentTimes += 1;
    if (gRewardCurrentTimes >= gRewardMaxTimes) {
        gRewardImage->SetActive(false);
        gRewardSunLightImage->SetActive(false);
    }
    if (gStarOldNum < CommonLib::gStarNum) StartCoroutine(StarAddAnimation("showRewardDialog"));
}

bool ScoreboardSceneProgram::RewardedVideoLoaded() const {
    return false;
}

void ScoreboardSceneProgram::ShowRewardedVideo() {}

void ScoreboardSceneProgram::RequestRewardedVideo() {
    // No advertising service is linked into this build yet: the request fails as a load would.
    HandleRewardBasedVideoFailedToLoad("no advertising service");
}

} // namespace game
