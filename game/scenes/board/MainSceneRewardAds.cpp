// Rewarded videos in a level: a hint (or a chance) for a video watched to the end.
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneBaseProgram.h"

namespace game {

void MainSceneBaseProgram::InitAdmobRewardAds() {
    // The grant waits a tenth of a second for the video's overlay to go.
    gRewardedVideoFlow.Start({this, gDialogProgram, [this] { AfterRewardViewedProcess(); }, 0.1});
}

void MainSceneBaseProgram::ShowAdmobRewardAds(int pAdMobRewardType) {
    gAdMobRewardType = pAdMobRewardType;
    const std::optional<std::string>& unitId = pAdMobRewardType == 1   ? adsRewardUnitIdForPrompt
                                               : pAdMobRewardType == 0 ? adsRewardUnitId
                                                                       : std::nullopt;
    // Without network a chance video's OK ends the lost game; a hint's only closes.
    DialogDescription::Reaction onNoNetwork;
    if (pAdMobRewardType == 0) onNoNetwork = [this] { GetOneChance(false, PaidWith::Nothing); };
    gRewardedVideoFlow.Offer(unitId, std::move(onNoNetwork));
}

void MainSceneBaseProgram::AfterRewardViewedProcess() {
    // One video buys one hint or one chance, whatever amount the service reported.
    if (gAdMobRewardType == 1)
        PromptConfirmOk(PaidWith::RewardedVideo);
    else if (gAdMobRewardType == 0)
        GetOneChance(true, PaidWith::RewardedVideo);
}

} // namespace game
