// The board's side of a decided game: the result check, the success and failure shows, the score,
// the stored solution, the hint and the prompt images' animation.
#include "game/db/StoredValueRules.h"
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

namespace game {

using platform::SceneObject;

namespace {
void Hide(SceneObject* o) {
    if (o) o->SetActive(false);
}
// Stays silent when the holder is null or carries no AudioSource, so a lookup result can be passed
// in directly.
void Play(SceneObject* holder) {
    if (!holder) return;
    if (auto* sound = holder->Get<platform::AudioSource>()) sound->Play();
}
} // namespace

// Reads the board itself, not the result flags, because the delayed check may not have run yet.
// There is nothing to write once the game over is done, outside play, or while the grid is still
// empty.
bool MainSceneProgram::HasDecidedGameToWrite() const {
    if (gIsGameOverDone || Session(GetEngine()).mainScene.gPlayStatus != 1 ||
        playState.gPuzzleCurrentValues.empty())
        return false;
    if (IsBoardSolved()) return true;
    // A limit of 0 means no limit. With a limit of 20, the game is lost at step 20 but not at 19;
    // a board solved on step 20 has already returned true above.
    const bool lost = gFinishLimitSteps > 0 && playState.gAlreadyWalkedSteps >= gFinishLimitSteps;
    // A lost game that may still buy a chance is not decided yet.
    return lost && gAgainTimes >= gAgainMaxTimes;
}

bool MainSceneProgram::WantsLevelPictureBeforeQuit() const {
    return HasDecidedGameToWrite() && IsBoardSolved() && gIsSaveScreenShotOnGameSuccess &&
           !records.gLevelPicture;
}

// Sets the flags CheckGameResult would have set, since SaveRecord and the score depend on
// gIsGameOverSuccessFlag.
void MainSceneProgram::WriteDecidedGameBeforeQuit() {
    if (!HasDecidedGameToWrite()) return;
    gIsGameOverSuccessFlag = IsBoardSolved();
    gGameRunFlag = false;
    MainSceneBaseProgram::WriteDecidedGameBeforeQuit();
}

void WriteDecidedGameBeforeQuit(platform::Engine& pEngine) {
    // A lookup that can be repeated, because the pointer from before a frame may no longer be
    // valid after it.
    auto board = [&pEngine]() -> MainSceneProgram* {
        SceneObject* holder = pEngine.Find("MainSceneProgramObj");
        return holder ? holder->Get<MainSceneProgram>() : nullptr;
    };
    MainSceneProgram* game = board();
    if (!game) return;
    // When already inside a frame, no second one is run: the picture is skipped, but the game is
    // still written below.
    if (game->WantsLevelPictureBeforeQuit() && !pEngine.InFrame()) {
        // One more frame draws the solved board for its picture; it may end the scene, so look again.
        game->StartCoroutine(game->records.CaptureLevelPicture());
        pEngine.RunFrame();
        // Assigns the fresh pointer and stops if the board is gone. If the game over was completed
        // during that frame, the call below finds nothing left to write.
        if (!(game = board())) return;
    }
    game->WriteDecidedGameBeforeQuit();
}

void MainSceneProgram::TimeOutProcess() {
    gTimeRunFlag = false;
    ShowGetOneChanceDialog();
}

void MainSceneProgram::GamePauseProcess() {
    MainSceneBaseProgram::GamePauseProcess();
}

// Solved is tested before the limit, so with a limit of 12 a board solved by the 12th step is a
// win. The flags are set before the show starts, which lets LeaveBoard recognise a win while the
// show is still running.
void MainSceneProgram::CheckGameResult() {
    playState.gIsSwitchAnimRunFlag = false;
    if (IsBoardSolved()) {
        gIsGameOverSuccessFlag = true;
        gGameRunFlag = false;
        StartCoroutine(GameSuccessProcess());
    } else if (gFinishLimitSteps > 0 && playState.gAlreadyWalkedSteps >= gFinishLimitSteps) {
        gIsGameOverSuccessFlag = false;
        gGameRunFlag = false;
        StartCoroutine(GameErrorProcess());
    } else {
        MainSceneBaseProgram::CheckGameResult();
    }
}

// Also serves the end of a replay, which gets the same sound and marks but takes no picture and
// does not go on to the base result check.
platform::Sequence MainSceneProgram::GameSuccessProcess() {
    tutorial.HideFinger();
    Hide(gRefreshButtonObj);
    Hide(gPromptButtonObj);
    Hide(gStartParticleObj);
    Hide(gPromptParticleObj);
    view.HidePrompts();
    Play(GetEngine().Find("GameSuccessSound")); // a finished level is always heard
    const bool playing = Session(GetEngine()).mainScene.gPlayStatus == 1;
    if (playing) {
        co_await platform::WaitForSeconds(0.1);
        if (gIsSaveScreenShotOnGameSuccess) {
            // Kept with the game's records, which are written at the game over (or at a quit).
            StartCoroutine(records.CaptureLevelPicture());
            // Leaves time for the capture before the light and the success mark are shown over the
            // board. The buttons and prompts were hidden earlier, so they stay out of the picture
            // too.
            co_await platform::WaitForSeconds(0.25);
        }
    }
    ShowParticle(gSuccessParticleObj);
    gSunLightImageObj->SetActive(true);
    gAllRightImageObj->SetActive(true);
    // Language value 0 hides the pass image, 1 swaps in the Chinese sprite, and other values leave
    // it as it is.
    if (SceneObject* pass = gAllRightImageObj->FindChild("PassImage")) {
        if (Session(GetEngine()).preferences.gIsChineseLanguage == 0)
            pass->SetActive(false);
        else if (Session(GetEngine()).preferences.gIsChineseLanguage == 1)
            if (auto* image = pass->Get<platform::Image>()) image->SetSprite("MainScene/all_right_text_zh");
    }
    co_await platform::WaitForSeconds(1.5);
    if (playing) MainSceneBaseProgram::CheckGameResult();
}

platform::Sequence MainSceneProgram::GameErrorProcess() {
    co_await platform::WaitForSeconds(0.25);
    tutorial.HideFinger();
    Play(GetEngine().Find("GameErrorSound"));
    gGameErrorImage->SetActive(true);
    // Shrinks from 5 to 1 in steps of 0.5, one step a frame, so nine frames. Halves are exact in
    // floating point, so the loop does reach 1 and the image ends at normal size.
    for (float scale = 5; scale >= 1; scale -= 0.5f) {
        gGameErrorImage->Rect().localScale = {scale, scale};
        co_await platform::NextFrame();
    }
    StartCoroutine(CameraRandomShake(GetEngine().MainCamera(), 3));
    co_await platform::WaitForSeconds(0.75);
    const std::string limit = std::to_string(gFinishLimitSteps);
    // OK ends the game as lost; the back key only closes the dialog.
    gDialogProgram->Show(DialogDescription::Info(
        Text(Session(GetEngine()), TextId::InfoTitle),
        TextFormat(Session(GetEngine()), TextId::MustFinishWithinSteps, {limit}), [this] {
            gGameRunFlag = false;
            gIsGameOverSuccessFlag = false;
            MainSceneBaseProgram::CheckGameResult();
        }));
}

void MainSceneProgram::AlreadyWalkedLimitStepsProcess() {
    gGameRunFlag = false;
    gIsGameOverSuccessFlag = false;
    MainSceneBaseProgram::CheckGameResult();
}

void MainSceneProgram::ShowGetOneChanceDialog() {
    gTimeRunFlag = false;
    MainSceneBaseProgram::ShowGetOneChanceDialog();
}

void MainSceneProgram::GetOneChance(bool pGetOneMoreTime, PaidWith pGetOneMoreTimeFrom) {
    MainSceneBaseProgram::GetOneChance(pGetOneMoreTime, pGetOneMoreTimeFrom);
}

// Stops the clock and lets one frame pass before the base sequence, which is awaited to its end.
platform::Sequence MainSceneProgram::GameOverViewProcessAnimation(bool pGameOverTrueFlag) {
    gTimeRunFlag = false;
    co_await platform::NextFrame();
    co_await MainSceneBaseProgram::GameOverViewProcessAnimation(pGameOverTrueFlag);
}

void MainSceneProgram::GameOver(bool pGameOverTrueFlag, bool pGameOverSuccessFlag) {
    // Counted once: a second call (the back key after a win) finds the game over done.
    if (gIsGameOverDone) return;
    gGameRunFlag = false;
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) {
        gIsGameOverDone = true; // a replay writes no records and stays on the board
        return;
    }
    // A success takes priority over pGameOverTrueFlag; a failure is counted only when that flag is
    // set without success. With both false, neither counter changes.
    if (pGameOverSuccessFlag) {
        Session(GetEngine()).current.gLevelGameOverSuccessCnt =
            SaturatingAdd(Session(GetEngine()).current.gLevelGameOverSuccessCnt, 1);
        Session(GetEngine()).current.gLevelSceneScrollbarPosition =
            -static_cast<float>(Session(GetEngine()).current.gLevelId);
    } else if (pGameOverTrueFlag) {
        records.gLevelGameOverFailureCnt = SaturatingAdd(records.gLevelGameOverFailureCnt, 1);
    }
    // The base ignores both arguments, so the values passed here carry no result; the outcome
    // travels in gIsGameOverSuccessFlag.
    MainSceneBaseProgram::GameOver(false, false);
}

void MainSceneProgram::SetGameOverScore() {
    // The score is the number of steps walked: a win in 14 steps scores 14 and a loss scores 0. It
    // must be set before the base call, which copies gScore into the session.
    gScore = IsGameOverPass() ? playState.gAlreadyWalkedSteps : 0;
    MainSceneBaseProgram::SetGameOverScore();
}

void MainSceneProgram::SetGameOverAddCustomStars() {
    // The custom star is decided here only while gAddOneStarScore is -1; otherwise gAddCustomStars
    // is left untouched.
    if (Session(GetEngine()).scoreboard.gAddOneStarScore == -1)
        Session(GetEngine()).scoreboard.gAddCustomStars = IsGameOverPass() ? 1 : 0;
}

// The base read comes first and the close last, with the solution query between them on the same
// records. If several rows match, the last one read wins; if none match, the text stays as it was.
void MainSceneProgram::ReadRecord() {
    MainSceneBaseProgram::ReadRecord();
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) {
        Cursor flow = records.db->SelectFullData(
            "levelSuccessFlow", "game_level_id = " + std::to_string(Session(GetEngine()).current.gLevelId));
        while (flow.Read()) playState.gAlreadyWalkedXY = flow.GetText("flow_steps");
        flow.Close();
    }
    records.Close();
}

void MainSceneProgram::SaveRecord(int pScore) {
    MainSceneBaseProgram::SaveRecord(pScore);
    // Compared after the base save, against the best score as it stands then. Equality is enough,
    // so a win that ties the best stores its own steps as the solution.
    if (gIsGameOverSuccessFlag && pScore == Session(GetEngine()).current.gLevelBestScore)
        records.db->WriteLevelSuccessFlow(Session(GetEngine()).current.gLevelId, 1,
                                          playState.gAlreadyWalkedXY);
    // Independent of the best score: any win with a captured picture stores it.
    if (gIsGameOverSuccessFlag && records.gLevelPicture)
        records.db->WriteLevelScreenShotRecord(Session(GetEngine()).current.gLevelId, *records.gLevelPicture);
}

// Broader than HasDecidedGameToWrite: a stopped run counts, and so does a reached limit even when
// another chance could still be bought.
bool MainSceneProgram::IsGameDecided() const {
    return !gGameRunFlag || IsBoardSolved() ||
           (gFinishLimitSteps > 0 && playState.gAlreadyWalkedSteps >= gFinishLimitSteps);
}

void MainSceneProgram::PromptProcess() {
    // A decided game takes no more purchases: no star is spent on a game that is over.
    if (IsGameDecided()) return;
    if (tutorial.FingerShown() || tutorial.LimitDescShown() || playState.gTransformStatus != 0) return;
    // The order matters: StartKeptFreeSwap is reached only in play, and when it returns true this
    // press has used the swap already paid for, so no new offer is made.
    if (Session(GetEngine()).mainScene.gPlayStatus != 1 || StartKeptFreeSwap()) return;
    MainSceneBaseProgram::PromptProcess();
}

void MainSceneProgram::PromptConfirmOk(PaidWith pPromptFrom) {
    // The offer may have been open when the game was decided (a switch's result check runs later).
    if (IsGameDecided()) return;
    MainSceneBaseProgram::PromptConfirmOk(pPromptFrom);
    // Both buttons are put away before the free swap starts, so neither can be pressed while the
    // player is choosing.
    gPromptButtonObj->SetActive(false);
    gRefreshButtonObj->SetActive(false);
    ButtonTransformProcess(-1, -1);
}

} // namespace game
