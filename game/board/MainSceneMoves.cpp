// The click rule, the step record and the function cells (switch and transform buttons).
#include "game/board/MainSceneLib.h"
#include "game/board/MainSceneProgram.h"
#include "game/play/MainAlertDialogProgram.h"
#include "game/state/CommonLib.h"
#include "platform/engine/Engine.h"

namespace game {

using platform::Vec2;

namespace {
const char* kNoExchangePosition[] = {"This button can not be used as exchange position !!",
                                     "这按钮不能作为转换位置用 !!", "這按鈕不能作為轉換位置用 !!"};
} // namespace

void MainSceneProgram::ButtonClickProcess(int pIndex) {
    if (!gGameRunFlag || gLimitDescObj->ActiveSelf() || pIndex == -1 || gIsSwitchAnimRunFlag) return;
    const Cell clicked = FindFirst(gPuzzleCurrentButtonIndexs, pIndex);
    if (!clicked.IsSet()) return;
    if (pIndex == MainSceneLib::GetFingerImageClickIndex()) gFingerGroupObj->SetActive(false);

    if (IsFunctionOrObstacle(gPuzzleCurrentValues[clicked.row][clicked.col])) {
        ButtonFunction(pIndex, clicked.row, clicked.col);
        return;
    }
    if (gTransformStatus != 0) {
        if (gTransformChooseButtonX1 == -1 || gTransformChooseButtonY1 == -1)
            ButtonTransformAfterChoose1(clicked.row, clicked.col);
        else if (gTransformChooseButtonX2 == -1 || gTransformChooseButtonY2 == -1)
            ButtonTransformAfterChoose2(clicked.row, clicked.col);
        return;
    }

    SlideResult result = Slide(gPuzzleCurrentValues, clicked, [this](Cell from, Cell to) {
        const int moving = gPuzzleCurrentButtonIndexs[from.row][from.col];
        gPuzzleCurrentButtonIndexs[to.row][to.col] = moving;
        gPuzzleCurrentButtonIndexs[from.row][from.col] = -1;
        if (moving >= 0) PlaceButton(moving, to);
    });
    switch (result) {
    case SlideResult::NoBlank:
        ShowInfo(Lang("No space, can not move the button !!", "没有【空格】，无法移动按钮到空格处 !!",
                      "沒有【空格】，無法移動按鈕到空格處 !!"));
        return;
    case SlideResult::FunctionCellBetween:
        ShowInfo(Lang("There must be no obstacles between [click button] and [space] !!",
                      "【点击按钮】与【空格】之间不能有【障碍物或功能钮】!!",
                      "【點擊按鈕】與【空格】之間不能有【障礙物或功能鈕】!!"));
        return;
    case SlideResult::NotInLine:
        ShowInfo(Lang("Please click in the same column or row with space !!",
                      "请与【空格】点击在同一列或同一行 !!", "請與【空格】點擊在同一列或同一行 !!"));
        return;
    case SlideResult::Moved:
        break;
    }
    PlayEffect(gButtonMoveAudio, "ButtonMoveSound");
    gAlreadyWalkedSteps += 1;
    ShowAlreadyWalkedSteps();
    gAlreadyWalkedXY += WalkedStepEntry(clicked);
    CheckGameResult();
}

void MainSceneProgram::ShowAlreadyWalkedSteps() {
    std::string text = "step: " + std::to_string(gAlreadyWalkedSteps);
    if (gFinishLimitSteps != 0) text += " / " + std::to_string(gFinishLimitSteps);
    if (gWalkedStepsTextComp) gWalkedStepsTextComp->text = text;
}

void MainSceneProgram::ButtonRefreshDialog() {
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

void MainSceneProgram::ButtonFunction(int /*pIndex*/, int pRow, int pColumn) {
    const int value = gPuzzleCurrentValues[pRow][pColumn];
    if (value == kObstacleCell) {
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        ShowInfo(Lang("This is an obstacle that can not be moved !!", "这是【障碍物】不能够移动 !!",
                      "這是【障礙物】不能夠移動 !!"));
    } else if (value == kSwitchUpDown || value == kSwitchLeftRight || value == kSwitchAll) {
        if (gTransformStatus == 0)
            ButtonSwitchProcess(pRow, pColumn);
        else
            ShowInfo(Lang(kNoExchangePosition[0], kNoExchangePosition[1], kNoExchangePosition[2]));
    } else if (value == kTransformUpDown || value == kTransformLeftRight) {
        ButtonTransformProcess(pRow, pColumn);
    }
}

void MainSceneProgram::ButtonSwitchProcess(int pRow, int pColumn) {
    const bool freeSwap = pRow == -1 || pColumn == -1;
    const int kind = freeSwap ? kFreeSwap : gPuzzleCurrentValues[pRow][pColumn];
    const bool transform = kind == kTransformUpDown || kind == kTransformLeftRight || kind == kFreeSwap;
    const ExchangeRange range = transform ? ExchangeRange{} : SwitchExchangeRange(kind, {pRow, pColumn});
    if (!ExchangeRangeFits(range, gPuzzleXNum, gPuzzleYNum)) {
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        ShowInfo(Lang("The swap position is out of range, so the swap action is not allowed !!",
                      "交换位置已超出范围，不允许交换动作 !!", "交換位置已超出範圍，不允許交換動作 !!"));
        return;
    }
    PlayEffect(gButtonSwitchLocAudio, "ButtonSwitchSound");
    gIsSwitchAnimRunFlag = true;

    std::vector<std::pair<Cell, Cell>> pairs;
    if (transform)
        pairs.push_back({{gTransformChooseButtonY1, gTransformChooseButtonX1},
                         {gTransformChooseButtonY2, gTransformChooseButtonX2}});
    else
        pairs = SwitchPairs(kind, {pRow, pColumn});
    for (const auto& [a, b] : pairs) {
        StartCoroutine(ButtonSwitchAnimation(kind, a.row, a.col, b.row, b.col));
        StartCoroutine(ButtonSwitchAnimation(kind, b.row, b.col, a.row, a.col));
        ExchangeCells(gPuzzleCurrentValues, a, b);
        ExchangeCells(gPuzzleCurrentButtonIndexs, a, b);
    }
    if (transform) Invoke("ButtonTransformAfterEnd", 0.3, [this] { ButtonTransformAfterEnd(); });

    gAlreadyWalkedSteps += 1;
    ShowAlreadyWalkedSteps();
    gAlreadyWalkedXY += WalkedStepEntry({pRow, pColumn});
    if (transform) {
        gAlreadyWalkedXY += WalkedStepEntry({gTransformChooseButtonY1, gTransformChooseButtonX1});
        gAlreadyWalkedXY += WalkedStepEntry({gTransformChooseButtonY2, gTransformChooseButtonX2});
    }
    Invoke("CheckGameResult", 0.4, [this] { CheckGameResult(); });
}

platform::Sequence MainSceneProgram::ButtonSwitchAnimation(int /*pType*/, int pFromRow, int pFromColumn,
                                                           int pToRow, int pToColumn) {
    const int index = gPuzzleCurrentButtonIndexs[pFromRow][pFromColumn];
    if (index == -1) co_return;
    platform::SceneObject* button = gPuzzleButtonObjs[index];
    const Vec2 target{static_cast<float>(GetButtonLocation(0, pToColumn)),
                      static_cast<float>(GetButtonLocation(1, pToRow))};
    for (int i = 0; i < 5; ++i) {
        button->SetAnchoredPosition(platform::Lerp(button->AnchoredPosition(), target, 0.4f));
        co_await platform::WaitForSeconds(0.05);
    }
    button->SetAnchoredPosition(target);
}

namespace {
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
void SetInstruction(platform::SceneObject* desc, const char* text) {
    desc->SetActive(false);
    desc->SetActive(true);
    if (auto* t = desc->Get<platform::Text>())
        t->text = text;
    else if (auto* child = desc->Find("Text"); child && child->Get<platform::Text>())
        child->Get<platform::Text>()->text = text;
}
} // namespace

void MainSceneProgram::ButtonTransformProcess(int pRow, int pColumn) {
    if (gTransformStatus != 0) {
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        ShowInfo(Lang(kNoExchangePosition[0], kNoExchangePosition[1], kNoExchangePosition[2]));
        return;
    }
    gTransformStatus = pRow == -1 ? kFreeSwap : gPuzzleCurrentValues[pRow][pColumn];
    gTransformButtonX = pColumn;
    gTransformButtonY = pRow;
    gTransformChooseButtonX1 = gTransformChooseButtonY1 = gTransformChooseButtonX2 =
        gTransformChooseButtonY2 = -1;
    gPromptButtonObj->SetActive(false);
    gRefreshButtonObj->SetActive(false);
    SetInstruction(gDescTextAboveAreaBackgroundObj, FirstChoiceText(gTransformStatus));
    TransformTutorialStep();
}

bool MainSceneProgram::ButtonTransformCheckChoose(int pRow, int pColumn) {
    switch (CheckTransformChoice(gTransformStatus, {gTransformButtonY, gTransformButtonX},
                                 {gTransformChooseButtonY1, gTransformChooseButtonX1}, {pRow, pColumn})) {
    case TransformChoice::NotInSameRow:
        ShowInfo(Lang("[Select button] must be in the same row as [Swap button] !!",
                      "【选择按钮】须与【交换钮】在同一列 !!", "【選擇按鈕】須與【交換鈕】在同一列 !!"));
        return false;
    case TransformChoice::NotInSameColumn:
        ShowInfo(Lang("[Select button] must be in the same column as [Swap button] !!",
                      "【选择按钮】须与【交换钮】在同一栏 !!", "【選擇按鈕】須與【交換鈕】在同一欄 !!"));
        return false;
    case TransformChoice::SameAsFirst:
        ShowInfo(Lang("[Select button] cannot be the same as [First button] !!",
                      "【选择按钮】不能与【第一个按钮】相同 !!", "【選擇按鈕】不能與【第一個按鈕】相同 !!"));
        return false;
    case TransformChoice::Accepted:
        break;
    }
    return true;
}

void MainSceneProgram::ButtonTransformAfterChoose1(int pRow, int pColumn) {
    if (!ButtonTransformCheckChoose(pRow, pColumn)) return;
    gTransformChooseButtonX1 = pColumn;
    gTransformChooseButtonY1 = pRow;
    gCircleRotateGroupObj->SetActive(true);
    gCircleRotateGroupObj->SetAsLastSibling();
    const int pitch = gButtonDist + gButtonSize;
    const Vec2 at{static_cast<float>(gButtonDist + gButtonSize / 2 + pColumn * pitch),
                  static_cast<float>(gButtonDist + gOffsetY - pRow * pitch)};
    for (const char* ring : {"Circle_Outter", "Circle_Inner"}) {
        if (platform::SceneObject* o = gCircleRotateGroupObj->FindChild(ring)) {
            o->SetSize({static_cast<float>(gButtonSize), static_cast<float>(gButtonSize)});
            o->SetAnchoredPosition(at);
        }
    }
    SetInstruction(gDescTextAboveAreaBackgroundObj, SecondChoiceText(gTransformStatus));
    TransformTutorialStep();
}

void MainSceneProgram::ButtonTransformAfterChoose2(int pRow, int pColumn) {
    if (!ButtonTransformCheckChoose(pRow, pColumn)) return;
    gCircleRotateGroupObj->SetActive(false);
    gTransformChooseButtonX2 = pColumn;
    gTransformChooseButtonY2 = pRow;
    ButtonSwitchProcess(gTransformButtonY, gTransformButtonX);
}

void MainSceneProgram::ButtonTransformAfterEnd() {
    const bool solved = IsBoardSolved();
    gTransformStatus = 0;
    gCircleRotateGroupObj->SetActive(false);
    gDescTextAboveAreaBackgroundObj->SetActive(false);
    ShowParticle(gPromptParticleObj);
    if (!solved) {
        gPromptButtonObj->SetActive(true);
        if (MainSceneLib::gPlayStatus == 1) gRefreshButtonObj->SetActive(true);
    }
    MainSceneLib::gFingerShowIndex = -1;
    if (gFingerGroupObj->ActiveSelf()) gFingerGroupObj->SetActive(false);
}

} // namespace game
