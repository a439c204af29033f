#pragma once
// The scoreboard "ScoreboardScene": the result of the game just ended, the stars it earned (written
// before anything is shown), a celebration for a passed level, and the ways on: back to the list,
// play again, next level, stars for a rewarded video.

#include "game/ads/RewardedVideoFlow.h"
#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <optional>
#include <string>

namespace game {

class ScoreboardSceneProgram;

// The scene's dialog.
class ScoreboardAlertDialogProgram : public DialogBaseProgram {
public:
    ScoreboardSceneProgram* gMainProgram = nullptr; // wired when the scene is assembled
};

class ScoreboardSceneProgram : public platform::Behaviour {
public:
    // Settings, fixed at construction.
    std::optional<std::string> adRewardUnitId = std::string("rewarded-stars");
    int gRewardMaxTimes = 1;
    std::optional<std::string> gLeaderboardId;
    bool gIsShowTopText = true;
    int gTargetFrameRate = -1;

    // Spreads the row of buttons over the canvas's width.
    void FitButtonsToCanvas();

    // Working state.
    platform::SceneObject* gBackImage = nullptr;
    platform::SceneObject* gRetryImage = nullptr;
    platform::SceneObject* gNextImage = nullptr;
    platform::SceneObject* gRewardImage = nullptr;
    platform::SceneObject* gRewardSunLightImage = nullptr;
    platform::SceneObject* gLeaderboardImage = nullptr;
    platform::SceneObject* gRewardDescText = nullptr;
    platform::Text* gStarNumText = nullptr;
    platform::AudioSource* gButtonClickAudio = nullptr;
    platform::SceneObject* gParticleLiberate05 = nullptr;
    platform::SceneObject* gParticleFirework = nullptr;
    ScoreboardAlertDialogProgram* gDialogProgram = nullptr;
    int gStarOldNum = 0;
    int gRewardAddStarIndex = 0;
    int gRewardCurrentTimes = 0;
    bool gIsThisLevelRetry = true;
    int gNextLevelUnlockStatus = 0;
    int gInputButtonType = 1;
    bool gIsShowConditionText = false;
    RewardedVideoFlow gRewardedVideoFlow;
    int gAdMobRewardType = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FindObjectsAndComponents();
    void InitialData();
    void InitialView();
    void SetSceneIconImage();
    void PartileProcess();
    platform::Sequence StarAddAnimation(std::string pProcessAfterAnimation);

    void HomeOrBackGotoProcess();
    void RetryProcess();
    void NextLevelProcess();
    void ShowAdmobRewardAdsProcess(int pAdMobRewardType);
    void ShowLeaderboardProcess();
    // The star-rules help; a touch on the star bar.
    void StarInfoBarHelp();
    void ShowLeaderboard(int pSubmitScore, const std::string& pLeaderboardId);

    // The rewarded video for stars.
    void InitAdmobRewardAds();
    void ShowAdmobRewardAds(int pAdMobRewardType);
    void AfterRewardViewedProcess();

    // Whether the game just ended counts as passed (by score, or by its own condition).
    bool IsGamePassed() const;
    // The stars the star rules give this game, and the line that explains them ("" for none).
    struct StarAward {
        int stars = 0;
        std::string line;
    };
    StarAward AwardStars() const;
    // The scene the back button and the back key lead to.
    std::string BackSceneName() const;
    int DrawnRewardStars() const;

private:
    void ShowInfoDialog(const std::string& pMessage);
    bool BeginLeaving();
    bool gIsLeaving = false;
    void PlayCelebration(platform::SceneObject* pEffect);
    platform::Sequence RepeatCelebration(platform::SceneObject* pEffect);
};

} // namespace game
