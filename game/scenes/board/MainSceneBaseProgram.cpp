/*
 * Runs one level from scene start to its end, with virtual steps that a derived board can replace.
 * Start looks up the scene's objects, loads the data and calls Restart for the run values; after
 * that, coroutines tick the timer, animate the score and delay the ending. gGameRunFlag ends the
 * timer loop and lets CheckGameResult act, while gTimeRunFlag only pauses the ticks. The delayed,
 * animated and quitting endings here lead into the same two-argument GameOver.
 */
#include "game/scenes/board/MainSceneBaseProgram.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"

#include "game/scenekit/SceneKit.h"
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/state/MainSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Engine.h"

#include <cstdlib>
#include <random>

namespace game {

using platform::Engine;

// The order matters: InitialView writes through the text pointers that FindObjectsAndComponents
// sets, and Restart draws hearts from the failure count, so the records are read in InitialData
// before it.
void MainSceneBaseProgram::Start() {
    ApplySceneFrameRate(GetEngine(), gTargetFrameRate);
    GameSceneBasicSetup();
    FindObjectsAndComponents();
    InitialData();
    InitialView();
    Restart();
    ads.ApplyBannerRule();
    InitAdmobRewardAds();
}

void MainSceneBaseProgram::OnDestroy() {
    WriteDecidedGameBeforeQuit();
    // The banner belongs to the session and outlasts this scene, so it is hidden here rather than
    // destroyed.
    if (Session(GetEngine()).kept.bannerView) Session(GetEngine()).kept.bannerView->Hide();
    ads.Stop();
}

void MainSceneBaseProgram::WriteDecidedGameBeforeQuit() {
    if (!HasDecidedGameToWrite()) return;
    // Must be set before GameOver: LevelRecords::WriteGameOver checks it to skip the error dialog
    // when the save fails.
    gIsQuitting = true;
    GameOver(true, IsGameOverPass());
}

void MainSceneBaseProgram::FindObjectsAndComponents() {
    Engine& e = GetEngine();
    gTitleText = &e.Require<platform::Text>("TitleText");
    platform::SceneObject* timerText = &e.Require("TimerText");
    // Without a timer gTimerText stays null, which makes ShowTimer do nothing. With
    // gTimerShowOnTitle the timer and the score share one text, and the last writer wins.
    if (!gTimerStartFlag) {
        timerText->SetActive(false);
    } else if (gTimerShowOnTitle) {
        gTimerText = gTitleText;
        timerText->SetActive(false);
    } else {
        gTimerText = &timerText->Require<platform::Text>();
    }
    gPauseButton = &e.Require("GamePauseObj");
    gPauseButton->SetActive(gShowPauseButtonFlag);
    gDialogProgram = &e.Require<MainAlertDialogProgram>("DialogProgramObj");
}

void MainSceneBaseProgram::InitialData() {
    ReadRecord();
    gScore = 0;
    Session(GetEngine())
        .mainScene.GetTopicDatas(Session(GetEngine()).preferences.gIsChineseLanguage,
                                 Session(GetEngine()).current.gLevelType);
    if (gTimerStartFlag) {
        // Ticks are held back until Restart sets the flag. Restart resets the count but starts no
        // coroutine, so this one loop also serves later restarts while gGameRunFlag stays true.
        gTimeRunFlag = false;
        gTimer = gTimerInitialValue;
        gTimerWaitForSeconds = 1.0;
        StartCoroutine(SetTime(gTimerWaitForSeconds));
    }
}

void MainSceneBaseProgram::InitialView() {
    ChangeBackground(GetEngine(), GetEngine().MainCamera());
    ShowTitle();
}

void MainSceneBaseProgram::Restart() {
    gPromptTimes = 0;
    ShowChanceTimes();
    if (gTimerStartFlag) {
        gTimeRunFlag = true;
        gTimer = gTimerInitialValue;
        ShowTimer();
    }
}

void MainSceneBaseProgram::ShowTitle() {
    if (gTitleText) gTitleText->text = std::to_string(gScore);
}

void MainSceneBaseProgram::ShowTimer() {
    if (gTimerText) gTimerText->text = std::to_string(gTimer);
}

void MainSceneBaseProgram::TimeOutProcess() {
    gTimeRunFlag = false;
}

void MainSceneBaseProgram::GamePauseProcess() {
    gDialogProgram->Show(
        DialogDescription::Info(Text(Session(GetEngine()), TextId::PauseTitle),
                                Text(Session(GetEngine()), TextId::GamePausedPressOKContinue)));
}

// Does nothing while the game still runs. A win goes straight to the game over; a loss first goes
// through the offer of another chance.
void MainSceneBaseProgram::CheckGameResult() {
    if (gGameRunFlag) return;
    if (gIsGameOverSuccessFlag)
        StartCoroutine(GameOverViewProcessAnimation(true));
    else
        ShowGetOneChanceDialog();
}

platform::Sequence MainSceneBaseProgram::GameSuccessProcess() {
    co_await platform::NextFrame();
}

platform::Sequence MainSceneBaseProgram::GameErrorProcess() {
    co_await platform::NextFrame();
}

platform::Sequence MainSceneBaseProgram::GameOverViewProcessAnimation(bool pGameOverTrueFlag) {
    co_await platform::NextFrame();
    // The pass is judged after the waited frame, not when the sequence was started.
    GameOver(pGameOverTrueFlag, IsGameOverPass());
}

// A single level needs no level list: counts of {} or {1} give HomeScene, while {2} or {1, 1} give
// LevelScene.
std::string MainSceneBaseProgram::PreviousSceneName(const BuildSettings& pSettings) {
    if (pSettings.gLevelCount.size() > 1) return "LevelScene";
    return pSettings.gLevelCount.empty() || pSettings.gLevelCount[0] < 2 ? "HomeScene" : "LevelScene";
}

void MainSceneBaseProgram::ReturnToPreviousScene(platform::AudioSource* pAudioSound) {
    std::string target = PreviousSceneName(Session(GetEngine()).settings);
    // Leaving with points on the board ends the game instead of loading the scene from here. Once
    // gIsGameOverDone is set this branch is skipped, so the return goes through.
    if (gScoreMoreZeroReturnBoard && gScore > 0 && !gIsGameOverDone) {
        StartCoroutine(GameOverViewProcessAnimation(false));
        return;
    }
    if (Session(GetEngine()).preferences.gSoundEnableFlag && pAudioSound) {
        pAudioSound->Play();
        StartCoroutine(LoadSceneAsync(GetEngine(), target, 0.2f));
    } else {
        GetEngine().LoadScene(target);
    }
}

// Waits the given seconds between ticks, or one frame when no value is given. The loop ends at the
// first check after gGameRunFlag turns false, so it can outlive the game by one wait.
platform::Sequence MainSceneBaseProgram::SetTime(std::optional<double> pWaitForSeconds) {
    if (!gGameRunFlag) co_return;
    for (;;) {
        if (pWaitForSeconds)
            co_await platform::WaitForSeconds(*pWaitForSeconds);
        else
            co_await platform::NextFrame();
        if (gGameRunFlag && gTimeRunFlag) {
            gTimer += gTimerAddFlag ? 1 : -1;
            ShowTimer();
        }
        // TimeOutProcess clears gTimeRunFlag, which keeps the timeout from firing again at 0. An
        // override has to clear it too, or the next tick counts on past 0.
        if (gTimeRunFlag && gTimer == 0) TimeOutProcess();
        if (!gGameRunFlag) co_return;
    }
}

// Hearts show the failures left before the level locks, so they appear only when that rule is on
// and the level has no win yet.
void MainSceneBaseProgram::ShowChanceTimes() {
    if (Session(GetEngine()).settings.gAgainLockOnFailureCnt <= 0 ||
        Session(GetEngine()).current.gLevelGameOverSuccessCnt != 0)
        return;
    platform::SceneObject* group = GetEngine().Find("HeartGroup");
    if (!group) return;
    // With a limit of 5 and 2 failures, 3 hearts stand at x = -100, -180 and -260 from the group's
    // right edge.
    int hearts =
        std::max(0, Session(GetEngine()).settings.gAgainLockOnFailureCnt - records.gLevelGameOverFailureCnt);
    for (int i = 1; i <= hearts; ++i) {
        std::string name = "HeartObj" + std::to_string(i);
        platform::SceneObject* heart = group->FindChild(name);
        // Hearts from an earlier call are found by name and reused, so a restart adds no
        // duplicates.
        if (!heart) {
            heart = &group->AddChild(name);
            heart->Add<platform::Image>().SetSprite("Sprite/heart");
        }
        heart->Rect().anchorMin = heart->Rect().anchorMax = {1, 0.5f};
        heart->SetAnchoredPosition({static_cast<float>(-100 - 80 * (i - 1)), 0});
        heart->SetSize({80, 80});
    }
}

platform::Sequence MainSceneBaseProgram::ScoreAnimation(int pAddScore) {
    if (std::abs(pAddScore) > 10) {
        int oldScore = gScore;
        for (int i = 0; i < 10; ++i) {
            co_await platform::NextFrame();
            // Integer division drops the remainder: adding 25 gives ten steps of 2, so 20, and the
            // assignment after the loop brings the full 25.
            gScore += pAddScore / 10;
            ShowTitle();
        }
        gScore = oldScore + pAddScore;
        ShowTitle();
    } else {
        // Small changes move one point a frame, so -3 takes three frames and 0 takes none.
        for (int i = 0; i < std::abs(pAddScore); ++i) {
            co_await platform::NextFrame();
            gScore += pAddScore > 0 ? 1 : -1;
            ShowTitle();
        }
    }
}

platform::Sequence MainSceneBaseProgram::CameraRandomShake(platform::Camera* pCamera, int pShakeNum) {
    if (!pCamera) co_return;
    platform::RandomSource& random = GetEngine().Random();
    random.Seed(std::random_device{}());
    auto draw = [&random] {
        float v = 0;
        while (v == 0) v = static_cast<float>(random.Range(-2, 2)) / 10.0f;
        return v;
    };
    for (int i = 0; i < pShakeNum; ++i) {
        float x = draw(), y = draw();
        pCamera->position.x += x;
        pCamera->position.y += y;
        co_await platform::NextFrame();
        // The same offset is taken back a frame later, so a shake lasts two frames and the camera
        // does not drift, whatever else moved it meanwhile.
        pCamera->position.x -= x;
        pCamera->position.y -= y;
        co_await platform::NextFrame();
    }
}

platform::Sequence MainSceneBaseProgram::GameOver(bool pGameOverTrueFlag, bool pGameOverSuccessFlag,
                                                  float pDelayTime) {
    // Cleared before the wait, so the timer stops counting during the delay.
    gGameRunFlag = false;
    co_await platform::WaitForSeconds(pDelayTime);
    GameOver(pGameOverTrueFlag, pGameOverSuccessFlag);
}

} // namespace game
