#pragma once
// The board controller of the game scene: the grids of one level and the play state, every click
// through the click machine, and the result of a game. It plugs the puzzle into the level play frame
// and hands the view and faces, the tutorial and the replay to parts of its own.

#include "game/rules/ClickMachine.h"
#include "game/rules/GridRules.h"
#include "game/scenes/board/BoardReplay.h"
#include "game/scenes/board/BoardTutorial.h"
#include "game/scenes/board/BoardView.h"
#include "game/scenes/board/MainSceneBaseProgram.h"
#include "platform/engine/Components.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace game {

class MainSceneProgram : public MainSceneBaseProgram {
public:
    // The grids of the level: the target, the game in play (the current grid, the transform in
    // progress, the steps; the click machine changes it in place) and, for every cell, the button
    // index of the object shown there.
    Grid gPuzzleInitValues;
    PlayState playState;
    Grid gPuzzleCurrentButtonIndexs;
    int gPuzzleXNum = 0;
    int gPuzzleYNum = 0;
    int gPuzzleButtonsCount = 0;

    // The board's parts.
    BoardReplay replay{*this};
    BoardTutorial tutorial{*this};
    BoardView view{*this};

    // Frame hooks.
    void GameSceneBasicSetup() override {}
    void FindObjectsAndComponents() override;
    void InitialData() override;
    void InitialView() override;
    void Restart() override;
    void ShowTitle() override;
    void TimeOutProcess() override;
    void GamePauseProcess() override;
    void PromptProcess() override;
    void PromptConfirmOk(PaidWith pPromptFrom) override;
    void PromptCancel() override {}
    void CheckGameResult() override;
    platform::Sequence GameSuccessProcess() override;
    platform::Sequence GameErrorProcess() override;
    void ShowGetOneChanceDialog() override;
    void GetOneChance(bool pGetOneMoreTime, PaidWith pGetOneMoreTimeFrom) override;
    platform::Sequence GameOverViewProcessAnimation(bool pGameOverTrueFlag) override;
    using MainSceneBaseProgram::GameOver; // the delayed form
    void GameOver(bool pGameOverTrueFlag, bool pGameOverSuccessFlag) override;
    void SetGameOverScore() override;
    void SetGameOverAddCustomStars() override;
    void ReadRecord() override;
    void SaveRecord(int pScore) override;
    bool HasDecidedGameToWrite() const override;
    // Takes the level's picture first when the success show has not taken it yet (one more frame).
    void WriteDecidedGameBeforeQuit() override;
    // A won game whose picture the success show has not taken yet.
    bool WantsLevelPictureBeforeQuit() const;
    void AfterRewardViewedProcess() override { MainSceneBaseProgram::AfterRewardViewedProcess(); }
    void Update() override;

    // Board model and layout.
    void InitialScaleData() { view.InitialScaleData(); }
    void CreateButtonAndPromptCell() { view.CreateButtonAndPromptCell(); }
    int GetButtonLocation(int pAxis, int pIndex) const { return view.GetButtonLocation(pAxis, pIndex); }
    int GetPromptLocation(int pAxis, int pIndex) const { return view.GetPromptLocation(pAxis, pIndex); }
    // The back key: puts away what is on top of the board first, then leaves as LeaveBoard does.
    void ReturnProcess(platform::AudioSource* pAudio);
    // The board's back button: straight to the previous scene (a passed game is recorded first).
    void LeaveBoard(platform::AudioSource* pAudio);

    // Moves. Every click goes through the rules' click machine (Click, StartTransform, EndTransform in
    // game/rules/ClickMachine.h) on the board's play state; the board turns each outcome into
    // dialogs, sounds and animation.
    // A click on the button with index `pIndex` (a player's touch, the solution replay, the tutorial).
    void ButtonClickProcess(int pIndex);
    void ShowAlreadyWalkedSteps();
    void ButtonRefreshDialog();
    void ButtonRefreshProcess();

    // Function cells (switch and transform buttons).
    void ButtonFunction(int pIndex, int pRow, int pColumn);
    platform::Sequence ButtonSwitchAnimation(int pType, int pFromRow, int pFromColumn, int pToRow,
                                             int pToColumn);
    // Starts choosing for the transform button at (pRow, pColumn), or a free swap at (-1, -1).
    void ButtonTransformProcess(int pRow, int pColumn);
    // Ends a transform: after its exchange, or at once when the player cancels.
    void ButtonTransformAfterEnd();
    // The back key while choosing. A free swap paid for and not yet begun is kept for the next hint
    // press (MainSceneKeptSwap.cpp).
    void CancelTransform();
    // A kept free swap starts choosing again at once, without a second payment.
    bool StartKeptFreeSwap();
    bool gKeptFreeSwap = false;

    // Tutorial hints.
    void ShowGameRuleDesc() { tutorial.ShowGameRuleDesc(); }
    void ShowFingerDesc(bool pShowArrow, bool pShowTextBackground) {
        tutorial.ShowFingerDesc(pShowArrow, pShowTextBackground);
    }
    void ShowLimitDesc() { tutorial.ShowLimitDesc(); }
    void ShowNonLimitDesc() { tutorial.ShowNonLimitDesc(); }
    void HideLimitDesc() { tutorial.HideLimitDesc(); }
    void ProcessAfterLimitDesc() { tutorial.ProcessAfterLimitDesc(); }
    // What a touch on button `pIndex` lands on (the tutorial finger may stand for it).
    platform::SceneObject* TouchTargetOfButton(int pIndex) const {
        return tutorial.TouchTargetOfButton(pIndex);
    }

    // Faces.
    void SetupDefaultOutterImage(int pLevelType) { view.SetupDefaultOutterImage(pLevelType); }
    void SetupButtonImage(int pLevelType, int pIndex, int pValue) {
        view.SetupButtonImage(pLevelType, pIndex, pValue);
    }
    void SetupPromptImage(int pIndex, int pValue) { view.SetupPromptImage(pIndex, pValue); }

    // Solution replay: plays the stored walked-steps text back with the pointing finger; started by
    // Restart in replay mode. ReplayStatusProcess(0) pauses, (1) resumes.
    platform::Sequence ReplayRunProess() { return replay.Run(); }
    void ReplayStatusProcess(int pStatus) { replay.SetStatus(pStatus); }
    // Once a replay has ended, its place offers the level list and, when it can be played, the next
    // level (MainSceneReplayEnd.cpp).
    void ShowReplayEnd();
    // The level after this one in the list the player came from, when it is open to play.
    bool HasNextLevelToPlay() const;
    void PlayNextLevel(platform::AudioSource* pAudio);
    platform::SceneObject* gReplayEndGroupObj = nullptr;
    bool gIsLeavingForNextLevel = false;

    // Result check and step limit.
    void AlreadyWalkedLimitStepsProcess();
    // Prompt drop-in and lift-out.
    void ShowOrHidePromptObjects(bool pShow) { view.ShowOrHidePromptObjects(pShow); }
    platform::Sequence ShowOrHidePromptObjectsAnim(int pPromptIndex, bool pShow) {
        return view.ShowOrHidePromptObjectsAnim(pPromptIndex, pShow);
    }

    // True when the buttons stand where the target wants them.
    bool IsBoardSolved() const { return IsSolved(playState.gPuzzleCurrentValues, gPuzzleInitValues); }

private:
    // The parts work on the board's objects.
    friend class BoardReplay;
    friend class BoardTutorial;
    friend class BoardView;

    Grid gPuzzleCurrentValuesOriginal;
    int gFinishLimitSteps = 0;
    platform::AudioSource* gButtonMoveAudio = nullptr;
    platform::AudioSource* gButtonNonMoveAudio = nullptr;
    platform::AudioSource* gButtonSwitchLocAudio = nullptr;
    platform::Text* gWalkedStepsTextComp = nullptr;
    bool gPromptSwitchStatus = true; // not consulted by the board
    platform::SceneObject* gCircleRotateGroupObj = nullptr;
    platform::SceneObject* gDescTextAboveAreaBackgroundObj = nullptr;
    platform::SceneObject* gPromptButtonObj = nullptr;
    platform::SceneObject* gRefreshButtonObj = nullptr;
    platform::AudioSource* gRefreshSound = nullptr;
    platform::SceneObject* gAllRightImageObj = nullptr;
    platform::SceneObject* gSunLightImageObj = nullptr;
    platform::SceneObject* gGameErrorImage = nullptr;
    platform::SceneObject* gStartParticleObj = nullptr;
    platform::SceneObject* gPromptParticleObj = nullptr;
    platform::SceneObject* gSuccessParticleObj = nullptr;

    // Solved, or lost at the step limit (also before the delayed result check has said so), or over.
    bool IsGameDecided() const;
    // Dialogs, sounds and animation for what a click did to the play state.
    void ShowClickOutcome(const ClickOutcome& pOutcome);
    void ShowExchange(const ClickOutcome& pOutcome);
    void ShowFirstChoice();
    void ShowInfo(const std::string& pMessage);
    // Plays a sound effect, found by name on first use, when sound effects are on.
    void PlayEffect(platform::AudioSource*& pCache, const char* pName);
    static void ShowParticle(platform::SceneObject* pParticle);

    // Visits the non-blank cells of `pGrid` in reading order with the index each takes: button indexes
    // over the current grid, prompt indexes over the target grid.
    template <class F> void ForEachIndexedCell(const Grid& pGrid, F&& pVisit) const {
        int index = 0;
        for (int r = 0; r < gPuzzleYNum; ++r)
            for (int c = 0; c < gPuzzleXNum; ++c)
                if (pGrid[r][c] != kBlankCell && index < gPuzzleButtonsCount)
                    pVisit(index++, Cell{r, c}, pGrid[r][c]);
    }
    // Hands out button indexes over the current grid again; blanks take -1.
    template <class F> void HandOutButtonIndexes(F&& pOnButton) {
        for (auto& row : gPuzzleCurrentButtonIndexs) std::fill(row.begin(), row.end(), -1);
        ForEachIndexedCell(playState.gPuzzleCurrentValues, [&](int pIndex, Cell pCell, int pValue) {
            gPuzzleCurrentButtonIndexs[pCell.row][pCell.col] = pIndex;
            pOnButton(pIndex, pCell, pValue);
        });
    }
};

// Before the process quits: the decided game on the board, if any, is written (its picture taken
// first with one more frame when the success show has not taken it).
void WriteDecidedGameBeforeQuit(platform::Engine& pEngine);

} // namespace game
