#pragma once
// The tutorial on the board: the pointing finger with its text, and the panel that explains the step
// counter on the first levels. Owned by the board, which asks it whether something of it stands over
// the board before taking a click, a hint or a restart.

#include "game/rules/GridRules.h"
#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace game {

class MainSceneProgram;

class BoardTutorial {
public:
    explicit BoardTutorial(MainSceneProgram& pBoard) : board(pBoard) {}

    // Show the tutorial hints of the tutorial levels on every play, not only on the first.
    bool gIsAlwaysShowGameRuleFlag = true;
    platform::SceneObject* gFingerGroupObj = nullptr;

    void FindObjects();
    void InitialData();

    // Chooses the tutorial of the level (play mode); a tutorial level hides the hint and restart.
    void ShowGameRuleDesc();
    void ShowFingerDesc(bool pShowArrow, bool pShowTextBackground);
    void ShowLimitDesc();
    void ShowNonLimitDesc();
    void HideLimitDesc();
    // Dismisses the step-counter panel (it shrinks away in a second).
    void ProcessAfterLimitDesc();
    // On the first transform level the finger walks the player through the choice.
    void TransformStep();
    // Replay mode: no tutorial at all.
    void HideAll();

    bool FingerShown() const;
    void HideFinger();
    // The step-counter panel stands over the board and is not yet on its way out.
    bool LimitDescShown() const;
    bool LimitDescLeaving() const;
    // What a touch on button `pIndex` lands on: the finger while it stands on that button (and stands
    // for it), otherwise the button itself.
    platform::SceneObject* TouchTargetOfButton(int pIndex) const;
    // Puts the finger's text box under the board, or in the place the layout gave it.
    void PlaceFingerTextBelowBoard(platform::SceneObject& pBackground) const;

private:
    platform::SceneObject* gFingerArrowObj = nullptr;
    platform::SceneObject* gFingerDescTextObj = nullptr;
    platform::SceneObject* gLimitDescObj = nullptr;
    // The first level of the obstacle, swap and transform types: their first plays are taught.
    int gStartLevelIdForLevelType1 = 0;
    int gStartLevelIdForLevelType2 = 0;
    int gStartLevelIdForLevelType3 = 0;

    // The tutorial shows on the first play of a level, or on every play while the rules are always shown.
    bool IsFirstShowOfGameRule() const;
    // Where the finger's tip stands for a cell, in board coordinates.
    platform::Vec2 FingerPosition(Cell pCell) const;
    void ShowLimitDescText(const std::string& pText);

    MainSceneProgram& board;
};

} // namespace game
