// Stars for a rewarded video on the scoreboard: the grant of the amount drawn for this visit.
#include "game/db/SQLiteHelper.h"
#include "game/scenes/scoreboard/ScoreboardSceneProgram.h"
#include "game/state/GameSession.h"

#include <algorithm>

namespace game {

void ScoreboardSceneProgram::InitAdmobRewardAds() {
    gRewardedVideoFlow.Start({this, gDialogProgram, [this] { AfterRewardViewedProcess(); }, 0});
}

void ScoreboardSceneProgram::ShowAdmobRewardAds(int pAdMobRewardType) {
    gAdMobRewardType = pAdMobRewardType;
    // Only star videos are asked for here.
    gRewardedVideoFlow.Offer(pAdMobRewardType == 0 ? adRewardUnitId : std::nullopt);
}

void ScoreboardSceneProgram::AfterRewardViewedProcess() {
    if (gAdMobRewardType != 0) return; // no other reward has a meaning here
    gStarOldNum = Session(GetEngine()).progress.gStarNum;
    // The amount drawn for this visit is granted, whatever the service reported.
    {
        SQLiteHelper db(Session(GetEngine()).save);
        const int balance = db.AddStars(DrawnRewardStars(), Session(GetEngine()).progress.gStarNum);
        db.CloseDatabase();
        gStarOldNum = std::min(gStarOldNum, balance);
        Session(GetEngine()).progress.gStarNum = balance;
    }
    gRewardCurrentTimes += 1;
    if (gRewardCurrentTimes >= gRewardMaxTimes) {
        gRewardImage->SetActive(false);
        gRewardSunLightImage->SetActive(false);
    }
    if (gStarOldNum < Session(GetEngine()).progress.gStarNum)
        StartCoroutine(StarAddAnimation("showRewardDialog"));
}

} // namespace game
