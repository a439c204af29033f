/*
 * Sets up one puzzle board, starts or restarts it, and decides what the back key and the back
 * button do. InitialData fills the grids and sizes that InitialView uses for layout and that
 * Restart needs to hand out button indexes, so it has to run before both. The session's
 * gPlayStatus steers most of the branches: 1 is a game being played, 2 is the replay of a stored
 * solution. Leaving goes through LeaveBoard, which first deals with a won game that has not been
 * recorded yet.
 */
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"

#include "game/levels/LevelCatalogue.h"
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/state/FacePreferences.h"
#include "game/state/MainSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"

#include <cstdio>

namespace game {

using platform::SceneObject;
using platform::Vec2;

namespace {
// Returns its argument, so a lookup and the first hiding fit in one assignment; null passes
// through unchanged.
SceneObject* Hidden(SceneObject* o) {
    if (o) o->SetActive(false);
    return o;
}
} // namespace

void MainSceneProgram::FindObjectsAndComponents() {
    MainSceneBaseProgram::FindObjectsAndComponents();
    platform::Engine& e = GetEngine();
    view.FindObjects();
    if (gShowPauseButtonFlag) {
        // A shown pause keeps the corner; the way back moves beside it.
        SceneObject& back = e.Require("BoardBackButton");
        // The shift is relative to the current position, so running this twice on the same object
        // would move it by 320.
        back.SetAnchoredPosition(back.AnchoredPosition() + Vec2{160, 0});
    }
    gWalkedStepsTextComp = &e.Require<platform::Text>("WalkedStepsText");
    tutorial.FindObjects();
    gCircleRotateGroupObj = Hidden(&e.Require("CircleRotateGroup"));
    gDescTextAboveAreaBackgroundObj = Hidden(&e.Require("DescTextAboveAreaBackground"));
    gPromptButtonObj = &e.Require("PromptButton");
    gRefreshButtonObj = &e.Require("RefreshButton");
    gSunLightImageObj = Hidden(&e.Require("SunLightImage"));
    gAllRightImageObj = Hidden(&e.Require("AllRightImage"));
    gGameErrorImage = Hidden(&e.Require("GameOver_Image"));
    replay.FindObjects();
    gReplayEndGroupObj = Hidden(&e.Require("ReplayEndGroup"));
    gButtonMoveAudio = &e.Require<platform::AudioSource>("ButtonMoveSound");
    gStartParticleObj = Hidden(&e.Require("BlueBall"));
    gPromptParticleObj = Hidden(&e.Require("Explode2"));
    gSuccessParticleObj = Hidden(&e.Require("SummonMagicCircle3"));
}

void MainSceneProgram::InitialData() {
    // A level id without a definition would leave the board empty; play the first level instead so the
    // records written stay consistent with what is on screen.
    LevelDefinition level;
    if (!SelectLevelDefinition(Session(GetEngine()).current.gLevelId, level)) {
        platform::Log("level id " + std::to_string(Session(GetEngine()).current.gLevelId) +
                      " does not exist; opening level 1 instead");
        // Ids count from zero, so id 0 is the level the title shows as 1. The type is reset with
        // it so that the two keep describing the same level, and whatever reads the session from
        // here on sees the replacement.
        Session(GetEngine()).current.gLevelId = 0;
        Session(GetEngine()).current.gLevelType = 0;
        SelectLevelDefinition(0, level);
    }
    MainSceneBaseProgram::InitialData();
    Session(GetEngine()).faces.LoadOnce(Session(GetEngine()).save);
    view.InitialScaleData();
    gFinishLimitSteps = level.gFinishLimitSteps;
    gPuzzleXNum = level.gPuzzleXNum;
    gPuzzleYNum = level.gPuzzleYNum;
    gPuzzleInitValues = std::move(level.gPuzzleInitValues);
    playState.gPuzzleCurrentValues = std::move(level.gPuzzleCurrentValues);

    // Counted over the target grid, not the current one: a 3 by 3 target with one blank gives 8.
    // ForEachIndexedCell uses this count as its cap for both grids, so surplus buttons in the
    // current grid would get no index.
    gPuzzleButtonsCount = 0;
    for (const auto& row : gPuzzleInitValues)
        for (int v : row)
            if (v != kBlankCell) ++gPuzzleButtonsCount;
    // A copy, taken before any move can change the play state's grid.
    gPuzzleCurrentValuesOriginal = playState.gPuzzleCurrentValues;
    // Rows come first: gPuzzleYNum rows of gPuzzleXNum entries, with -1 for a cell without a
    // button. HandOutButtonIndexes refills this grid but never resizes it, so it must have its
    // full size here.
    gPuzzleCurrentButtonIndexs = Grid(gPuzzleYNum, std::vector<int>(gPuzzleXNum, -1));

    view.InitialLayout();
    Session(GetEngine()).mainScene.gFingerShowIndex = 1;
    tutorial.InitialData();
}

void MainSceneProgram::InitialView() {
    MainSceneBaseProgram::InitialView();
    view.CreateButtonAndPromptCell();
    view.SetupKeyboardFocus();
    const int pitch = view.gButtonDist + view.gButtonSize;
    const Vec2 promptPos = gPromptButtonObj->AnchoredPosition();
    // Half the board's height below the origin, then two thirds of the prompt button's own height.
    // With 4 rows, a pitch of 150 and a button 90 high, this is -300 - 60 = -360; the refresh
    // button then sits at -375 and the replay buttons are placed from -440.
    const float promptY =
        static_cast<float>(-(gPuzzleYNum * pitch / 2)) - gPromptButtonObj->LayoutSize().y / 1.5f;
    gPromptButtonObj->SetAnchoredPosition({promptPos.x, promptY});
    gRefreshButtonObj->SetAnchoredPosition({gRefreshButtonObj->AnchoredPosition().x, promptY - 15});
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) {
        replay.PlaceButtons(promptY - 80);
    }
    if (Session(GetEngine()).mainScene.gPlayStatus == 1) {
        tutorial.ShowGameRuleDesc();
    } else {
        tutorial.HideAll();
        gRefreshButtonObj->SetActive(false);
    }
}

void MainSceneProgram::Restart() {
    // The indexes are renewed before the replay starts below, because clicks address buttons by
    // index.
    HandOutButtonIndexes([this](int pIndex, Cell pCell, int) { view.PlaceButton(pIndex, pCell); });
    ShowParticle(gStartParticleObj);
    playState.gAlreadyWalkedSteps = 0;
    ShowAlreadyWalkedSteps();
    // In a replay this text holds the stored solution loaded by ReadRecord, so clearing it would
    // leave nothing to play back.
    if (Session(GetEngine()).mainScene.gPlayStatus == 1) playState.gAlreadyWalkedXY.clear();
    playState.gIsSwitchAnimRunFlag = false;
    MainSceneBaseProgram::Restart();
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) replay.StartOnce();
}

void MainSceneProgram::ShowTitle() {
    std::string title = TextFormat(Session(GetEngine()), TextId::LevelTitle,
                                   {std::to_string(Session(GetEngine()).current.gLevelId + 1)});
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) title += replay.TitleSuffix();
    if (gTitleText) gTitleText->text = title;
}

void MainSceneProgram::Update() {
    if (GetEngine().GetInput().BackKeyDown()) ReturnProcess(nullptr);
}

// Each press deals with one layer at most and then returns: an open dialog first, then a transform
// being chosen, the tutorial finger and the limit panel. Outside play only the dialog is checked
// before leaving.
void MainSceneProgram::ReturnProcess(platform::AudioSource* pAudio) {
    if (gDialogProgram && gDialogProgram->IsShown()) {
        gDialogProgram->NoButtonProcess(nullptr);
        return;
    }
    const bool playing = Session(GetEngine()).mainScene.gPlayStatus == 1;
    if (playing && playState.gTransformStatus != 0) {
        CancelTransform();
        return;
    }
    if (playing && tutorial.FingerShown()) {
        tutorial.HideFinger();
        return;
    }
    // A panel already shrinking away no longer holds the back key.
    if (playing && tutorial.LimitDescShown() && !tutorial.LimitDescLeaving()) {
        tutorial.ProcessAfterLimitDesc();
        return;
    }
    LeaveBoard(pAudio);
}

void MainSceneProgram::LeaveBoard(platform::AudioSource* pAudio) {
    const bool playing = Session(GetEngine()).mainScene.gPlayStatus == 1;
    // The flags together pick out the time after CheckGameResult has found the board solved and
    // before GameOver has set gIsGameOverDone, such as the 1.5 second wait in GameSuccessProcess.
    // A lost game does not match and leaves directly.
    if (playing && !gGameRunFlag && gIsGameOverSuccessFlag && !gIsGameOverDone) {
        // A passed game is recorded before anything leaves the scene: leaving skips the show.
        StartCoroutine(GameOverViewProcessAnimation(true));
        return;
    }
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) replay.End();
    ReturnToPreviousScene(pAudio);
}

void MainSceneProgram::ShowInfo(const std::string& pMessage) {
    gDialogProgram->Show(DialogDescription::Notice(Text(Session(GetEngine()), TextId::InfoTitle), pMessage));
}

// The cache is a reference to the caller's pointer, so a found source is kept for later calls. A
// failed lookup leaves it null and the next call searches again; with sound off, no lookup
// happens.
void MainSceneProgram::PlayEffect(platform::AudioSource*& pCache, const char* pName) {
    if (!Session(GetEngine()).preferences.gSoundEnableFlag) return;
    if (!pCache)
        if (SceneObject* o = GetEngine().Find(pName)) pCache = o->Get<platform::AudioSource>();
    if (pCache) pCache->Play();
}

void MainSceneProgram::ShowParticle(SceneObject* pParticle) {
    if (!pParticle) return;
    // Activated before playing, since these objects start hidden. An object without a
    // ParticleEffect is simply shown.
    pParticle->SetActive(true);
    if (auto* p = pParticle->Get<platform::ParticleEffect>()) p->Play();
}

} // namespace game
