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
std::string ThreeDigits(const char* prefix, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%03d", prefix, i);
    return buf;
}
SceneObject* Hidden(SceneObject* o) {
    if (o) o->SetActive(false);
    return o;
}
} // namespace

void MainSceneProgram::FindObjectsAndComponents() {
    MainSceneBaseProgram::FindObjectsAndComponents();
    platform::Engine& e = GetEngine();
    gMainObjects2D = &e.Require("MainObjects2D");
    if (gShowPauseButtonFlag) {
        // A shown pause keeps the corner; the way back moves beside it.
        SceneObject& back = e.Require("BoardBackButton");
        back.SetAnchoredPosition(back.AnchoredPosition() + Vec2{160, 0});
    }
    gWalkedStepsTextComp = &e.Require<platform::Text>("WalkedStepsText");
    gFingerGroupObj = &e.Require("FingerGroup");
    gFingerArrowObj = &e.Require("FingerArrow");
    gFingerDescTextObj = &e.Require("FingerDescText");
    gLimitDescObj = &e.Require("LimitDescButton");
    gCircleRotateGroupObj = Hidden(&e.Require("CircleRotateGroup"));
    gDescTextAboveAreaBackgroundObj = Hidden(&e.Require("DescTextAboveAreaBackground"));
    gPromptButtonObj = &e.Require("PromptButton");
    gRefreshButtonObj = &e.Require("RefreshButton");
    gSunLightImageObj = Hidden(&e.Require("SunLightImage"));
    gAllRightImageObj = Hidden(&e.Require("AllRightImage"));
    gGameErrorImage = Hidden(&e.Require("GameOver_Image"));
    gReplayOnButtonObj = Hidden(&e.Require("ReplayOnButton"));
    gReplayPauseButtonObj = Hidden(&e.Require("ReplayPauseButton"));
    gReplayFingerImageObj = Hidden(&e.Require("ReplayFingerImage"));
    gButtonMoveAudio = &e.Require<platform::AudioSource>("ButtonMoveSound");
    gStartParticleObj = Hidden(&e.Require("BlueBall"));
    gPromptParticleObj = Hidden(&e.Require("Explode2"));
    gSuccessParticleObj = Hidden(&e.Require("SummonMagicCircle3"));
}

void MainSceneProgram::InitialScaleData() {
    switch (Session(GetEngine()).current.gLevelType) {
    case 2:
        gPuzzleInsidetSizeScaleToOutside = 0.75f;
        gNonactiveInsidetSizeScaleToOutside = 0.75f;
        gPromptSizeScaleToPuzzle = 0.32f;
        gPromptInsidetSizeScaleToOutside = 0.7f;
        break;
    case 3:
        gPuzzleInsidetSizeScaleToOutside = 0.8f;
        gNonactiveInsidetSizeScaleToOutside = 0.75f;
        gPromptSizeScaleToPuzzle = 0.38f;
        gPromptInsidetSizeScaleToOutside = 0.8f;
        break;
    default:
        gPuzzleInsidetSizeScaleToOutside = 0.95f;
        gNonactiveInsidetSizeScaleToOutside = 0.8f;
        gPromptSizeScaleToPuzzle = 0.275f;
        gPromptInsidetSizeScaleToOutside = 0.9f;
        break;
    }
}

void MainSceneProgram::InitialData() {
    // A level id without a definition would leave the board empty; play the first level instead so the
    // records written stay consistent with what is on screen.
    LevelDefinition level;
    if (!SelectLevelDefinition(Session(GetEngine()).current.gLevelId, level)) {
        platform::Log("level id " + std::to_string(Session(GetEngine()).current.gLevelId) +
                      " does not exist; opening level 1 instead");
        Session(GetEngine()).current.gLevelId = 0;
        Session(GetEngine()).current.gLevelType = 0;
        SelectLevelDefinition(0, level);
    }
    MainSceneBaseProgram::InitialData();
    Session(GetEngine()).faces.LoadOnce(Session(GetEngine()).save);
    InitialScaleData();
    gFinishLimitSteps = level.gFinishLimitSteps;
    gPuzzleXNum = level.gPuzzleXNum;
    gPuzzleYNum = level.gPuzzleYNum;
    gPuzzleInitValues = std::move(level.gPuzzleInitValues);
    gPuzzleCurrentValues = std::move(level.gPuzzleCurrentValues);

    gPuzzleButtonsCount = 0;
    for (const auto& row : gPuzzleInitValues)
        for (int v : row)
            if (v != kBlankCell) ++gPuzzleButtonsCount;
    gPuzzleCurrentValuesOriginal = gPuzzleCurrentValues;
    gPuzzleCurrentButtonIndexs = Grid(gPuzzleYNum, std::vector<int>(gPuzzleXNum, -1));

    const int w = static_cast<int>(GetEngine().Require("Canvas").LayoutSize().x);
    const int m = std::max(gPuzzleXNum, gPuzzleYNum);
    const double d = gDistSizeScaleToPuzzle;
    const double a = m + d * (m + 1);
    gButtonDist = static_cast<int>(w * d / a);
    gButtonSize = static_cast<int>(w / a);
    gOffsetY = ((gButtonDist + gButtonSize) * ((gPuzzleButtonsCount - 1) / gPuzzleXNum)) / 2;
    gPromptImageSize = static_cast<int>(gButtonSize * gPromptSizeScaleToPuzzle);

    gColorBlueMask = {0, 0.47058824f, 1, 1};
    gColorDeepBlueMask = {0, 0, 1, 1};
    gColorRedMask = {1, 0, 0.47058824f, 1};
    Session(GetEngine()).mainScene.gFingerShowIndex = 1;
    gStartLevelIdForLevelType1 = Session(GetEngine()).settings.GetLevelTypePreviousTotalNum(1);
    gStartLevelIdForLevelType2 = Session(GetEngine()).settings.GetLevelTypePreviousTotalNum(2);
    gStartLevelIdForLevelType3 = Session(GetEngine()).settings.GetLevelTypePreviousTotalNum(3);
}

int MainSceneProgram::GetButtonLocation(int pAxis, int pIndex) const {
    const int pitch = gButtonDist + gButtonSize;
    if (pAxis == 0) return gButtonDist + pIndex * pitch;
    return gButtonDist + gOffsetY - pIndex * pitch;
}

int MainSceneProgram::GetPromptLocation(int pAxis, int pIndex) const {
    const int pitch = gButtonDist + gButtonSize;
    if (pAxis == 0)
        return static_cast<int>(gButtonDist + pIndex * pitch +
                                gPromptLocationToPuzzle * (gButtonSize - gPromptImageSize));
    return static_cast<int>(gButtonDist + gOffsetY + gButtonSize / 2 - pIndex * pitch -
                            0.5 * gPromptImageSize + gButtonDist / 2);
}

void MainSceneProgram::CreateButtonAndPromptCell() {
    platform::Engine& e = GetEngine();
    gPuzzleButtonObjs.assign(gPuzzleButtonsCount, nullptr);
    gPromptImageObjs.assign(gPuzzleButtonsCount, nullptr);
    gPromptImageObjOriginalY.assign(gPuzzleButtonsCount, 0);
    if (gPuzzleButtonsCount == 0) return;
    gPuzzleButtonObjs[0] = &e.Require("PuzzleButton000");
    gPromptImageObjs[0] = &e.Require("PromptImage000");

    SetupDefaultOutterImage(Session(GetEngine()).current.gLevelType);
    for (int i = 1; i < gPuzzleButtonsCount; ++i) {
        SceneObject& clone = gPuzzleButtonObjs[0]->Clone(*gMainObjects2D);
        clone.SetName(ThreeDigits("PuzzleButton", i));
        gPuzzleButtonObjs[i] = &clone;
    }
    HandOutButtonIndexes([this](int pIndex, Cell, int pValue) {
        gPuzzleButtonObjs[pIndex]->SetSize(
            {static_cast<float>(gButtonSize), static_cast<float>(gButtonSize)});
        SetupButtonImage(0, pIndex, pValue);
    });

    gPromptImageObjs[0]->SetAsLastSibling();
    for (int k = 1; k < gPuzzleButtonsCount; ++k) {
        SceneObject& clone = gPromptImageObjs[0]->Clone(*gMainObjects2D);
        clone.SetName(ThreeDigits("PromptImage", k));
        gPromptImageObjs[k] = &clone;
    }
    ForEachIndexedCell(gPuzzleInitValues, [this](int k, Cell pCell, int pValue) {
        SceneObject* prompt = gPromptImageObjs[k];
        if (pValue >= 0) {
            gPromptImageObjOriginalY[k] = GetPromptLocation(1, pCell.row);
            const float size = static_cast<float>(gPromptImageSize);
            prompt->SetSize({size, size});
            prompt->SetAnchoredPosition({static_cast<float>(GetPromptLocation(0, pCell.col)),
                                         static_cast<float>(gPromptImageObjOriginalY[k])});
            const float inner = size * gPromptInsidetSizeScaleToOutside;
            prompt->RequireChild("Image").SetSize({inner, inner});
        }
        SetupPromptImage(k, pValue);
        prompt->SetActive(false);
    });
    ShowOrHidePromptObjects(true);

    SceneObject* area = &e.Require("AreaBackground");
    const int pitch = gButtonDist + gButtonSize;
    area->SetSize({static_cast<float>(gPuzzleXNum * pitch),
                   static_cast<float>(gPuzzleYNum * pitch + gPromptImageSize / 2)});
    area->SetAnchoredPosition(
        {static_cast<float>(gButtonDist / 2), static_cast<float>(gPromptImageSize / 4)});
    if (Session(GetEngine()).current.gIsBackgroundDeep)
        area->Require<platform::Image>().color = {1, 1, 1, 0.3f};
}

void MainSceneProgram::InitialView() {
    MainSceneBaseProgram::InitialView();
    CreateButtonAndPromptCell();
    SetupKeyboardFocus();
    const int pitch = gButtonDist + gButtonSize;
    const Vec2 promptPos = gPromptButtonObj->AnchoredPosition();
    const float promptY =
        static_cast<float>(-(gPuzzleYNum * pitch / 2)) - gPromptButtonObj->LayoutSize().y / 1.5f;
    gPromptButtonObj->SetAnchoredPosition({promptPos.x, promptY});
    gRefreshButtonObj->SetAnchoredPosition({gRefreshButtonObj->AnchoredPosition().x, promptY - 15});
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) {
        gReplayOnButtonObj->SetAnchoredPosition({gReplayOnButtonObj->AnchoredPosition().x, promptY - 80});
        gReplayPauseButtonObj->SetAnchoredPosition(
            {gReplayPauseButtonObj->AnchoredPosition().x, promptY - 80});
        gReplayPauseButtonObj->SetActive(true);
    }
    if (Session(GetEngine()).mainScene.gPlayStatus == 1) {
        ShowGameRuleDesc();
    } else {
        gFingerGroupObj->SetActive(false);
        gLimitDescObj->SetActive(false);
        gRefreshButtonObj->SetActive(false);
    }
}

void MainSceneProgram::PlaceButton(int pIndex, Cell pCell) {
    gPuzzleButtonObjs[pIndex]->SetAnchoredPosition({static_cast<float>(GetButtonLocation(0, pCell.col)),
                                                    static_cast<float>(GetButtonLocation(1, pCell.row))});
}

void MainSceneProgram::Restart() {
    HandOutButtonIndexes([this](int pIndex, Cell pCell, int) { PlaceButton(pIndex, pCell); });
    ShowParticle(gStartParticleObj);
    gAlreadyWalkedSteps = 0;
    ShowAlreadyWalkedSteps();
    if (Session(GetEngine()).mainScene.gPlayStatus == 1) gAlreadyWalkedXY.clear();
    gIsSwitchAnimRunFlag = false;
    MainSceneBaseProgram::Restart();
    if (Session(GetEngine()).mainScene.gPlayStatus == 2 && !gIsReplayStarted) {
        gIsReplayStarted = true;
        StartCoroutine(ReplayRunProess());
    }
}

void MainSceneProgram::ShowTitle() {
    std::string title = TextFormat(Session(GetEngine()), TextId::LevelTitle,
                                   {std::to_string(Session(GetEngine()).current.gLevelId + 1)});
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) {
        if (gReplayStatus == 1)
            title += Text(Session(GetEngine()), TextId::ReplaySuffix);
        else if (gReplayStatus == 0)
            title += Text(Session(GetEngine()), TextId::ReplayPausedSuffix);
        else
            title += Text(Session(GetEngine()), TextId::ReplayEndSuffix);
    }
    if (gTitleText) gTitleText->text = title;
}

void MainSceneProgram::Update() {
    if (GetEngine().GetInput().BackKeyDown()) ReturnProcess(nullptr);
}

void MainSceneProgram::ReturnProcess(platform::AudioSource* pAudio) {
    if (gDialogProgram && gDialogProgram->IsShown()) {
        gDialogProgram->NoButtonProcess(nullptr);
        return;
    }
    const bool playing = Session(GetEngine()).mainScene.gPlayStatus == 1;
    if (playing && gTransformStatus != 0) {
        ButtonTransformAfterEnd();
        return;
    }
    if (playing && gFingerGroupObj->ActiveSelf()) {
        gFingerGroupObj->SetActive(false);
        return;
    }
    // A panel already shrinking away no longer holds the back key.
    if (playing && gLimitDescObj->ActiveSelf() && !IsInvoking("HideLimitDesc")) {
        ProcessAfterLimitDesc();
        return;
    }
    LeaveBoard(pAudio);
}

void MainSceneProgram::LeaveBoard(platform::AudioSource* pAudio) {
    const bool playing = Session(GetEngine()).mainScene.gPlayStatus == 1;
    if (playing && !gGameRunFlag && gIsGameOverSuccessFlag && !gIsGameOverDone) {
        // A passed game is recorded before anything leaves the scene: leaving skips the show.
        StartCoroutine(GameOverViewProcessAnimation(true));
        return;
    }
    if (Session(GetEngine()).mainScene.gPlayStatus == 2) gReplayStatus = -1;
    ReturnToPreviousScene(pAudio);
}

void MainSceneProgram::ShowInfo(const std::string& pMessage) {
    gDialogProgram->Show(DialogDescription::Info(Text(Session(GetEngine()), TextId::InfoTitle), pMessage));
}

void MainSceneProgram::PlayEffect(platform::AudioSource*& pCache, const char* pName) {
    if (!Session(GetEngine()).preferences.gSoundEnableFlag) return;
    if (!pCache)
        if (SceneObject* o = GetEngine().Find(pName)) pCache = o->Get<platform::AudioSource>();
    if (pCache) pCache->Play();
}

void MainSceneProgram::ShowParticle(SceneObject* pParticle) {
    if (!pParticle) return;
    pParticle->SetActive(true);
    if (auto* p = pParticle->Get<platform::ParticleEffect>()) p->Play();
}

} // namespace game
