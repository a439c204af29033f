#pragma once
// The board controller of the game scene: the grids of one level, their buttons and target markers,
// the click rule, and the faces. It plugs the puzzle into the level play frame.

#include "game/rules/ClickMachine.h"
#include "game/rules/GridRules.h"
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
    bool gIsAlwaysShowGameRuleFlag = true;
    platform::SceneObject* gMainObjects2D = nullptr;
    std::vector<platform::SceneObject*> gPuzzleButtonObjs;
    Grid gPuzzleInitValues;
    Grid gPuzzleCurrentValues;
    Grid gPuzzleCurrentValuesOriginal;
    Grid gPuzzleCurrentButtonIndexs;
    std::vector<platform::SceneObject*> gPromptImageObjs;
    std::vector<int> gPromptImageObjOriginalY;
    int gPuzzleXNum = 0;
    int gPuzzleYNum = 0;
    int gPuzzleButtonsCount = 0;
    int gButtonDist = 0;
    int gButtonSize = 0;
    int gOffsetY = 0;
    int gPromptImageSize = 0;
    float gPuzzleInsidetSizeScaleToOutside = 0;
    float gNonactiveInsidetSizeScaleToOutside = 0;
    float gPromptSizeScaleToPuzzle = 0;
    float gPromptLocationToPuzzle = 0.1f;
    float gPromptInsidetSizeScaleToOutside = 0;
    float gDistSizeScaleToPuzzle = 0.065f;
    platform::AudioSource* gPromptImageOnSound = nullptr;
    platform::AudioSource* gPromptImageOffSound = nullptr;
    platform::AudioSource* gButtonMoveAudio = nullptr;
    platform::AudioSource* gButtonNonMoveAudio = nullptr;
    platform::AudioSource* gButtonSwitchLocAudio = nullptr;
    bool gIsSwitchAnimRunFlag = false;
    int gTransformStatus = 0;
    int gTransformButtonX = 0;
    int gTransformButtonY = 0;
    int gTransformChooseButtonX1 = 0;
    int gTransformChooseButtonY1 = 0;
    int gTransformChooseButtonX2 = 0;
    int gTransformChooseButtonY2 = 0;
    int gFinishLimitSteps = 0;
    int gAlreadyWalkedSteps = 0;
    platform::Text* gWalkedStepsTextComp = nullptr;
    std::string gAlreadyWalkedXY;
    platform::SceneObject* gReplayOnButtonObj = nullptr;
    platform::SceneObject* gReplayPauseButtonObj = nullptr;
    int gReplayStatus = 1;
    platform::SceneObject* gReplayFingerImageObj = nullptr;
    bool gPromptSwitchStatus = true;
    platform::Color gColorBlueMask{};
    platform::Color gColorDeepBlueMask{};
    platform::Color gColorRedMask{};
    platform::SceneObject* gFingerGroupObj = nullptr;
    platform::SceneObject* gFingerArrowObj = nullptr;
    platform::SceneObject* gFingerDescTextObj = nullptr;
    platform::SceneObject* gLimitDescObj = nullptr;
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
    int gStartLevelIdForLevelType1 = 0;
    int gStartLevelIdForLevelType2 = 0;
    int gStartLevelIdForLevelType3 = 0;
    bool gIsReplayStarted = false; // the replay runs once per scene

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
    void InitialScaleData();
    void CreateButtonAndPromptCell();
    int GetButtonLocation(int pAxis, int pIndex) const;
    // Keyboard play: the board's cells as the arrow keys' grid (the focus stays on a cell as buttons slide).
    void SetupKeyboardFocus();
    int GetPromptLocation(int pAxis, int pIndex) const;
    // The back key: puts away what is on top of the board first, then leaves as LeaveBoard does.
    void ReturnProcess(platform::AudioSource* pAudio);
    // The board's back button: straight to the previous scene (a passed game is recorded first).
    void LeaveBoard(platform::AudioSource* pAudio);

    // Moves. Every click goes through the rules' click machine (Click, StartTransform, EndTransform in
    // game/rules/ClickMachine.h); the board keeps the play state in its named fields, and turns
    // each outcome into dialogs, sounds and animation.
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

    // The play state as the click machine takes it, read from the named fields, and written back.
    PlayState CurrentPlayState() const;
    void MirrorPlayState(PlayState& pState);
    // Dialogs, sounds and animation for what a click did; the state is mirrored already.
    void ShowClickOutcome(const ClickOutcome& pOutcome);
    // On the first transform level the finger walks the player through the choice.
    void TransformTutorialStep();

    // Tutorial hints.
    void ShowGameRuleDesc();
    void ShowFingerDesc(bool pShowArrow, bool pShowTextBackground);
    void ShowLimitDesc();
    void ShowNonLimitDesc();
    void HideLimitDesc();
    void ProcessAfterLimitDesc();
    // The tutorial shows on the first play of a level, or on every play while the rules are always shown.
    bool IsFirstShowOfGameRule() const;
    // Where the finger's tip stands for a cell, in board coordinates.
    platform::Vec2 FingerPosition(Cell pCell) const;
    // What a touch on button `pIndex` lands on: the tutorial finger while it stands on that button (and
    // stands for it), otherwise the button itself.
    platform::SceneObject* TouchTargetOfButton(int pIndex) const;

    // Faces.
    void SetupDefaultOutterImage(int pLevelType);
    void SetupButtonImage(int pLevelType, int pIndex, int pValue);
    void SetupPromptImage(int pIndex, int pValue);

    // Solution replay: plays the stored walked-steps text back with the pointing finger; started by
    // Restart in replay mode. ReplayStatusProcess(0) pauses, (1) resumes.
    platform::Sequence ReplayRunProess();
    void ReplayStatusProcess(int pStatus);
    // The cell of a stored entry, {-1, -1} for a free swap; none when the board cannot play it.
    std::optional<Cell> ReplayEntryCell(const std::string& pEntry) const;
    platform::Vec2 ReplayFingerPosition(Cell pEntry) const;

    // Result check and step limit.
    void AlreadyWalkedLimitStepsProcess();
    // Prompt drop-in and lift-out.
    void ShowOrHidePromptObjects(bool pShow);
    platform::Sequence ShowOrHidePromptObjectsAnim(int pPromptIndex, bool pShow);

    // True when the buttons stand where the target wants them.
    bool IsBoardSolved() const { return IsSolved(gPuzzleCurrentValues, gPuzzleInitValues); }
    // Solved, or lost at the step limit (also before the delayed result check has said so), or over.
    bool IsGameDecided() const;
    // The board area captured after a pass: the largest centred square of the screen.
    struct ScreenSquare {
        int x, y, side;
    };
    static ScreenSquare CentredSquare(int pWidth, int pHeight);
    // Takes the level's picture at the end of this frame into gLevelPicture.
    platform::Sequence CaptureLevelPicture();
    // Puts the tutorial's text box under the board, or in the place the layout gave it.
    void PlaceFingerTextBelowBoard(platform::SceneObject& pBackground) const;

protected:
    void ShowExchange(const ClickOutcome& pOutcome);
    void ShowFirstChoice();
    void ShowInfo(const std::string& pMessage);
    // Plays a sound effect, found by name on first use, when sound effects are on.
    void PlayEffect(platform::AudioSource*& pCache, const char* pName);
    void PlaceButton(int pIndex, Cell pCell);
    static void ShowParticle(platform::SceneObject* pParticle);
    void ShowLimitDescText(const std::string& pText);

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
        ForEachIndexedCell(gPuzzleCurrentValues, [&](int pIndex, Cell pCell, int pValue) {
            gPuzzleCurrentButtonIndexs[pCell.row][pCell.col] = pIndex;
            pOnButton(pIndex, pCell, pValue);
        });
    }
};

// Before the process quits: the decided game on the board, if any, is written (its picture taken
// first with one more frame when the success show has not taken it).
void WriteDecidedGameBeforeQuit(platform::Engine& pEngine);

} // namespace game
