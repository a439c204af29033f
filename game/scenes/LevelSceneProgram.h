#pragma once
// The level chooser "LevelScene": the levels of the chosen type as a scrolling grid of tiles with
// their stored picture, number, best score, lock and replay icon, and two progress bars.

#include "game/ads/RewardedVideoFlow.h"
#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"
#include "platform/render/PngDecodeQueue.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class LevelSceneProgram;

// The scene's dialog.
class LevelAlertDialogProgram : public DialogBaseProgram {
public:
    LevelSceneProgram* gMainProgram = nullptr; // wired when the scene is assembled
};

class LevelSceneProgram : public platform::Behaviour {
public:
    // Settings, fixed at construction.
    bool hasAdsBanner = false;
    std::optional<std::string> adsRewardUnitIdForAgainUnlock;
    bool gIsLevelPassShowScreenShot = true;
    std::optional<std::vector<std::vector<std::string>>> gLevelTextString;
    std::optional<std::vector<std::string>> gLevelImagePath;
    std::optional<std::string> gLeaderboardId;
    std::optional<std::vector<std::string>> gLeaderboardDetailId;
    bool gIsShowTotalBestScore = false;
    bool gIsShowLevelBestScore = true;
    std::string gScrollViewItemAutoAdjust = "ColumnCnt";
    bool gScrollViewItemSpaceWidthAufoAdjust = true;
    int gScrollViewSpaceBetweenMin = 30;
    int gScrollViewSpaceLeftRight = 20;
    int gTargetFrameRate = -1;
    // Stored pictures are decoded on worker threads and put on their tiles as they arrive; off, each
    // is decoded while the list is built (slower to open, same pictures).
    bool gDecodeScreenShotsInBackground = true;

    // Working state.
    platform::SceneObject* gScrollViewContent = nullptr;
    platform::SceneObject* gLevelGroupOriginal = nullptr;
    LevelAlertDialogProgram* gDialogProgram = nullptr;
    platform::SceneObject* gTotalLevelPassImageTransformComp = nullptr;
    platform::Text* gTotalLevelPassTextComp = nullptr;
    platform::SceneObject* gTypeLevelPassImageTransformComp = nullptr;
    platform::Text* gTypeLevelPassTextComp = nullptr;
    int gLevelTypeStartIndex = 0;
    std::vector<int> gLevelUnlockList;
    std::vector<int> gLevelScore;
    std::vector<bool> gLevelCanReplay;
    int gTotalScore = -1;
    int gTotalLevelCount = 0;
    int gTotalLevelPassCount = 0;
    int gTypeLevelCount = 0;
    int gTypeLevelPassCount = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FindObjectsAndComponents();
    void InitialData();
    void InitialView();
    void ReturnToPreviousScene(platform::AudioSource* pAudioSound);
    platform::Sequence LevelPassAnim(int pLevelCount, int pLevelPass, float pBarTotalWidth,
                                     platform::SceneObject* pRectTransform, platform::Text* pText);
    platform::Sequence ScrollViewGoToItemPosition(platform::SceneObject* pScrollViewObj,
                                                  platform::SceneObject* pItemObj);
    void SubmitScoreAndShowLeaderboard();
    void SubmitDetailScoreAndShowDetailLeaderboard(int pIndex);
    void ShowLeaderboard(int pSubmitScore, const std::string& pLeaderboardId);

    // Unlocking a locked level with stars or a video (LevelUnlocking.cpp).
    void UnLockLevel(const std::string& pUnlockType);
    void UnLockLevelWithRewardAds();
    void ShowAdmobRewardAds();
    void AfterRewardViewedProcess();
    // The shared rewarded video, set up only when an unlock unit is set.
    RewardedVideoFlow gRewardedVideoFlow;
    void InitAdmobRewardAds();

    // Index of a level id in gLevelUnlockList; -1 when absent.
    int UnlockIndexOf(int pLevelId) const;
    bool IsAgainLocked(int pLevelId) const;
    // Stored pictures still being decoded.
    int PicturesPending() const { return gPictureDecoder ? gPictureDecoder->Outstanding() : 0; }
    // Puts every decoded picture on its tile now (waiting for those still being decoded).
    void FinishPictures();
    void ShowInfo(const std::string& pMessage);
    platform::ScrollRect* ScrollView() const;

private:
    void ApplyDecodedPictures();
    platform::Sequence ShowPicturesAsTheyArrive();
    std::unique_ptr<platform::PngDecodeQueue> gPictureDecoder;
    std::map<int, platform::Image*> gPictureTargets; // level id -> its tile's picture
};

// On each tile: a touch opens the level (or explains its lock); the replay icon replays its solution.
class LevelGroupClickProgram : public platform::Behaviour {
public:
    LevelAlertDialogProgram* gDialogProgram = nullptr;
    platform::AudioSource* gButtonClickAudio = nullptr;
    platform::AudioSource* gLockClickAudio = nullptr;
    LevelSceneProgram* gMainProgram = nullptr;

    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<LevelGroupClickProgram>(*this);
    }
    void OpenLevel();
    void OpenLevelReplay();
    // Asks whether to pay stars for a locked level (LevelUnlocking.cpp).
    void UnLockLevelWithStar(int pUnlockStarNum, bool pFirstUnlockFlag);

    // The level id of this tile, from its name ("LevelGroup027" gives 27); -1 for another name.
    int LevelId() const;

private:
    // Everything a touch on a locked tile does besides "not unlocked yet" (LevelUnlocking.cpp).
    void OpenLockedLevel(int pLevelId);
    void StoreScrollPositionAndOpen(int pPlayStatus);
};

// On each tile's leaderboard button.
class LevelLeaderboardDetailClickProgram : public platform::Behaviour {
public:
    LevelSceneProgram* gMainProgram = nullptr;
    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<LevelLeaderboardDetailClickProgram>(*this);
    }
    void SubmitDetailScoreAndShowDetailLeaderboard();
};

} // namespace game
