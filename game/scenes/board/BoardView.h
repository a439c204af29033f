#pragma once
// What the board looks like: the size and place of every button and prompt image, the buttons and
// prompt images themselves with their faces, the prompts' drop-in, and the cells as the arrow keys'
// grid. Owned by the board, whose grids it draws.

#include "game/rules/GridRules.h"
#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"
#include "platform/sched/Sequence.h"

#include <vector>

namespace game {

class MainSceneProgram;

// The face and prompt proportions of one level type.
struct FaceScales {
    float gPuzzleInsidetSizeScaleToOutside = 0;    // face size / button size, values of 0 or more
    float gNonactiveInsidetSizeScaleToOutside = 0; // face size / button size, values below 0
    float gPromptSizeScaleToPuzzle = 0;            // prompt image size / button size
    float gPromptInsidetSizeScaleToOutside = 0;    // prompt face size / prompt image size
};
FaceScales FaceScalesOf(int pLevelType);

class BoardView {
public:
    explicit BoardView(MainSceneProgram& pBoard) : board(pBoard) {}

    platform::SceneObject* gMainObjects2D = nullptr;
    std::vector<platform::SceneObject*> gPuzzleButtonObjs;
    std::vector<platform::SceneObject*> gPromptImageObjs;
    std::vector<int> gPromptImageObjOriginalY;
    int gButtonDist = 0;
    int gButtonSize = 0;
    int gOffsetY = 0;
    int gPromptImageSize = 0;
    FaceScales scales;
    float gPromptLocationToPuzzle = 0.1f;
    float gDistSizeScaleToPuzzle = 0.065f;
    platform::AudioSource* gPromptImageOnSound = nullptr;
    platform::AudioSource* gPromptImageOffSound = nullptr;
    platform::Color gColorBlueMask{};
    platform::Color gColorDeepBlueMask{};
    platform::Color gColorRedMask{};

    void FindObjects();
    // The face and prompt scales of the level type.
    void InitialScaleData();
    // Button size, gap and offset for the board's grid on the canvas, and the letter mask colours.
    void InitialLayout();
    void CreateButtonAndPromptCell();
    void SetupKeyboardFocus();

    // Anchored coordinate of a cell (pAxis 0: x of column pIndex, otherwise y of row pIndex).
    int GetButtonLocation(int pAxis, int pIndex) const;
    int GetPromptLocation(int pAxis, int pIndex) const;
    // Distance from one cell to the next.
    int Pitch() const { return gButtonDist + gButtonSize; }
    void PlaceButton(int pIndex, Cell pCell);

    void SetupDefaultOutterImage(int pLevelType);
    void SetupButtonImage(int pLevelType, int pIndex, int pValue);
    void SetupPromptImage(int pIndex, int pValue);

    // Prompt drop-in and lift-out.
    void ShowOrHidePromptObjects(bool pShow);
    platform::Sequence ShowOrHidePromptObjectsAnim(int pPromptIndex, bool pShow);
    // The solved board shows no prompts.
    void HidePrompts();

private:
    MainSceneProgram& board;
};

} // namespace game
