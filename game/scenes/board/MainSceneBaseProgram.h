#pragma once
// The frame around one level of the game scene: set-up order, timer, pause, return, help and game
// over; its records and ads are parts of their own. It knows nothing of the board; the board
// controller derives from it.

#include "game/scenes/board/LevelRecords.h"
#include "game/scenes/board/LevelRewardAds.h"
#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <optional>
#include <string>

namespace game {

// What a bought hint or second chance was paid with; Nothing when the chance was declined.
enum class PaidWith { Nothing, Stars, RewardedVideo };

class MainAlertDialogProgram;

class MainSceneBaseProgram : public platform::Behaviour {
public:
    // Settings, fixed at construction (the values the game scene runs with).
    int gAgainMaxTimes = 0;
    int gAgainStarNum = 10;
    int gPromptMaxTimes = 1;
    int gPromptStarNum = 10;
    bool gIsSaveScreenShotOnGameSuccess = true;
    bool gIsRecordBestForBiggerScore = false;
    bool gIsRecordBestScoreMustPass = true;
    bool gScoreMoreZeroReturnBoard = true;
    bool gShowPauseButtonFlag = false;
    bool gTimerStartFlag = false;
    bool gTimerAddFlag = false;
    int gTimerInitialValue = 30;
    bool gTimerShowOnTitle = false;
    int gTargetFrameRate = -1;

    // Run state.
    bool gGameRunFlag = true;
    bool gTimeRunFlag = true;
    bool gIsGameOverSuccessFlag = false;
    int gAgainTimes = 0;
    int gPromptTimes = 0;
    int gScore = 0;
    int gTimer = 0;
    std::optional<double> gTimerWaitForSeconds;
    // The game over has run: its records are written once, whatever calls it again.
    bool gIsGameOverDone = false;
    // The process is quitting: the game over writes the records and loads no scene.
    bool gIsQuitting = false;

    // References.
    platform::Text* gTitleText = nullptr;
    platform::Text* gTimerText = nullptr;
    platform::SceneObject* gPauseButton = nullptr;
    MainAlertDialogProgram* gDialogProgram = nullptr;
    // The banner and the rewarded videos of the level.
    LevelRewardAds ads{*this};
    // The level's records around this game.
    LevelRecords records{*this};

    void Start() override;
    // A decided game still being shown is written before the scene goes.
    void OnDestroy() override;

    // Whether a game is decided (won, or lost with no chance left) and its records not yet written.
    virtual bool HasDecidedGameToWrite() const { return false; }
    // Before the process quits or the scene goes: writes a decided game's records now, as its game
    // over would (no scene is loaded and no dialog shown then).
    virtual void WriteDecidedGameBeforeQuit();

    // Virtual operations, in slot order.
    virtual void GameSceneBasicSetup() {}
    virtual void FindObjectsAndComponents();
    virtual void InitialData();
    virtual void InitialView();
    virtual void Restart();
    virtual void ShowTitle();
    virtual void TimeOutProcess();
    virtual void GamePauseProcess();
    virtual void PromptProcess();
    virtual void PromptConfirmOk(PaidWith pPromptFrom);
    virtual void PromptCancel() {}
    virtual void CheckGameResult();
    virtual platform::Sequence GameSuccessProcess();
    virtual platform::Sequence GameErrorProcess();
    virtual void ShowGetOneChanceDialog();
    virtual void GetOneChance(bool pGetOneMoreTime, PaidWith pGetOneMoreTimeFrom);
    virtual platform::Sequence GameOverViewProcessAnimation(bool pGameOverTrueFlag);
    virtual void GameOver(bool pGameOverTrueFlag, bool pGameOverSuccessFlag);
    virtual void SetGameOverScore();
    virtual void SetGameOverAddCustomStars() {}
    virtual void ReadRecord();
    virtual void SaveRecord(int pScore);
    virtual void AfterRewardViewedProcess();

    void ReturnToPreviousScene(platform::AudioSource* pAudioSound);
    void ShowTimer();
    platform::Sequence SetTime(std::optional<double> pWaitForSeconds);
    void ShowChanceTimes();
    platform::Sequence ScoreAnimation(int pAddScore);
    platform::Sequence CameraRandomShake(platform::Camera* pCamera, int pShakeNum);
    platform::Sequence GameOver(bool pGameOverTrueFlag, bool pGameOverSuccessFlag, float pDelayTime);
    bool IsGameOverPass();
    // Leaves a game that is over for the scoreboard.
    void ContinueAfterGameOver();
    void InitAdmobRewardAds() { ads.Start(); }
    void ShowAdmobRewardAds(int pAdMobRewardType) { ads.Offer(pAdMobRewardType); }

    // The scene a return leads to, from the level counts.
    static std::string PreviousSceneName(const BuildSettings& pSettings);

protected:
    friend class LevelRecords;

    // Takes `pStars` off the stored balance on a connection of its own and reads the balance back.
    void SpendStars(int pStars);
    void ShowDialog(DialogDescription pDialog);
};

} // namespace game
