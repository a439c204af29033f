// The tutorial on the board: the pointing finger with its text, and the panel that explains the step
// counter on the first levels.
#include "game/board/MainSceneLib.h"
#include "game/board/MainSceneProgram.h"
#include "game/state/CommonLib.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

using platform::SceneObject;
using platform::Vec2;

namespace {

// What the finger says at one stop and how high its text box is (English, Chinese).
struct FingerStop {
    // Row and column of the cell the finger points at, both counted from 0.
    Cell cell;
    const char* english;
    const char* simplified;
    const char* traditional;
    // The height is chosen by language in ShowFingerDesc, and both Chinese scripts share
    // chineseHeight. Change it together with the number of text lines.
    int englishHeight;
    int chineseHeight;
};

// Used when the level has no stop of its own; the finger then keeps its earlier text and position.
constexpr int kOtherFingerTextHeight = 80;
// Gap between the text box and whatever reaches lower, the board or the hand.
constexpr float kFingerTextMargin = 30;

// A missing object, child or text component is passed over silently.
void SetChildText(SceneObject* pObject, const char* pChild, const std::string& pText) {
    if (!pObject) return;
    if (SceneObject* child = pObject->FindChild(pChild))
        if (auto* text = child->Get<platform::Text>()) text->text = pText;
}

} // namespace

bool MainSceneProgram::IsFirstShowOfGameRule() const {
    return gLevelPlayTimes == 1 || gIsAlwaysShowGameRuleFlag;
}

// Shows either the finger or the step panel and switches the other off. Level 1 gets both in turn:
// the panel here, then the finger from ProcessAfterLimitDesc.
void MainSceneProgram::ShowGameRuleDesc() {
    const int id = CommonLib::gLevelId;
    const bool firstShow = IsFirstShowOfGameRule();
    // Keep this list in step with the level chain in ShowFingerDesc. A level added only here would
    // show the finger with whatever text and position it had before.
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
        // Levels without a tutorial return before the hint and restart buttons are hidden.
        gFingerGroupObj->SetActive(false);
        gLimitDescObj->SetActive(false);
        return;
    }
    // A tutorial level is played as taught: no hint and no restart until a transform gives them back.
    gPromptButtonObj->SetActive(false);
    gRefreshButtonObj->SetActive(false);
}

// The two flags can only take things away: false hides the arrow or makes the box transparent,
// while true leaves them as they are and does not restore them.
void MainSceneProgram::ShowFingerDesc(bool pShowArrow, bool pShowTextBackground) {
    gFingerGroupObj->SetActive(true);
    if (!pShowArrow && gFingerArrowObj) gFingerArrowObj->SetActive(false);
    SceneObject* background = gFingerGroupObj->Find("FingerDescTextBg");
    if (!pShowTextBackground && background)
        if (auto* image = background->Get<platform::Image>()) image->color = {1, 1, 1, 0};

    const int id = CommonLib::gLevelId;
    const bool firstShow = IsFirstShowOfGameRule();
    const int showIndex = MainSceneLib::gFingerShowIndex;
    static const FingerStop kLevel0{{0, 2},
                                    "Click the button\nto move it\nto a space",
                                    "点击按钮\n让按钮移到空白处",
                                    "點擊按鈕\n讓按鈕移到空白處",
                                    240,
                                    160};
    static const FingerStop kLevel1{{0, 3},
                                    "Click here to move\nmultiple buttons\nat once",
                                    "点击这里\n一次移动多个按钮",
                                    "點擊這裡\n一次移動多個按鈕",
                                    240,
                                    160};
    static const FingerStop kFirstObstacle{{0, 1},
                                           "This is an obstacle\nClick here to see\nwhat happens",
                                           "这是障碍物\n点击这里看看",
                                           "這是障礙物\n點擊這裡看看",
                                           240,
                                           160};
    static const FingerStop kFirstSwap{{0, 1},
                                       "Click here to swap\nthe position\nof the buttons\non both sides",
                                       "点击这里\n交換兩邊按鈕位置",
                                       "點擊這裡\n交換兩邊按鈕位置",
                                       320,
                                       160};
    static const FingerStop kSecondSwap{{0, 1},
                                        "Click here to swap\nthe button and\nspace position",
                                        "点击这里\n交換按钮与空格\n位置",
                                        "點擊這裡\n交換按鈕與空格\n位置",
                                        240,
                                        240};
    static const FingerStop kThirdSwap{{1, 1},
                                       "Click here to swap\nthe position\nof the buttons",
                                       "点击这里\n交換上下左右\n按鈕位置",
                                       "點擊這裡\n交換上下左右\n按鈕位置",
                                       240,
                                       240};
    static const FingerStop kTransformButton{
        {0, 1},
        "Click here, then in\nthe same row,\nchoose two buttons\nto swap positions",
        "点击这里\n之后在同一列\n任选两个按钮\n进行位置交换",
        "點擊這裡\n之後在同一列\n任選兩個按鈕\n進行位置交換",
        320,
        320};
    // The two choice stops have no text and height 0, so the finger moves to the cell without a
    // text box.
    static const FingerStop kTransformFirstChoice{{0, 0}, "", "", "", 0, 0};
    static const FingerStop kTransformSecondChoice{{0, 3}, "", "", "", 0, 0};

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
        // The index walks through the transform lesson: 1 is the transform button, 2 the first
        // choice in column 0, 3 the second in column 3. Any other value leaves the finger where it
        // is and removes the box.
        if (showIndex == 1)
            stop = &kTransformButton;
        else if (showIndex == 2)
            stop = &kTransformFirstChoice;
        else if (showIndex == 3)
            stop = &kTransformSecondChoice;
        else
            height = 0;
    }

    gFingerGroupObj->SetAsLastSibling();
    if (stop) {
        gFingerGroupObj->SetAnchoredPosition(FingerPosition(stop->cell));
        if (auto* text = gFingerDescTextObj->Get<platform::Text>())
            text->text = Lang(stop->english, stop->simplified, stop->traditional);
        height = CommonLib::gIsChineseLanguage == 0 ? stop->englishHeight : stop->chineseHeight;
    }
    if (background) {
        background->SetSize({background->Rect().sizeDelta.x, static_cast<float>(height)});
        // A box of no height shows nothing (drawn, it would leave a thin line under the board).
        if (auto* image = background->Get<platform::Image>()) image->enabled = height > 0;
        // Has to follow the placing of the group and the sizing of the box, because it calculates
        // from both.
        PlaceFingerTextBelowBoard(*background);
    }
}

Vec2 MainSceneProgram::FingerPosition(Cell pCell) const {
    // Shifts the finger right of the button's position by a bit less than half its size, cut to a
    // whole number: size 100 gives 44.
    return {static_cast<float>(GetButtonLocation(0, pCell.col) + static_cast<int>(gButtonSize / 2.25)),
            static_cast<float>(GetButtonLocation(1, pCell.row))};
}

// When the finger image covers the centre of the button it points at, a touch there meets the
// finger, so the finger is returned as the target. In other cases it is the button itself. An
// index outside the button list makes at() throw.
SceneObject* MainSceneProgram::TouchTargetOfButton(int pIndex) const {
    SceneObject* button = gPuzzleButtonObjs.at(pIndex);
    if (gFingerGroupObj && gFingerGroupObj->ActiveInHierarchy() &&
        pIndex == MainSceneLib::GetFingerImageClickIndex())
        if (SceneObject* finger = gFingerGroupObj->FindChild("FingerImage"))
            if (const platform::Rect r = button->CanvasRect();
                finger->CanvasRect().Contains({r.x + r.w / 2, r.y + r.h / 2}))
                return finger;
    return button;
}

// The hint and restart buttons are away during a tutorial, so the text box takes their place under the
// board, centred on the screen whichever cell the finger points at.
void MainSceneProgram::PlaceFingerTextBelowBoard(SceneObject& pBackground) const {
    const Vec2 group = gFingerGroupObj->AnchoredPosition();
    const float canvasWidth = GetEngine().Require("Canvas").LayoutSize().x;
    const int pitch = gButtonDist + gButtonSize;
    // Takes the board as centred on y = 0: 4 rows with a pitch of 110 end at -220.
    const float boardBottom = static_cast<float>(-(gPuzzleYNum * pitch) / 2);
    float handBottom = group.y;
    // The pivot tells how much of the hand lies below its position. With the group at -100, the
    // hand at 0, height 120 and pivot 0.5, the hand ends at -160.
    if (SceneObject* hand = gFingerGroupObj->FindChild("FingerImage"))
        handBottom += hand->AnchoredPosition().y - hand->LayoutSize().y * hand->Rect().pivot.y;
    // The lower edge wins, so the box clears both board and hand: the smaller of -220 and -160,
    // less 30, puts its top at -250.
    const float top = std::min(boardBottom, handBottom) - kFingerTextMargin;
    const float height = pBackground.LayoutSize().y;
    // The box moves with the finger group, so the group's position is subtracted to cancel it. On
    // a canvas 720 wide with the group at x 500, x is 360 - 500 = -140. A top of -250 and height
    // 240 give a centre of -370, which is -270 relative to a group at -100.
    pBackground.SetAnchoredPosition({canvasWidth / 2 - group.x, top - height / 2 - group.y});
}

// Explains the "step: 3 / 8" form of the counter, which ShowAlreadyWalkedSteps writes when the
// level has a limit.
void MainSceneProgram::ShowLimitDesc() {
    ShowLimitDescText(Lang("Current / Limit\n（To completed within\nlimit steps）",
                           "目前步数 / 限定步数\n（需在限定步数内完成）",
                           "目前步數 / 限定步數\n（需在限定步數內完成）"));
}

void MainSceneProgram::ShowNonLimitDesc() {
    ShowLimitDescText(Lang("Current Steps\n（To completed without\nlimit steps）",
                           "目前步数\n（没限定几步内完成）", "目前步數\n（沒限定幾步內完成）"));
}

void MainSceneProgram::ShowLimitDescText(const std::string& pText) {
    gLimitDescObj->SetActive(true);
    gLimitDescObj->SetAsLastSibling();
    // Undoes what ProcessAfterLimitDesc leaves behind, the reversed animation and the hidden
    // finger, so the panel can be shown again.
    if (auto* animator = gLimitDescObj->Get<platform::Animator>()) animator->SetBool("pAnimReverse", false);
    if (SceneObject* finger = gLimitDescObj->FindChild("FingerImage")) finger->SetActive(true);
    SetChildText(gLimitDescObj, "Text", pText);
}

// Until this runs the panel counts as active, and ButtonClickProcess and ButtonRefreshDialog turn
// input away.
void MainSceneProgram::HideLimitDesc() {
    gLimitDescObj->SetActive(false);
}

void MainSceneProgram::ProcessAfterLimitDesc() {
    SceneObject* finger = gLimitDescObj->FindChild("FingerImage");
    // Already on its way out: a second touch or back key must not restart the hiding.
    if (!gLimitDescObj->ActiveSelf() || IsInvoking("HideLimitDesc")) return;
    if (auto* animator = gLimitDescObj->Get<platform::Animator>()) animator->SetBool("pAnimReverse", true);
    if (finger) finger->SetActive(false);
    // The delay keeps the panel active while its reversed animation plays. The name must stay the
    // same as the one given to IsInvoking above, or a second touch would start the hiding again.
    Invoke("HideLimitDesc", 1.0, [this] { HideLimitDesc(); });
    // The finger appears while the panel is still leaving, but clicks on buttons count only after
    // HideLimitDesc.
    if (CommonLib::gLevelId == 1) ShowFingerDesc(true, true);
}

void MainSceneProgram::TransformTutorialStep() {
    // Steps are taken only in normal play, on the first transform level, on its first showing, and
    // until the index is set to -1.
    if (MainSceneLib::gPlayStatus != 1 || CommonLib::gLevelId != gStartLevelIdForLevelType3 ||
        MainSceneLib::gFingerShowIndex == -1 || !IsFirstShowOfGameRule())
        return;
    // Counted up before showing, since ShowFingerDesc picks its stop by this index: starting the
    // transform goes from 1 to 2, the first choice from 2 to 3.
    MainSceneLib::gFingerShowIndex += 1;
    ShowFingerDesc(false, true);
}

} // namespace game
