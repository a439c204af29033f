/*
 * Lays out and builds what the player sees of the board. Scales come from the level type, pixel
 * sizes from the canvas width and the larger grid side, and cell positions from those sizes.
 * CreateButtonAndPromptCell then clones one button and one prompt from the scene for the rest and
 * starts the prompts' drop-in. The order matters: FindObjects, InitialScaleData and InitialLayout
 * come before the cells are created, and SetupKeyboardFocus needs the finished buttons.
 */
#include "game/scenes/board/BoardView.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Focus.h"

#include <algorithm>
#include <cstdio>

namespace game {

using platform::SceneObject;
using platform::Vec2;

namespace {
// Pads to three digits, so clones continue the scene's own numbering: index 7 becomes
// PuzzleButton007 after PuzzleButton000.
std::string ThreeDigits(const char* prefix, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%03d", prefix, i);
    return buf;
}
} // namespace

void BoardView::FindObjects() {
    gMainObjects2D = &board.GetEngine().Require("MainObjects2D");
}

FaceScales FaceScalesOf(int pLevelType) {
    switch (pLevelType) {
    case 2: // swap levels: smaller faces leave room for the switch arrows
        // The order is that of the FaceScales fields. A button of 100 here gets a face of 75, a
        // prompt of 32 and a prompt face of about 22.
        return {0.75f, 0.75f, 0.32f, 0.7f};
    case 3:
        return {0.8f, 0.75f, 0.38f, 0.8f};
    default:
        return {0.95f, 0.8f, 0.275f, 0.9f};
    }
}

// Must run before InitialLayout, which multiplies by the prompt scale; the default of 0 would give
// prompts of no size.
void BoardView::InitialScaleData() {
    scales = FaceScalesOf(Session(board.GetEngine()).current.gLevelType);
}

void BoardView::InitialLayout() {
    const int w = static_cast<int>(board.GetEngine().Require("Canvas").LayoutSize().x);
    const int m = std::max(board.gPuzzleXNum, board.gPuzzleYNum);
    const double d = gDistSizeScaleToPuzzle;
    // The width holds m buttons and m + 1 gaps, each gap d times a button, so a is the width
    // counted in buttons. With w = 750 and m = 5, a is 5.39, the button 139 and the gap 9; cutting
    // to whole numbers keeps the sum, 749, within the canvas.
    const double a = m + d * (m + 1);
    gButtonDist = static_cast<int>(w * d / a);
    gButtonSize = static_cast<int>(w / a);
    // Half the distance between the first and last row: 25 buttons in 5 columns give 148 * 4 / 2 =
    // 296.
    gOffsetY = ((gButtonDist + gButtonSize) * ((board.gPuzzleButtonsCount - 1) / board.gPuzzleXNum)) / 2;
    gPromptImageSize = static_cast<int>(gButtonSize * scales.gPromptSizeScaleToPuzzle);

    gColorBlueMask = {0, 0.47058824f, 1, 1};
    gColorDeepBlueMask = {0, 0, 1, 1};
    gColorRedMask = {1, 0, 0.47058824f, 1};
}

// Rows count downwards while y grows upwards, so the row is subtracted. With gap 9, pitch 148 and
// offset 296, column 2 is at x 305, row 0 at y 305 and row 4 at y -287.
int BoardView::GetButtonLocation(int pAxis, int pIndex) const {
    const int pitch = gButtonDist + gButtonSize;
    if (pAxis == 0) return gButtonDist + pIndex * pitch;
    return gButtonDist + gOffsetY - pIndex * pitch;
}

int BoardView::GetPromptLocation(int pAxis, int pIndex) const {
    const int pitch = gButtonDist + gButtonSize;
    if (pAxis == 0)
        return static_cast<int>(gButtonDist + pIndex * pitch +
                                gPromptLocationToPuzzle * (gButtonSize - gPromptImageSize));
    // From the button's y, half a button up, half a prompt back and half a gap up again: for row 0
    // with button 139 and prompt 38, 305 + 69 - 19 + 4 = 359.
    return static_cast<int>(gButtonDist + gOffsetY + gButtonSize / 2 - pIndex * pitch -
                            0.5 * gPromptImageSize + gButtonDist / 2);
}

void BoardView::CreateButtonAndPromptCell() {
    platform::Engine& e = board.GetEngine();
    gPuzzleButtonObjs.assign(board.gPuzzleButtonsCount, nullptr);
    gPromptImageObjs.assign(board.gPuzzleButtonsCount, nullptr);
    gPromptImageObjOriginalY.assign(board.gPuzzleButtonsCount, 0);
    // An empty board has no index 0 to fill, and the steps below rely on it.
    if (board.gPuzzleButtonsCount == 0) return;
    gPuzzleButtonObjs[0] = &e.Require("PuzzleButton000");
    gPromptImageObjs[0] = &e.Require("PromptImage000");

    // Done before cloning, so that whatever it sets on the first button is carried over to the
    // clones.
    SetupDefaultOutterImage(Session(board.GetEngine()).current.gLevelType);
    for (int i = 1; i < board.gPuzzleButtonsCount; ++i) {
        SceneObject& clone = gPuzzleButtonObjs[0]->Clone(*gMainObjects2D);
        clone.SetName(ThreeDigits("PuzzleButton", i));
        gPuzzleButtonObjs[i] = &clone;
    }
    board.HandOutButtonIndexes([this](int pIndex, Cell, int pValue) {
        gPuzzleButtonObjs[pIndex]->SetSize(
            {static_cast<float>(gButtonSize), static_cast<float>(gButtonSize)});
        SetupButtonImage(0, pIndex, pValue);
    });

    // Moved behind the buttons in sibling order before it is cloned, so that prompts are drawn
    // over buttons.
    gPromptImageObjs[0]->SetAsLastSibling();
    for (int k = 1; k < board.gPuzzleButtonsCount; ++k) {
        SceneObject& clone = gPromptImageObjs[0]->Clone(*gMainObjects2D);
        clone.SetName(ThreeDigits("PromptImage", k));
        gPromptImageObjs[k] = &clone;
    }
    board.ForEachIndexedCell(board.gPuzzleInitValues, [this](int k, Cell pCell, int pValue) {
        SceneObject* prompt = gPromptImageObjs[k];
        if (pValue >= 0) {
            // Kept as the resting height, from which the drop-in and lift-out are reckoned. Cells
            // with a negative value get no prompt position and are never animated.
            gPromptImageObjOriginalY[k] = GetPromptLocation(1, pCell.row);
            const float size = static_cast<float>(gPromptImageSize);
            prompt->SetSize({size, size});
            prompt->SetAnchoredPosition({static_cast<float>(GetPromptLocation(0, pCell.col)),
                                         static_cast<float>(gPromptImageObjOriginalY[k])});
            const float inner = size * scales.gPromptInsidetSizeScaleToOutside;
            prompt->RequireChild("Image").SetSize({inner, inner});
        }
        SetupPromptImage(k, pValue);
        prompt->SetActive(false);
    });
    ShowOrHidePromptObjects(true);

    SceneObject* area = &e.Require("AreaBackground");
    const int pitch = gButtonDist + gButtonSize;
    area->SetSize({static_cast<float>(board.gPuzzleXNum * pitch),
                   static_cast<float>(board.gPuzzleYNum * pitch + gPromptImageSize / 2)});
    // The area is half a prompt taller than the rows and raised by a quarter of one, so the extra
    // room goes to the prompts above the top row.
    area->SetAnchoredPosition(
        {static_cast<float>(gButtonDist / 2), static_cast<float>(gPromptImageSize / 4)});
    if (Session(board.GetEngine()).current.gIsBackgroundDeep)
        area->Require<platform::Image>().color = {1, 1, 1, 0.3f};
}

// The index names a button, not a cell; a button keeps it when it moves to another cell.
void BoardView::PlaceButton(int pIndex, Cell pCell) {
    gPuzzleButtonObjs[pIndex]->SetAnchoredPosition({static_cast<float>(GetButtonLocation(0, pCell.col)),
                                                    static_cast<float>(GetButtonLocation(1, pCell.row))});
}

void BoardView::SetupKeyboardFocus() {
    if (!gMainObjects2D || gPuzzleButtonObjs.empty()) return;
    auto* grid = gMainObjects2D->Get<platform::FocusGrid>();
    if (!grid) grid = &gMainObjects2D->Add<platform::FocusGrid>();
    grid->rows = board.gPuzzleYNum;
    grid->columns = board.gPuzzleXNum;
    // Worked out on each call from where button 0 stands at that moment, so it also serves blank
    // cells and stays right after that button moves. With button 0 at x 157 and column 3 at 453,
    // the rectangle moves 296 times the scale.
    grid->cellRect = [this](int pRow, int pCol) {
        // Where a button placed in that cell stands, measured from the first button.
        const platform::SceneObject& reference = *gPuzzleButtonObjs[0];
        const platform::Vec2 at = reference.AnchoredPosition();
        const platform::Vec2 scale = gMainObjects2D->LossyScale();
        platform::Rect r = reference.CanvasRect();
        r.x += (static_cast<float>(GetButtonLocation(0, pCol)) - at.x) * scale.x;
        r.y += (static_cast<float>(GetButtonLocation(1, pRow)) - at.y) * scale.y;
        return r;
    };
    // A level played for the first time shows where the keyboard's focus stands, before any key.
    if (board.records.gLevelPlayTimes == 1 && Session(board.GetEngine()).mainScene.gPlayStatus == 1)
        board.GetEngine().Focus().Show();
}

// Each prompt runs its own coroutine, while the sound plays once for them all.
void BoardView::ShowOrHidePromptObjects(bool pShow) {
    board.ForEachIndexedCell(board.gPuzzleInitValues, [this, pShow](int k, Cell, int pValue) {
        if (pValue >= 0) board.StartCoroutine(ShowOrHidePromptObjectsAnim(k, pShow));
    });
    if (pShow)
        board.PlayEffect(gPromptImageOnSound, "PromptOnSound");
    else
        board.PlayEffect(gPromptImageOffSound, "PromptOffSound");
}

platform::Sequence BoardView::ShowOrHidePromptObjectsAnim(int pPromptIndex, bool pShow) {
    const int drop = pShow ? 20 : -20;
    const int frames = 5;
    // Staggers the prompts by index: prompt 10 starts 0.7 seconds after the call.
    co_await platform::WaitForSeconds(pPromptIndex * 0.07);
    SceneObject* prompt = gPromptImageObjs[pPromptIndex];
    const float x = prompt->AnchoredPosition().x;
    const int base = gPromptImageObjOriginalY[pPromptIndex];
    // Showing starts 80 above the resting height and steps down 80, 60, 40, 20, 0. Hiding has a
    // negative drop, so the same loop climbs from 0 to 80 before the prompt is switched off.
    const int startY = pShow ? base + drop * (frames - 1) : base;
    if (pShow) prompt->SetActive(true);
    for (int i = 0; i < frames; ++i) {
        prompt->SetAnchoredPosition({x, static_cast<float>(startY - drop * i)});
        co_await platform::NextFrame();
    }
    if (!pShow) prompt->SetActive(false);
}

void BoardView::HidePrompts() {
    board.ForEachIndexedCell(board.gPuzzleInitValues, [this](int k, Cell, int pValue) {
        if (pValue >= 0 && gPromptImageObjs[k]) gPromptImageObjs[k]->SetActive(false);
    });
}

} // namespace game
