/*
 * Runs the common course of a chooser scene and leaves its content to the subclass, which reads
 * the data, builds the tiles and supplies the dialog, the item scores and the way back. Start
 * finds the shared objects first because the subclass steps after it write into them. The total
 * score that the subclass reads then decides whether the leaderboard button shows and how a press
 * on it is answered.
 */
#include "game/scenes/choosers/ChooserSceneProgram.h"

#include "game/db/SQLiteHelper.h"
#include "game/scenekit/SceneKit.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "platform/engine/Engine.h"

namespace game {

void ChooserSceneProgram::Start() {
    ApplySceneFrameRate(GetEngine(), gTargetFrameRate);
    FindObjectsAndComponents();
    InitialData();
    InitialView();
    ApplyBannerRule(Session(GetEngine()), hasAdsBanner);
}

void ChooserSceneProgram::Update() {
    if (!GetEngine().GetInput().BackKeyDown()) return;
    // An open dialog takes the back key as a press of its No button, so one press does not both
    // close it and leave the scene.
    if (ChooserDialog().IsShown())
        ChooserDialog().NoButtonProcess(nullptr);
    else
        ReturnToPreviousScene(nullptr);
}

void ChooserSceneProgram::OnDestroy() {
    HideBanner(Session(GetEngine()));
}

void ChooserSceneProgram::FindObjectsAndComponents() {
    platform::Engine& e = GetEngine();
    gScrollViewContent = e.Find("Scroll View/Viewport/Content");
    gTotalLevelPassImageTransformComp = e.Find("TotalLevelCount/LevelPass");
    gTotalLevelPassTextComp = &e.Require<platform::Text>("TotalLevelCount/Number");
}

void ChooserSceneProgram::ReadTotalLevelPassCount(SQLiteHelper& pDatabase) {
    gTotalLevelCount = Session(GetEngine()).settings.GetLevelTotalNum();
    // A level counts as passed from its first success on; repeated successes do not raise the
    // count, since it counts records.
    Cursor passed = pDatabase.SelectData("levelRecord", {"count(*) cnt"}, "level_success_cnt > 0");
    gTotalLevelPassCount = passed.Read() ? passed.GetInt("cnt") : 0;
    passed.Close();
}

void ChooserSceneProgram::LayOutTiles() {
    ScrollViewItemsAutoAdjust(GetEngine(), "Scroll View", gScrollViewItemAutoAdjust,
                              gScrollViewItemSpaceWidthAufoAdjust, gScrollViewSpaceBetweenMin,
                              gScrollViewSpaceLeftRight);
}

void ChooserSceneProgram::ShowLeaderboardButton() {
    platform::SceneObject& leaderboard = GetEngine().Require("LeaderboardButton");
    // gTotalScore starts at -1, so the button is hidden both when no total was read and when the
    // total is 0.
    if (gTotalScore < 1 || (!gLeaderboardId && !gIsShowTotalBestScore)) {
        leaderboard.SetActive(false);
        return;
    }
    leaderboard.SetActive(true);
    leaderboard.RequireChild<platform::Text>("LeaderboardScore").text = FormatThousands(gTotalScore);
    // Without an id this line is reached only through gIsShowTotalBestScore; the button then just
    // displays the total, and SubmitScoreAndShowLeaderboard does nothing for it.
    if (!gLeaderboardId) leaderboard.Require<platform::Image>().SetSprite("LevelScene/Aqua_Good");
}

platform::ScrollRect* ChooserSceneProgram::ScrollView() const {
    platform::SceneObject* view = GetEngine().Find("Scroll View");
    return view ? view->Get<platform::ScrollRect>() : nullptr;
}

platform::Sequence ChooserSceneProgram::LevelPassAnim(int pLevelCount, int pLevelPass, float pBarTotalWidth,
                                                      platform::SceneObject* pRectTransform,
                                                      platform::Text* pText) {
    co_await FillLevelPassBar(pLevelCount, pLevelPass, pBarTotalWidth, pRectTransform, pText);
}

void ChooserSceneProgram::ShowInfo(const std::string& pMessage) {
    ChooserDialog().Show(DialogDescription::Info(InfoTitle(Session(GetEngine())), pMessage));
}

void ChooserSceneProgram::SubmitScoreAndShowLeaderboard() {
    if (gTotalScore <= 0) {
        ShowInfo(ZeroScoreLeaderboardMessage(Session(GetEngine())));
        return;
    }
    if (gLeaderboardId) ShowLeaderboard(gTotalScore, *gLeaderboardId);
}

void ChooserSceneProgram::SubmitDetailScoreAndShowDetailLeaderboard(int pIndex) {
    const int score = ItemScore(pIndex);
    if (score <= 0) {
        ShowInfo(ZeroScoreLeaderboardMessage(Session(GetEngine())));
        return;
    }
    // The index that picks the score also picks the leaderboard id, so the ids must be listed in
    // the order ItemScore counts in. An index past the list is ignored.
    if (gLeaderboardDetailId && pIndex >= 0 && pIndex < static_cast<int>(gLeaderboardDetailId->size()))
        ShowLeaderboard(score, (*gLeaderboardDetailId)[pIndex]);
}

// The game has no online leaderboard service.
void ChooserSceneProgram::ShowLeaderboard(int /*pSubmitScore*/, const std::string& /*pLeaderboardId*/) {}

} // namespace game
