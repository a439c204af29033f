// The click rule, the step record and the function cells (switch and transform buttons).
#include "game/board/MainSceneLib.h"
#include "game/board/MainSceneProgram.h"
#include "game/play/MainAlertDialogProgram.h"
#include "game/state/CommonLib.h"
#include "platform/engine/Engine.h"

namespace game {

using platform::Vec2;

namespace {
// Held in the order Lang takes its texts: English, simplified, traditional. ShowClickOutcome
// passes the entries on by position.
const char* kNoExchangePosition[] = {"This button can not be used as exchange position !!",
                                     "这按钮不能作为转换位置用 !!", "這按鈕不能作為轉換位置用 !!"};
// Two statuses are tested and any other value gets the same-column wording, so call it only while
// a transform is running.
const char* FirstChoiceText(int status) {
    if (status == kFreeSwap)
        return Lang("Choose the first button\n(Press Return key to cancel)",
                    "请选择第一个按钮\n(可按【返回键】取消)", "請選擇第一個按鈕\n(可按【返回鍵】取消)");
    if (status == kTransformLeftRight)
        return Lang("Choose the first button\nin the same row\n(Press Return key to cancel)",
                    "请选择同一列的第一个按钮\n(可按【返回键】取消)",
                    "請選擇同一列的第一個按鈕\n(可按【返回鍵】取消)");
    return Lang("Choose the first button\nin the same column\n(Press Return key to cancel)",
                "请选择同一栏的第一个按钮\n(可按【返回键】取消)",
                "請選擇同一欄的第一個按鈕\n(可按【返回鍵】取消)");
}
const char* SecondChoiceText(int status) {
    if (status == kFreeSwap)
        return Lang("Choose the second button\n(Press Return key to cancel)",
                    "请选择第二个按钮\n(可按【返回键】取消)", "請選擇第二個按鈕\n(可按【返回鍵】取消)");
    if (status == kTransformLeftRight)
        return Lang("Choose the second button\nin the same row\n(Press Return key to cancel)",
                    "请选择同一列的第二个按钮\n(可按【返回键】取消)",
                    "請選擇同一列的第二個按鈕\n(可按【返回鍵】取消)");
    return Lang("Choose the second button\nin the same column\n(Press Return key to cancel)",
                "请选择同一栏的第二个按钮\n(可按【返回键】取消)",
                "請選擇同一欄的第二個按鈕\n(可按【返回鍵】取消)");
}
// The text may sit on the object itself or on a child called "Text"; with neither, the old text
// stays. Switching off and on sends a panel that is already showing through activation again.
void SetInstruction(platform::SceneObject* desc, const char* text) {
    desc->SetActive(false);
    desc->SetActive(true);
    if (auto* t = desc->Get<platform::Text>())
        t->text = text;
    else if (auto* child = desc->Find("Text"); child && child->Get<platform::Text>())
        child->Get<platform::Text>()->text = text;
}
} // namespace

// Takes a button index, not a cell value, and finds the cell where that button now stands. -1 is
// turned away first because the index grid holds -1 for a cell without a button, so the search
// would return an empty cell.
void MainSceneProgram::ButtonClickProcess(int pIndex) {
    if (!gGameRunFlag || gLimitDescObj->ActiveSelf() || pIndex == -1 || gIsSwitchAnimRunFlag) return;
    const Cell clicked = FindFirst(gPuzzleCurrentButtonIndexs, pIndex);
    if (!clicked.IsSet()) return;
    // Must come before ShowClickOutcome: a tutorial step in there may switch the finger on again
    // at its next stop, and hiding it afterwards would lose that stop.
    if (pIndex == MainSceneLib::GetFingerImageClickIndex()) gFingerGroupObj->SetActive(false);
    PlayState state = CurrentPlayState();
    const ClickOutcome outcome = Click(state, clicked);
    // Mirror first, then show: the display code reads the transform status, the first choice and
    // the step count from the fields, not from the local state.
    MirrorPlayState(state);
    ShowClickOutcome(outcome);
}

PlayState MainSceneProgram::CurrentPlayState() const {
    PlayState state;
    state.values = gPuzzleCurrentValues;
    state.transformStatus = gTransformStatus;
    state.transformButton = {gTransformButtonY, gTransformButtonX};
    state.firstChoice = {gTransformChooseButtonY1, gTransformChooseButtonX1};
    state.secondChoice = {gTransformChooseButtonY2, gTransformChooseButtonX2};
    state.clickLocked = gIsSwitchAnimRunFlag;
    state.steps = gAlreadyWalkedSteps;
    state.walkedSteps = gAlreadyWalkedXY;
    return state;
}

// Counterpart of CurrentPlayState, with Y fields holding rows and X fields columns. The value grid
// and the walked steps are moved out, so callers must not read them from pState afterwards. The
// button index grid is not part of the state; ShowClickOutcome and ShowExchange keep it in step.
void MainSceneProgram::MirrorPlayState(PlayState& pState) {
    gPuzzleCurrentValues = std::move(pState.values);
    gTransformStatus = pState.transformStatus;
    gTransformButtonY = pState.transformButton.row;
    gTransformButtonX = pState.transformButton.col;
    gTransformChooseButtonY1 = pState.firstChoice.row;
    gTransformChooseButtonX1 = pState.firstChoice.col;
    gTransformChooseButtonY2 = pState.secondChoice.row;
    gTransformChooseButtonX2 = pState.secondChoice.col;
    gIsSwitchAnimRunFlag = pState.clickLocked;
    gAlreadyWalkedSteps = pState.steps;
    gAlreadyWalkedXY = std::move(pState.walkedSteps);
}

// A limit of 0 means no limit: 5 steps read "step: 5", and with a limit of 12 "step: 5 / 12".
void MainSceneProgram::ShowAlreadyWalkedSteps() {
    std::string text = "step: " + std::to_string(gAlreadyWalkedSteps);
    if (gFinishLimitSteps != 0) text += " / " + std::to_string(gFinishLimitSteps);
    if (gWalkedStepsTextComp) gWalkedStepsTextComp->text = text;
}

void MainSceneProgram::ButtonRefreshDialog() {
    // No restart is offered while the finger or the step panel is showing, or while a transform
    // waits for its choices.
    if (gFingerGroupObj->ActiveSelf() || gLimitDescObj->ActiveSelf() || gTransformStatus != 0) return;
    gDialogProgram->Show(Lang("Restart", "重 整", "重 整"),
                         Lang("Do you want to restart this level ?", "是否要重新开始？", "是否要重新開始？"),
                         2, true, "refresh");
}

void MainSceneProgram::ButtonRefreshProcess() {
    gPuzzleCurrentValues = gPuzzleCurrentValuesOriginal;
    PlayEffect(gRefreshSound, "RefreshSound");
    Restart();
}

// The cell comes straight from the caller, so no index lookup is needed. Blank (-1) and movable
// buttons (0 and up) are ignored, and a position outside the grid makes at() throw.
void MainSceneProgram::ButtonFunction(int /*pIndex*/, int pRow, int pColumn) {
    if (!IsFunctionOrObstacle(gPuzzleCurrentValues.at(pRow).at(pColumn))) return;
    PlayState state = CurrentPlayState();
    const ClickOutcome outcome = Click(state, {pRow, pColumn});
    MirrorPlayState(state);
    ShowClickOutcome(outcome);
}

void MainSceneProgram::ShowClickOutcome(const ClickOutcome& pOutcome) {
    switch (pOutcome.result) {
    case ClickResult::Slid:
        // Relies on the order Slide describes, with the blank's neighbour first. Blank in column 0
        // and a click on column 2 give 1 to 0, then 2 to 1, so the indexes go from -1,a,b to
        // a,-1,b to a,b,-1. In the reverse order b would overwrite a.
        for (const CellMove& move : pOutcome.moves) {
            const int moving = gPuzzleCurrentButtonIndexs[move.from.row][move.from.col];
            gPuzzleCurrentButtonIndexs[move.to.row][move.to.col] = moving;
            gPuzzleCurrentButtonIndexs[move.from.row][move.from.col] = -1;
            if (moving >= 0) PlaceButton(moving, move.to);
        }
        PlayEffect(gButtonMoveAudio, "ButtonMoveSound");
        ShowAlreadyWalkedSteps();
        CheckGameResult();
        return;
    case ClickResult::Switched:
    case ClickResult::Exchanged:
        ShowExchange(pOutcome);
        return;
    case ClickResult::TransformStarted:
        // Both buttons stay away while the choices are made; ButtonTransformAfterEnd brings them
        // back if the board is still unsolved.
        gPromptButtonObj->SetActive(false);
        gRefreshButtonObj->SetActive(false);
        SetInstruction(gDescTextAboveAreaBackgroundObj, FirstChoiceText(gTransformStatus));
        TransformTutorialStep();
        return;
    case ClickResult::FirstChosen:
        ShowFirstChoice();
        return;
    case ClickResult::NoBlank:
        ShowInfo(Lang("No space, can not move the button !!", "没有【空格】，无法移动按钮到空格处 !!",
                      "沒有【空格】，無法移動按鈕到空格處 !!"));
        return;
    case ClickResult::FunctionCellBetween:
        ShowInfo(Lang("There must be no obstacles between [click button] and [space] !!",
                      "【点击按钮】与【空格】之间不能有【障碍物或功能钮】!!",
                      "【點擊按鈕】與【空格】之間不能有【障礙物或功能鈕】!!"));
        return;
    case ClickResult::NotInLine:
        ShowInfo(Lang("Please click in the same column or row with space !!",
                      "请与【空格】点击在同一列或同一行 !!", "請與【空格】點擊在同一列或同一行 !!"));
        return;
    case ClickResult::SwitchOutOfRange:
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        ShowInfo(Lang("The swap position is out of range, so the swap action is not allowed !!",
                      "交换位置已超出范围，不允许交换动作 !!", "交換位置已超出範圍，不允許交換動作 !!"));
        return;
    case ClickResult::ObstacleClicked:
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        ShowInfo(Lang("This is an obstacle that can not be moved !!", "这是【障碍物】不能够移动 !!",
                      "這是【障礙物】不能夠移動 !!"));
        return;
    case ClickResult::NotInSameRow:
        ShowInfo(Lang("[Select button] must be in the same row as [Swap button] !!",
                      "【选择按钮】须与【交换钮】在同一列 !!", "【選擇按鈕】須與【交換鈕】在同一列 !!"));
        return;
    case ClickResult::NotInSameColumn:
        ShowInfo(Lang("[Select button] must be in the same column as [Swap button] !!",
                      "【选择按钮】须与【交换钮】在同一栏 !!", "【選擇按鈕】須與【交換鈕】在同一欄 !!"));
        return;
    case ClickResult::SameAsFirst:
        ShowInfo(Lang("[Select button] cannot be the same as [First button] !!",
                      "【选择按钮】不能与【第一个按钮】相同 !!", "【選擇按鈕】不能與【第一個按鈕】相同 !!"));
        return;
    // Differs from the next case only by the refusal sound; the message is shared.
    case ClickResult::TransformWhileChoosing:
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        [[fallthrough]];
    case ClickResult::SwitchWhileChoosing:
        ShowInfo(Lang(kNoExchangePosition[0], kNoExchangePosition[1], kNoExchangePosition[2]));
        return;
    case ClickResult::Ignored:
        return;
    }
}

void MainSceneProgram::ShowExchange(const ClickOutcome& pOutcome) {
    const bool transform = pOutcome.result == ClickResult::Exchanged;
    if (transform) gCircleRotateGroupObj->SetActive(false);
    PlayEffect(gButtonSwitchLocAudio, "ButtonSwitchSound");
    // The cell values are exchanged already; the objects follow their button indexes.
    for (const CellMove& pair : pOutcome.moves) {
        // Both animations start before the indexes are exchanged, since each looks up its button
        // by its from cell. With the exchange done first, each would find the button that already
        // stands at its target, and nothing would appear to move.
        const Cell a = pair.from, b = pair.to;
        StartCoroutine(ButtonSwitchAnimation(0, a.row, a.col, b.row, b.col));
        StartCoroutine(ButtonSwitchAnimation(0, b.row, b.col, a.row, a.col));
        ExchangeCells(gPuzzleCurrentButtonIndexs, a, b);
    }
    // The animation takes 5 waits of 0.05, or 0.25 seconds. The transform is closed at 0.3, once
    // the buttons have arrived, and the result is checked at 0.4, after that closing.
    if (transform) Invoke("ButtonTransformAfterEnd", 0.3, [this] { ButtonTransformAfterEnd(); });
    ShowAlreadyWalkedSteps();
    Invoke("CheckGameResult", 0.4, [this] { CheckGameResult(); });
}

platform::Sequence MainSceneProgram::ButtonSwitchAnimation(int /*pType*/, int pFromRow, int pFromColumn,
                                                           int pToRow, int pToColumn) {
    // Looked up once at the start, so later changes to the index grid do not redirect a running
    // animation. A blank cell has no object to move.
    const int index = gPuzzleCurrentButtonIndexs[pFromRow][pFromColumn];
    if (index == -1) co_return;
    platform::SceneObject* button = gPuzzleButtonObjs[index];
    const Vec2 target{static_cast<float>(GetButtonLocation(0, pToColumn)),
                      static_cast<float>(GetButtonLocation(1, pToRow))};
    // Each pass covers 0.4 of the distance left, so the button slows down as it nears its target.
    // Over 100 units it reaches 40, 64, 78.4, 87.04 and about 92.2; the final placement closes the
    // remaining gap.
    for (int i = 0; i < 5; ++i) {
        button->SetAnchoredPosition(platform::Lerp(button->AnchoredPosition(), target, 0.4f));
        co_await platform::WaitForSeconds(0.05);
    }
    button->SetAnchoredPosition(target);
}

// Enters the transform directly through StartTransform instead of Click, then follows the same
// mirror-then-show order.
void MainSceneProgram::ButtonTransformProcess(int pRow, int pColumn) {
    PlayState state = CurrentPlayState();
    const ClickOutcome outcome = StartTransform(state, {pRow, pColumn});
    MirrorPlayState(state);
    ShowClickOutcome(outcome);
}

void MainSceneProgram::ShowFirstChoice() {
    gCircleRotateGroupObj->SetActive(true);
    gCircleRotateGroupObj->SetAsLastSibling();
    const int pitch = gButtonDist + gButtonSize;
    // The x position is the middle of the chosen column, and y falls as the row number grows. With
    // distance 10, size 100 and offset 200, row 1 and column 2 give x = 10 + 50 + 220 = 280 and y
    // = 10 + 200 - 110 = 100.
    const Vec2 at{static_cast<float>(gButtonDist + gButtonSize / 2 + gTransformChooseButtonX1 * pitch),
                  static_cast<float>(gButtonDist + gOffsetY - gTransformChooseButtonY1 * pitch)};
    for (const char* ring : {"Circle_Outter", "Circle_Inner"}) {
        if (platform::SceneObject* o = gCircleRotateGroupObj->FindChild(ring)) {
            o->SetSize({static_cast<float>(gButtonSize), static_cast<float>(gButtonSize)});
            o->SetAnchoredPosition(at);
        }
    }
    SetInstruction(gDescTextAboveAreaBackgroundObj, SecondChoiceText(gTransformStatus));
    TransformTutorialStep();
}

void MainSceneProgram::ButtonTransformAfterEnd() {
    const bool solved = IsBoardSolved();
    PlayState state = CurrentPlayState();
    EndTransform(state);
    MirrorPlayState(state);
    gCircleRotateGroupObj->SetActive(false);
    gDescTextAboveAreaBackgroundObj->SetActive(false);
    ShowParticle(gPromptParticleObj);
    // On a solved board both buttons remain hidden. During a replay of the solution the hint
    // button returns but the restart button does not.
    if (!solved) {
        gPromptButtonObj->SetActive(true);
        if (MainSceneLib::gPlayStatus == 1) gRefreshButtonObj->SetActive(true);
    }
    // -1 ends the transform tutorial: TransformTutorialStep does nothing while it stands, so
    // further transforms bring up no finger.
    MainSceneLib::gFingerShowIndex = -1;
    if (gFingerGroupObj->ActiveSelf()) gFingerGroupObj->SetActive(false);
}

} // namespace game
