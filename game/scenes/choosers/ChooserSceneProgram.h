#pragma once
// What the two choosers (the level-type chooser and the level chooser) share: their settings, the
// scene's start and back key, the progress bar of the whole game, the leaderboard buttons and the
// info dialog. Each chooser adds its tiles.

#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class SQLiteHelper;

class ChooserSceneProgram : public platform::Behaviour {
public:
    // Settings, fixed at construction.
    bool hasAdsBanner = false;
    std::optional<std::string> gLeaderboardId;
    std::optional<std::vector<std::string>> gLeaderboardDetailId;
    bool gIsShowTotalBestScore = false;
    std::string gScrollViewItemAutoAdjust = "ColumnCnt";
    bool gScrollViewItemSpaceWidthAufoAdjust = true;
    int gScrollViewSpaceBetweenMin = 30;
    int gScrollViewSpaceLeftRight = 20;
    int gTargetFrameRate = -1;

    // Working state.
    platform::SceneObject* gScrollViewContent = nullptr;
    platform::SceneObject* gTotalLevelPassImageTransformComp = nullptr;
    platform::Text* gTotalLevelPassTextComp = nullptr;
    int gTotalScore = -1;
    int gTotalLevelCount = 0;
    int gTotalLevelPassCount = 0;

    // The frame rate, FindObjectsAndComponents, InitialData, InitialView, then the banner.
    void Start() override;
    // The back key closes an open dialog, or else leaves the scene.
    void Update() override;
    void OnDestroy() override;

    // Finds the tile list and the progress bar of the whole game.
    virtual void FindObjectsAndComponents();
    virtual void InitialData() = 0;
    virtual void InitialView() = 0;
    virtual void ReturnToPreviousScene(platform::AudioSource* pAudioSound) = 0;

    platform::Sequence LevelPassAnim(int pLevelCount, int pLevelPass, float pBarTotalWidth,
                                     platform::SceneObject* pRectTransform, platform::Text* pText);
    void SubmitScoreAndShowLeaderboard();
    void SubmitDetailScoreAndShowDetailLeaderboard(int pIndex);
    void ShowLeaderboard(int pSubmitScore, const std::string& pLeaderboardId);
    // The "info" dialog with one OK button.
    void ShowInfo(const std::string& pMessage);
    platform::ScrollRect* ScrollView() const;
    // Spreads the tiles over the list's width by the scroll-view settings.
    void LayOutTiles();

protected:
    virtual DialogBaseProgram& ChooserDialog() const = 0;
    // The best score of tile `pIndex`'s item; 0 or less when it has none (or is locked).
    virtual int ItemScore(int pIndex) const = 0;
    // gTotalLevelCount and gTotalLevelPassCount, from the open database.
    void ReadTotalLevelPassCount(SQLiteHelper& pDatabase);
    // The leaderboard button shows the total score when there is one to show.
    void ShowLeaderboardButton();
};

} // namespace game
