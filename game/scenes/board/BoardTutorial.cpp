/*
 * Runs the tutorial that stands over the board: a pointing finger with a text box, and a panel
 * about the step counter. ShowGameRuleDesc picks one of them from the level id and the play count;
 * ShowFingerDesc then turns the level, and on the first transform level the finger index kept in
 * the session, into a cell, a text and a box height. The panel leaves through
 * ProcessAfterLimitDesc, whose delayed call also marks it as leaving. FindObjects has to run
 * first, since the later steps use its pointers, and InitialData before a level's tutorial is
 * chosen.
 */
#include "game/scenes/board/BoardTutorial.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

using platform::SceneObject;
using platform::Vec2;

namespace {

// What the finger says at one stop and how high its text box is (English, Chinese).
struct FingerStop {
    Cell cell;
    std::optional<TextId> text; // none: the box stays empty
    int englishHeight;
    int chineseHeight;
};

// Box height for a level that has no stop of its own in ShowFingerDesc.
constexpr int kOtherFingerTextHeight = 80;
constexpr float kFingerTextMargin = 30;

// A missing object, child or Text component is passed over quietly, so a layout may leave the text
// out.
void SetChildText(SceneObject* pObject, const char* pChild, const std::string& pText) {
    if (!pObject) return;
    if (SceneObject* child = pObject->FindChild(pChild))
        if (auto* text = child->Get<platform::Text>()) text->text = pText;
}

} // namespace

void BoardTutorial::FindObjects() {
    platform::Engine& engine = board.GetEngine();
    gFingerGroupObj = &engine.Require("FingerGroup");
    gFingerArrowObj = &engine.Require("FingerArrow");
    gFingerDescTextObj = &engine.Require("FingerDescText");
    gLimitDescObj = &engine.Require("LimitDescButton");
}

// Level ids start at 0, so the number of levels before a type is also the id of its first level:
// with 40 levels before it, the type starts at id 40.
void BoardTutorial::InitialData() {
    gStartLevelIdForLevelType1 = Session(board.GetEngine()).settings.GetLevelTypePreviousTotalNum(1);
    gStartLevelIdForLevelType2 = Session(board.GetEngine()).settings.GetLevelTypePreviousTotalNum(2);
    gStartLevelIdForLevelType3 = Session(board.GetEngine()).settings.GetLevelTypePreviousTotalNum(3);
}

void BoardTutorial::HideAll() {
    gFingerGroupObj->SetActive(false);
    gLimitDescObj->SetActive(false);
}

bool BoardTutorial::FingerShown() const {
    return gFingerGroupObj->ActiveSelf();
}

void BoardTutorial::HideFinger() {
    if (gFingerGroupObj) gFingerGroupObj->SetActive(false);
}

bool BoardTutorial::LimitDescShown() const {
    return gLimitDescObj->ActiveSelf();
}

// The pending delayed call is the only record that the panel is leaving, so this name must match
// the one ProcessAfterLimitDesc passes to Invoke.
bool BoardTutorial::LimitDescLeaving() const {
    return board.IsInvoking("HideLimitDesc");
}

// The count reads 1, not 0, during the first play.
bool BoardTutorial::IsFirstShowOfGameRule() const {
    return board.records.gLevelPlayTimes == 1 || gIsAlwaysShowGameRuleFlag;
}

// Ids 0 to 2 are tested before the type starts, so each of them gets its own tutorial whatever the
// type totals are. Finger and panel exclude each other here; on level 1 the finger follows once
// the panel is dismissed.
void BoardTutorial::ShowGameRuleDesc() {
    const int id = Session(board.GetEngine()).current.gLevelId;
    const bool firstShow = IsFirstShowOfGameRule();
    const bool fingerLevel = id == gStartLevelIdForLevelType1 || id == gStartLevelIdForLevelType2 ||
                             id == gStartLevelIdForLevelType2 + 1 || id == gStartLevelIdForLevelType2 + 2 ||
                             id == gStartLevelIdForLevelType3;
    if (firstShow && id == 0) {
        gLimitDescObj->SetActive(false);
        ShowFingerDesc(true, true);
    } else if (firstShow && id == 1) {
        gFingerGroupObj->SetActive(false);
        ShowLimitDesc();
    } else if (firstShow && id == 2) {
        gFingerGroupObj->SetActive(false);
        ShowNonLimitDesc();
    } else if (firstShow && fingerLevel) {
        gLimitDescObj->SetActive(false);
        ShowFingerDesc(false, true);
    } else {
        gFingerGroupObj->SetActive(false);
        gLimitDescObj->SetActive(false);
        return;
    }
    // A tutorial level is played as taught: no hint and no restart until a transform gives them back.
    board.gPromptButtonObj->SetActive(false);
    board.gRefreshButtonObj->SetActive(false);
}

void BoardTutorial::ShowFingerDesc(bool pShowArrow, bool pShowTextBackground) {
    gFingerGroupObj->SetActive(true);
    // The arrow is only switched off here; passing true leaves it as it was, and does not bring
    // back one hidden by an earlier call.
    if (!pShowArrow && gFingerArrowObj) gFingerArrowObj->SetActive(false);
    SceneObject* background = gFingerGroupObj->Find("FingerDescTextBg");
    // Zero alpha makes the background invisible while the object stays active, so it can still be
    // sized and placed below.
    if (!pShowTextBackground && background)
        if (auto* image = background->Get<platform::Image>()) image->color = {1, 1, 1, 0};

    const int id = Session(board.GetEngine()).current.gLevelId;
    const bool firstShow = IsFirstShowOfGameRule();
    const int showIndex = Session(board.GetEngine()).mainScene.gFingerShowIndex;
    static const FingerStop kLevel0{{0, 2}, TextId::FingerMoveOneButton, 240, 160};
    static const FingerStop kLevel1{{0, 3}, TextId::FingerMoveManyButtons, 240, 160};
    static const FingerStop kFirstObstacle{{0, 1}, TextId::FingerObstacle, 240, 160};
    static const FingerStop kFirstSwap{{0, 1}, TextId::FingerSwapBothSides, 320, 160};
    static const FingerStop kSecondSwap{{0, 1}, TextId::FingerSwapWithSpace, 240, 240};
    static const FingerStop kThirdSwap{{1, 1}, TextId::FingerSwapAround, 240, 240};
    static const FingerStop kTransformButton{{0, 1}, TextId::FingerTransformInRow, 320, 320};
    // The two choice stops have no text and height 0: the finger alone points, and the box is
    // switched off further down.
    static const FingerStop kTransformFirstChoice{{0, 0}, std::nullopt, 0, 0};
    static const FingerStop kTransformSecondChoice{{0, 3}, std::nullopt, 0, 0};

    const FingerStop* stop = nullptr;
    int height = kOtherFingerTextHeight;
    if (id == 0)
        stop = &kLevel0;
    else if (id == 1)
        stop = &kLevel1;
    else if (id == gStartLevelIdForLevelType1 && firstShow)
        stop = &kFirstObstacle;
    else if (id == gStartLevelIdForLevelType2)
        stop = &kFirstSwap;
    else if (id == gStartLevelIdForLevelType2 + 1)
        stop = &kSecondSwap;
    else if (id == gStartLevelIdForLevelType2 + 2)
        stop = &kThirdSwap;
    else if (id == gStartLevelIdForLevelType3 && firstShow) {
        // TransformStep moves this index on. At 1 the finger points at the button to transform, at
        // 2 and 3 at the choices; at any other value no stop is chosen and the box gets height 0.
        if (showIndex == 1)
            stop = &kTransformButton;
        else if (showIndex == 2)
            stop = &kTransformFirstChoice;
        else if (showIndex == 3)
            stop = &kTransformSecondChoice;
        else
            height = 0;
    }

    // Last among its siblings, so that the finger is drawn over them.
    gFingerGroupObj->SetAsLastSibling();
    if (stop) {
        gFingerGroupObj->SetAnchoredPosition(FingerPosition(stop->cell));
        if (auto* text = gFingerDescTextObj->Get<platform::Text>())
            text->text = stop->text ? Text(Session(board.GetEngine()), *stop->text) : "";
        // The same message needs a different height in each language: the first swap text takes
        // 320 in English and 160 in Chinese.
        height = Session(board.GetEngine()).preferences.gIsChineseLanguage == 0 ? stop->englishHeight
                                                                                : stop->chineseHeight;
    }
    if (background) {
        background->SetSize({background->Rect().sizeDelta.x, static_cast<float>(height)});
        // A box of no height shows nothing (drawn, it would leave a thin line under the board).
        if (auto* image = background->Get<platform::Image>()) image->enabled = height > 0;
        // Placing comes last because it reads the group's position and the box's new height, both
        // set above.
        PlaceFingerTextBelowBoard(*background);
    }
}

// The x is moved right by the button size divided by 2.25, cut to a whole number. With a gap of 10
// and a size of 90, column 2 starts at 10 + 2 * 100 = 210 and the finger stands at 250.
Vec2 BoardTutorial::FingerPosition(Cell pCell) const {
    return {static_cast<float>(board.view.GetButtonLocation(0, pCell.col) +
                               static_cast<int>(board.view.gButtonSize / 2.25)),
            static_cast<float>(board.view.GetButtonLocation(1, pCell.row))};
}

// The finger is returned only if it is visible, stands for this very button and covers the
// button's centre; otherwise the touch goes to the button. An index outside the button list makes
// at() throw.
SceneObject* BoardTutorial::TouchTargetOfButton(int pIndex) const {
    SceneObject* button = board.view.gPuzzleButtonObjs.at(pIndex);
    if (gFingerGroupObj && gFingerGroupObj->ActiveInHierarchy() &&
        pIndex == Session(board.GetEngine())
                      .mainScene.GetFingerImageClickIndex(Session(board.GetEngine()).current,
                                                          Session(board.GetEngine()).settings))
        if (SceneObject* finger = gFingerGroupObj->FindChild("FingerImage"))
            if (const platform::Rect r = button->CanvasRect();
                finger->CanvasRect().Contains({r.x + r.w / 2, r.y + r.h / 2}))
                return finger;
    return button;
}

// The hint and restart buttons are away during a tutorial, so the text box takes their place under the
// board, centred on the screen whichever cell the finger points at.
void BoardTutorial::PlaceFingerTextBelowBoard(SceneObject& pBackground) const {
    // A layout with room beside the board gives the text box a place of its own there.
    if (const SceneObject* place = board.GetEngine().Find("FingerTextPlace"); place && place->ActiveSelf()) {
        const platform::Rect r = place->CanvasRect();
        // The place is known in canvas coordinates, so its centre is converted to the box's own
        // anchored coordinates first.
        pBackground.SetAnchoredPosition(pBackground.AnchoredPositionAt({r.x + r.w / 2, r.y + r.h / 2}));
        return;
    }
    const Vec2 group = gFingerGroupObj->AnchoredPosition();
    const float canvasWidth = board.GetEngine().Require("Canvas").LayoutSize().x;
    const int pitch = board.view.gButtonDist + board.view.gButtonSize;
    // Half the board's height below the middle: 4 rows with a pitch of 100 give -200.
    const float boardBottom = static_cast<float>(-(board.gPuzzleYNum * pitch) / 2);
    float handBottom = group.y;
    // The hand's lower edge is its anchor less the part of its height below the pivot. On a bottom
    // row the hand can reach below the board, and the box must clear whichever is lower.
    if (SceneObject* hand = gFingerGroupObj->FindChild("FingerImage"))
        handBottom += hand->AnchoredPosition().y - hand->LayoutSize().y * hand->Rect().pivot.y;
    const float top = std::min(boardBottom, handBottom) - kFingerTextMargin;
    const float height = pBackground.LayoutSize().y;
    // The box is a child of the finger group, so the group's position is taken off again. On a
    // canvas 750 wide with the group at x 250, the box gets 375 - 250 = 125. In y, half the height
    // leads from the top edge to the centre: top -230 and height 240 give -350, less group.y.
    pBackground.SetAnchoredPosition({canvasWidth / 2 - group.x, top - height / 2 - group.y});
}

void BoardTutorial::ShowLimitDesc() {
    ShowLimitDescText(Text(Session(board.GetEngine()), TextId::CurrentLimitCompletedWithinLimit));
}

void BoardTutorial::ShowNonLimitDesc() {
    ShowLimitDescText(Text(Session(board.GetEngine()), TextId::CurrentStepsCompletedWithoutLimit));
}

// Undoes what a dismissal leaves behind: the animation flag goes back to false and the panel's
// finger, switched off on the way out, is shown again.
void BoardTutorial::ShowLimitDescText(const std::string& pText) {
    gLimitDescObj->SetActive(true);
    gLimitDescObj->SetAsLastSibling();
    if (auto* animator = gLimitDescObj->Get<platform::Animator>()) animator->SetBool("pAnimReverse", false);
    if (SceneObject* finger = gLimitDescObj->FindChild("FingerImage")) finger->SetActive(true);
    SetChildText(gLimitDescObj, "Text", pText);
}

void BoardTutorial::HideLimitDesc() {
    gLimitDescObj->SetActive(false);
}

void BoardTutorial::ProcessAfterLimitDesc() {
    SceneObject* finger = gLimitDescObj->FindChild("FingerImage");
    // Already on its way out: a second touch or back key must not restart the hiding.
    if (!gLimitDescObj->ActiveSelf() || board.IsInvoking("HideLimitDesc")) return;
    // The panel stays active while the reversed animation plays; the delayed call below switches
    // it off after one second. Its finger goes at once, so it is not there to be clicked
    // meanwhile.
    if (auto* animator = gLimitDescObj->Get<platform::Animator>()) animator->SetBool("pAnimReverse", true);
    if (finger) finger->SetActive(false);
    board.Invoke("HideLimitDesc", 1.0, [this] { HideLimitDesc(); });
    // Level 1 teaches two things in turn: once the panel is dismissed, the finger appears without
    // waiting for the panel to finish leaving.
    if (Session(board.GetEngine()).current.gLevelId == 1) ShowFingerDesc(true, true);
}

// Moves the finger to its next stop, in play mode on the first transform level. An index of -1
// switches the walk off and is left alone; from 0, three calls lead through stops 1, 2 and 3, and
// a fourth removes the text box.
void BoardTutorial::TransformStep() {
    if (Session(board.GetEngine()).mainScene.gPlayStatus != 1 ||
        Session(board.GetEngine()).current.gLevelId != gStartLevelIdForLevelType3 ||
        Session(board.GetEngine()).mainScene.gFingerShowIndex == -1 || !IsFirstShowOfGameRule())
        return;
    Session(board.GetEngine()).mainScene.gFingerShowIndex += 1;
    ShowFingerDesc(false, true);
}

} // namespace game
