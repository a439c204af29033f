// The click rule, the step record and the function cells (switch and transform buttons).
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

namespace game {

using platform::Vec2;

namespace {
// Any status other than the free swap and the left-right transform gets the same-column text, so
// this is to be called only while a transform is under way.
const char* FirstChoiceText(GameSession& session, int status) {
    if (status == kFreeSwap) return Text(session, TextId::ChooseFirstButtonPressEsc);
    if (status == kTransformLeftRight) return Text(session, TextId::ChooseFirstButtonSameRow);
    return Text(session, TextId::ChooseFirstButtonSameColumn);
}
// Chooses by the same rule as FirstChoiceText, so the two prompts of one transform always name the
// same direction.
const char* SecondChoiceText(GameSession& session, int status) {
    if (status == kFreeSwap) return Text(session, TextId::ChooseSecondButtonPressEsc);
    if (status == kTransformLeftRight) return Text(session, TextId::ChooseSecondButtonSameRow);
    return Text(session, TextId::ChooseSecondButtonSameColumn);
}
void SetInstruction(platform::SceneObject* desc, const char* text) {
    // Turning the node off first gives it a fresh activation even when it is already visible, as
    // it is when the second prompt replaces the first.
    desc->SetActive(false);
    desc->SetActive(true);
    // The node's own text wins over a child called Text. If neither exists, the node is shown with
    // its content unchanged.
    if (auto* t = desc->Get<platform::Text>())
        t->text = text;
    else if (auto* child = desc->Find("Text"); child && child->Get<platform::Text>())
        child->Get<platform::Text>()->text = text;
}
} // namespace

// Takes a button's index, not a cell, because buttons move between cells. An index of -1 marks a
// cell without a button and must be refused here, or the search below would match the first such
// cell.
void MainSceneProgram::ButtonClickProcess(int pIndex) {
    if (!gGameRunFlag || tutorial.LimitDescShown() || pIndex == -1 || playState.gIsSwitchAnimRunFlag) return;
    const Cell clicked = FindFirst(gPuzzleCurrentButtonIndexs, pIndex);
    if (!clicked.IsSet()) return;
    // Pressing the button the tutorial finger points at dismisses the finger, whatever the click
    // then leads to.
    if (pIndex ==
        Session(GetEngine())
            .mainScene.GetFingerImageClickIndex(Session(GetEngine()).current, Session(GetEngine()).settings))
        tutorial.HideFinger();
    // Click applies the rule to playState and returns what happened; the objects on screen follow
    // only in ShowClickOutcome.
    const ClickOutcome outcome = Click(playState, clicked);
    ShowClickOutcome(outcome);
}

// A limit of 0 means there is none. After 12 steps with a limit of 30 the text gets both numbers,
// without a limit only the 12.
void MainSceneProgram::ShowAlreadyWalkedSteps() {
    const std::string steps = std::to_string(playState.gAlreadyWalkedSteps);
    if (gWalkedStepsTextComp)
        gWalkedStepsTextComp->text = gFinishLimitSteps != 0
                                         ? TextFormat(Session(GetEngine()), TextId::WalkedStepsOfLimit,
                                                      {steps, std::to_string(gFinishLimitSteps)})
                                         : TextFormat(Session(GetEngine()), TextId::WalkedSteps, {steps});
}

// No restart is offered while a tutorial hint is up or a transform waits for its choices. The
// board stays as it is until the player confirms.
void MainSceneProgram::ButtonRefreshDialog() {
    if (tutorial.FingerShown() || tutorial.LimitDescShown() || playState.gTransformStatus != 0) return;
    gDialogProgram->Show(DialogDescription::Question(Text(Session(GetEngine()), TextId::Restart),
                                                     Text(Session(GetEngine()), TextId::WantRestartLevel),
                                                     [this] { ButtonRefreshProcess(); }));
}

// The opening values are copied back before Restart runs. The original stays untouched, so it can
// serve the next restart as well.
void MainSceneProgram::ButtonRefreshProcess() {
    playState.gPuzzleCurrentValues = gPuzzleCurrentValuesOriginal;
    PlayEffect(gRefreshSound, "RefreshSound");
    Restart();
}

// Function cells are clicked by position, without a button index. A plain cell is ignored, and a
// position outside the board makes at() throw.
void MainSceneProgram::ButtonFunction(int /*pIndex*/, int pRow, int pColumn) {
    if (!IsFunctionOrObstacle(playState.gPuzzleCurrentValues.at(pRow).at(pColumn))) return;
    const ClickOutcome outcome = Click(playState, {pRow, pColumn});
    ShowClickOutcome(outcome);
}

void MainSceneProgram::ShowClickOutcome(const ClickOutcome& pOutcome) {
    switch (pOutcome.result) {
    case ClickResult::Slid:
        // The order of the moves matters, since each target must be free already. With indexes 4,
        // 5, -1 the move from 1 to 2 comes first, giving 4, -1, 5, and then 0 to 1 gives -1, 4, 5.
        // The other way round, 4 would overwrite 5.
        for (const CellMove& move : pOutcome.moves) {
            const int moving = gPuzzleCurrentButtonIndexs[move.from.row][move.from.col];
            gPuzzleCurrentButtonIndexs[move.to.row][move.to.col] = moving;
            gPuzzleCurrentButtonIndexs[move.from.row][move.from.col] = -1;
            if (moving >= 0) view.PlaceButton(moving, move.to);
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
        // Hint and restart are hidden until the transform is over; ButtonTransformAfterEnd brings
        // them back.
        gPromptButtonObj->SetActive(false);
        gRefreshButtonObj->SetActive(false);
        SetInstruction(gDescTextAboveAreaBackgroundObj,
                       FirstChoiceText(Session(GetEngine()), playState.gTransformStatus));
        tutorial.TransformStep();
        return;
    case ClickResult::FirstChosen:
        ShowFirstChoice();
        return;
    // This and the refusals that follow only explain why the click was not carried out, some with
    // a sound; the step text is not refreshed and no result check runs.
    case ClickResult::NoBlank:
        ShowInfo(Text(Session(GetEngine()), TextId::NoSpaceNotMoveButton));
        return;
    case ClickResult::FunctionCellBetween:
        ShowInfo(Text(Session(GetEngine()), TextId::ThereMustNoObstaclesBetween));
        return;
    case ClickResult::NotInLine:
        ShowInfo(Text(Session(GetEngine()), TextId::PleaseClickSameColumnOr));
        return;
    case ClickResult::SwitchOutOfRange:
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        ShowInfo(Text(Session(GetEngine()), TextId::SwapPositionOutRangeSwap));
        return;
    case ClickResult::ObstacleClicked:
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        ShowInfo(Text(Session(GetEngine()), TextId::ObstacleNotMoved));
        return;
    case ClickResult::NotInSameRow:
        ShowInfo(Text(Session(GetEngine()), TextId::SelectButtonMustSameRow));
        return;
    case ClickResult::NotInSameColumn:
        ShowInfo(Text(Session(GetEngine()), TextId::SelectButtonMustSameColumn));
        return;
    case ClickResult::SameAsFirst:
        ShowInfo(Text(Session(GetEngine()), TextId::SelectButtonCannotSameAs));
        return;
    // Adds the refusal sound, then deliberately runs on into the next case for the shared message.
    case ClickResult::TransformWhileChoosing:
        PlayEffect(gButtonNonMoveAudio, "ButtonNonMoveSound");
        [[fallthrough]];
    case ClickResult::SwitchWhileChoosing:
        ShowInfo(Text(Session(GetEngine()), TextId::NotExchangePosition));
        return;
    case ClickResult::Ignored:
        return;
    }
}

// Serves switch cells and transforms alike. Only a transform has rings to hide and a state to end
// afterwards.
void MainSceneProgram::ShowExchange(const ClickOutcome& pOutcome) {
    const bool transform = pOutcome.result == ClickResult::Exchanged;
    if (transform) gCircleRotateGroupObj->SetActive(false);
    PlayEffect(gButtonSwitchLocAudio, "ButtonSwitchSound");
    // The cell values are exchanged already; the objects follow their button indexes.
    for (const CellMove& pair : pOutcome.moves) {
        const Cell a = pair.from, b = pair.to;
        // Both animations must read the index at their starting cell before ExchangeCells runs.
        // Afterwards each would find the button that belongs at its target already and move
        // nothing.
        StartCoroutine(ButtonSwitchAnimation(0, a.row, a.col, b.row, b.col));
        StartCoroutine(ButtonSwitchAnimation(0, b.row, b.col, a.row, a.col));
        ExchangeCells(gPuzzleCurrentButtonIndexs, a, b);
    }
    // The animation takes 5 steps of 0.05, or 0.25 seconds. The transform ends at 0.3 and the
    // result is checked at 0.4, so each step finds the one before it finished.
    if (transform) Invoke("ButtonTransformAfterEnd", 0.3, [this] { ButtonTransformAfterEnd(); });
    ShowAlreadyWalkedSteps();
    Invoke("CheckGameResult", 0.4, [this] { CheckGameResult(); });
}

platform::Sequence MainSceneProgram::ButtonSwitchAnimation(int /*pType*/, int pFromRow, int pFromColumn,
                                                           int pToRow, int pToColumn) {
    // The index is read once at the start, so later changes to the table do not redirect the
    // movement. A cell without a button has nothing to animate.
    const int index = gPuzzleCurrentButtonIndexs[pFromRow][pFromColumn];
    if (index == -1) co_return;
    platform::SceneObject* button = view.gPuzzleButtonObjs[index];
    const Vec2 target{static_cast<float>(view.GetButtonLocation(0, pToColumn)),
                      static_cast<float>(view.GetButtonLocation(1, pToRow))};
    // Each step covers 0.4 of the remaining way, so after five steps about 0.078 is left, roughly
    // 16 of a distance of 200. The final assignment closes that gap.
    for (int i = 0; i < 5; ++i) {
        button->SetAnchoredPosition(platform::Lerp(button->AnchoredPosition(), target, 0.4f));
        co_await platform::WaitForSeconds(0.05);
    }
    button->SetAnchoredPosition(target);
}

// Starts a transform without a click on the board. StartKeptFreeSwap passes -1, -1 because no cell
// triggered its swap.
void MainSceneProgram::ButtonTransformProcess(int pRow, int pColumn) {
    const ClickOutcome outcome = StartTransform(playState, {pRow, pColumn});
    ShowClickOutcome(outcome);
}

void MainSceneProgram::ShowFirstChoice() {
    gCircleRotateGroupObj->SetActive(true);
    gCircleRotateGroupObj->SetAsLastSibling();
    // One cell's step is button plus gap. With a size of 200 and a gap of 10 it is 210, so column
    // 2 has its centre at 10 + 100 + 420 = 530. Rows are subtracted because y grows upwards.
    const int pitch = view.gButtonDist + view.gButtonSize;
    const Vec2 at{
        static_cast<float>(view.gButtonDist + view.gButtonSize / 2 + playState.firstChoice.col * pitch),
        static_cast<float>(view.gButtonDist + view.gOffsetY - playState.firstChoice.row * pitch)};
    for (const char* ring : {"Circle_Outter", "Circle_Inner"}) {
        if (platform::SceneObject* o = gCircleRotateGroupObj->FindChild(ring)) {
            o->SetSize({static_cast<float>(view.gButtonSize), static_cast<float>(view.gButtonSize)});
            o->SetAnchoredPosition(at);
        }
    }
    SetInstruction(gDescTextAboveAreaBackgroundObj,
                   SecondChoiceText(Session(GetEngine()), playState.gTransformStatus));
    tutorial.TransformStep();
}

// Runs after a finished exchange and also from CancelTransform, which has to test the status and
// first choice beforehand because the transform state is ended here.
void MainSceneProgram::ButtonTransformAfterEnd() {
    const bool solved = IsBoardSolved();
    EndTransform(playState);
    gCircleRotateGroupObj->SetActive(false);
    gDescTextAboveAreaBackgroundObj->SetActive(false);
    ShowParticle(gPromptParticleObj);
    // On a solved board both buttons stay hidden. Otherwise the hint button returns, and the
    // restart button only when gPlayStatus is 1.
    if (!solved) {
        gPromptButtonObj->SetActive(true);
        if (Session(GetEngine()).mainScene.gPlayStatus == 1) gRefreshButtonObj->SetActive(true);
    }
    Session(GetEngine()).mainScene.gFingerShowIndex = -1;
    if (tutorial.FingerShown()) tutorial.HideFinger();
}

} // namespace game
