#include "game/scenes/board/LevelRewardAds.h"

#include "game/scenekit/SceneKit.h"
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneBaseProgram.h"
#include "game/state/GameSession.h"

namespace game {

void LevelRewardAds::ApplyBannerRule() const {
    game::ApplyBannerRule(Session(frame.GetEngine()), hasAdsBanner);
}

void LevelRewardAds::Start() {
    if (!HasRewardUnitId()) return;
    // The grant waits a tenth of a second for the video's overlay to go.
    gRewardedVideoFlow.Start(
        {&frame, frame.gDialogProgram, [this] { frame.AfterRewardViewedProcess(); }, 0.1});
}

void LevelRewardAds::Stop() {
    if (HasRewardUnitId()) gRewardedVideoFlow.Stop();
}

void LevelRewardAds::Offer(int pAdMobRewardType) {
    gAdMobRewardType = pAdMobRewardType;
    const std::optional<std::string>& unitId = pAdMobRewardType == kHint     ? adsRewardUnitIdForPrompt
                                               : pAdMobRewardType == kChance ? adsRewardUnitId
                                                                             : std::nullopt;
    // Without network a chance video's OK ends the lost game; a hint's only closes.
    DialogDescription::Reaction onNoNetwork;
    if (pAdMobRewardType == kChance) onNoNetwork = [this] { frame.GetOneChance(false, PaidWith::Nothing); };
    gRewardedVideoFlow.Offer(unitId, std::move(onNoNetwork));
}

} // namespace game
