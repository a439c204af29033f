#include "game/scenes/board/MainSceneArrangement.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;

namespace {

// Canvas units kept free at the window's edges.
constexpr float kEdge = 40;
// Frame units beside the board: room for the tutorial's text box (680 wide) and a margin either side.
constexpr float kSide = 760;
// ... and at most this many: in a very wide window the board and its column stand together in the
// middle.
constexpr float kWidestSide = 1000;
// The board's frame at most this much larger than in a portrait window (the board then fills about
// seven eighths of the height, its target markers included).
constexpr float kMaxScale = 1.55f;
// Frame units between the board's frame and the column beside it.
constexpr float kGap = 40;
// Height of the hint button's centre above the bottom of the frame, in frame units.
constexpr float kControlsY = 260;

// The pieces that stand beside the board in a landscape canvas.
constexpr const char* kBeside[] = {"TitleText",     "TimerText",       "GamePauseObj",      "BoardBackButton",
                                   "HeartGroup",    "WalkedStepsText", "LimitDescButton",   "PromptButton",
                                   "RefreshButton", "ReplayOnButton",  "ReplayPauseButton", "FingerTextPlace",
                                   "Panel",         "AlertDialog",     "HelpButton",        "HelpPage"};

void Place(SceneObject& pObject, Vec2 pAnchor, Vec2 pPosition) {
    pObject.Rect().anchorMin = pObject.Rect().anchorMax = pAnchor;
    pObject.SetAnchoredPosition(pPosition);
}

// The places as built (and as the board's start left them); the scale is the object's own business.
void Restore(SceneObject& pObject, const RectTransform& pPortrait) {
    RectTransform& r = pObject.Rect();
    const Vec2 scale = r.localScale;
    r = pPortrait;
    r.localScale = scale;
}

} // namespace

float MainSceneArrangement::LandscapeScale(Vec2 pCanvas, float pReferenceWidth) {
    const float scale = std::min(kMaxScale, (pCanvas.x - 2 * kEdge) / (pReferenceWidth + kSide));
    return scale >= 1 ? scale : 0;
}

void MainSceneArrangement::KeepPortraitPlaces() {
    for (const char* name : kBeside)
        if (SceneObject* o = frame_.FindChild(name)) kept_.push_back({o, o->Rect()});
}

RectTransform& MainSceneArrangement::Portrait(const char* pName) {
    for (Kept& k : kept_)
        if (k.object->Name() == pName) return k.portrait;
    throw platform::MissingObjectError(std::string("the game scene has no \"") + pName +
                                       "\" beside its board");
}

void MainSceneArrangement::Arrange() {
    if (kept_.empty()) KeepPortraitPlaces();
    for (const Kept& k : kept_) Restore(*k.object, k.portrait);
    for (const char* whole : {"AlertDialog", "HelpPage"})
        frame_.RequireChild(whole).Rect().localScale = {1, 1};
    frame_.RequireChild("FingerTextPlace").SetActive(false);

    const Vec2 canvas = engine_.CanvasSize();
    const float reference = engine_.ReferenceCanvasSize().x;
    RectTransform& frame = frame_.Rect();
    frame.anchorMin = frame.anchorMax = frame.pivot = {0.5f, 0.5f};
    frame.anchoredPosition = {};
    frame.sizeDelta = {reference, canvas.y};
    frame.localScale = {1, 1};
    if (const float scale = LandscapeScale(canvas, reference); scale > 0) ArrangeLandscape(scale);

    // A text box the tutorial shows stands where this shape puts it.
    if (SceneObject* group = frame_.FindChild("FingerGroup"); group && group->ActiveSelf())
        if (SceneObject* box = group->FindChild("FingerDescTextBg"))
            board_.tutorial.PlaceFingerTextBelowBoard(*box);
}

void MainSceneArrangement::ArrangeLandscape(float pScale) {
    const Vec2 canvas = engine_.CanvasSize();
    const float reference = engine_.ReferenceCanvasSize().x;
    const float board = reference * pScale;
    // The board's square sits as far from the left edge as from the top, when the width allows.
    const float squareLeft =
        std::clamp((canvas.y - board) / 2, kEdge, canvas.x - kEdge - (reference + kSide) * pScale);
    const float together = (reference + kGap + kWidestSide) * pScale;
    const float left = std::max(squareLeft, (canvas.x - together) / 2);
    RectTransform& frame = frame_.Rect();
    frame.anchorMin = frame.anchorMax = frame.pivot = {0, 0.5f};
    frame.anchoredPosition = {left, 0};
    frame.sizeDelta = {reference, canvas.y / pScale};
    frame.localScale = {pScale, pScale};

    // The column beside the board, in frame units from the frame's left edge; rows keep their distance
    // from the top (or the bottom) as built.
    const float from = reference + kGap;
    const float to = std::min((canvas.x - left - kEdge) / pScale, from + kWidestSide);
    const float middle = (from + to) / 2;
    const float referenceHalfHeight = engine_.ReferenceCanvasSize().y / 2;
    const auto fromTop = [&](const char* name, float x) {
        Place(frame_.RequireChild(name), {0, 1}, {x, Portrait(name).anchoredPosition.y});
    };
    fromTop("BoardBackButton", from + Portrait("BoardBackButton").anchoredPosition.x);
    fromTop("GamePauseObj", from + Portrait("GamePauseObj").anchoredPosition.x);
    fromTop("TimerText", to + Portrait("TimerText").anchoredPosition.x);
    fromTop("HelpButton", to + Portrait("HelpButton").anchoredPosition.x);
    fromTop("TitleText", middle);
    fromTop("HeartGroup", middle);
    // The column has the height to spare: the counter (and the panel that points at it) stand clear of
    // a title of two lines.
    constexpr float kCounterDrop = 60;
    for (const char* centred : {"WalkedStepsText", "LimitDescButton"})
        Place(frame_.RequireChild(centred), {0, 1},
              {middle, Portrait(centred).anchoredPosition.y - referenceHalfHeight - kCounterDrop});
    // No wider than the column (their texts are short; the step panel's lines break sooner).
    for (const char* piece : {"TitleText", "HeartGroup", "WalkedStepsText", "LimitDescButton"}) {
        SceneObject& o = frame_.RequireChild(piece);
        o.SetSize({std::min(Portrait(piece).sizeDelta.x, to - from), o.Rect().sizeDelta.y});
    }

    // The controls under the column, as far apart as built.
    const float hintY = Portrait("PromptButton").anchoredPosition.y;
    for (const char* control : {"PromptButton", "RefreshButton", "ReplayOnButton", "ReplayPauseButton"}) {
        const Vec2 built = Portrait(control).anchoredPosition;
        Place(frame_.RequireChild(control), {0, 0}, {middle + built.x, kControlsY + built.y - hintY});
    }
    SceneObject& textPlace = frame_.RequireChild("FingerTextPlace");
    Place(textPlace, {0, 0}, {middle, kControlsY + 200});
    textPlace.SetActive(true);

    // The dialog and its shade belong to the whole window.
    SceneObject& panel = frame_.RequireChild("Panel");
    panel.Rect().pivot = {0, 0.5f};
    Place(panel, {0, 0.5f}, {-left / pScale, 0});
    panel.SetSize({canvas.x / pScale, canvas.y / pScale});
    // The help page too, at the size it has in a portrait window.
    SceneObject& help = frame_.RequireChild("HelpPage");
    help.Rect().pivot = {0, 0.5f};
    Place(help, {0, 0.5f}, {-left / pScale, 0});
    help.SetSize(canvas);
    help.Rect().localScale = {1 / pScale, 1 / pScale};
    SceneObject& dialog = frame_.RequireChild("AlertDialog");
    const Vec2 built = Portrait("AlertDialog").anchoredPosition;
    Place(dialog, {0, 0.5f}, {(canvas.x / 2 - left + built.x) / pScale, built.y / pScale});
    dialog.Rect().localScale = {1 / pScale, 1 / pScale};
}

} // namespace game
