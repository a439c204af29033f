#pragma once
// The frame around one level of the game scene: set-up order, timer, pause, return, game over and
// records. It knows nothing of the board; the board controller derives from it.

#include "game/ads/RewardedVideoFlow.h"
#include "game/db/SQLiteHelper.h"
#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What a bought hint or second chance was paid with; Nothing when the chance was declined.
enum class PaidWith { Nothing, Stars, RewardedVideo };

class MainAlertDialogProgram;

class MainSceneBaseProgram : public platform::Behaviour {
public:
    // Settings, fixed at construction (the values the game scene runs with).
    bool hasAdsBanner = true;
    std::optional<std::string> adsRewardUnitId;
    std::optional<std::string> adsRewardUnitIdForPrompt = std::string("rewarded-prompt");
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
    int gLevelPlayTimes = 0;
    int gLevelGameOverFailureCnt = 0;
    // The counts as read when this game started, so that the game over adds only this game's part.
    int gLevelSuccessCntAtStart = 0;
    int gLevelFailureCntAtStart = 0;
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
    // The level's picture taken after a pass, stored with the game's records (none until taken).
    std::optional<std::vector<std::uint8_t>> gLevelPicture;

    // References.
    platform::Text* gTitleText = nullptr;
    platform::Text* gTimerText = nullptr;
    platform::SceneObject* gPauseButton = nullptr;
    MainAlertDialogProgram* gDialogProgram = nullptr;
    // Rewarded videos: the shared flow, and what the pending video buys (0 a chance, 1 a hint; -1
    // until this scene asks for one, so a video it never asked for grants nothing).
    RewardedVideoFlow gRewardedVideoFlow;
    int gAdMobRewardType = -1;
    // Open only for one piece of work (reading or writing the records of a game).
    std::unique_ptr<SQLiteHelper> db;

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
    void InitAdmobRewardAds();
    void ShowAdmobRewardAds(int pAdMobRewardType);

    // The scene a return leads to, from the level counts.
    static std::string PreviousSceneName(const BuildSettings& pSettings);
    // "yyyy/MM/dd HH:mm:ss", the form of the stored score times.
    static std::string FormatRecordTime(const std::tm& pTime);
    // The level's best score and counts from the open database, each through its stored-value rule.
    void ReadStoredLevelCounts();

protected:
    // SaveRecord inside one transaction on `db`; on a database error the save keeps its old rows, the
    // player is told in a dialog and false is returned.
    bool SaveGameOverRecords();
    // Takes `pStars` off the stored balance on a connection of its own and reads the balance back.
    void SpendStars(int pStars);
    void ShowDialog(DialogDescription pDialog);
    bool HasRewardUnitId() const { return adsRewardUnitId || adsRewardUnitIdForPrompt; }
    // Shows or hides the shared banner by this scene's settings (nothing when there is none).
    void ApplyBannerRule();
};

} // namespace game
