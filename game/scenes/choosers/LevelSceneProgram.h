#pragma once
// The level chooser "LevelScene": the levels of the chosen type as a scrolling grid of tiles with
// their stored picture, number, best score, lock and replay icon, and two progress bars.

#include "game/ads/RewardedVideoFlow.h"
#include "game/scenes/choosers/ChooserSceneProgram.h"
#include "game/scenes/choosers/LevelUnlockFlow.h"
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

class LevelSceneProgram : public ChooserSceneProgram {
public:
    // Settings, fixed at construction.
    std::optional<std::string> adsRewardUnitIdForAgainUnlock;
    bool gIsLevelPassShowScreenShot = true;
    std::optional<std::vector<std::vector<std::string>>> gLevelTextString;
    std::optional<std::vector<std::string>> gLevelImagePath;
    bool gIsShowLevelBestScore = true;
    // Stored pictures are decoded on worker threads and put on their tiles as they arrive; off, each
    // is decoded while the list is built (slower to open, same pictures).
    bool gDecodeScreenShotsInBackground = true;

    // Working state.
    platform::SceneObject* gLevelGroupOriginal = nullptr;
    LevelAlertDialogProgram* gDialogProgram = nullptr;
    platform::SceneObject* gTypeLevelPassImageTransformComp = nullptr;
    platform::Text* gTypeLevelPassTextComp = nullptr;
    int gLevelTypeStartIndex = 0;
    std::vector<int> gLevelUnlockList;
    std::vector<int> gLevelScore;
    std::vector<bool> gLevelCanReplay;
    int gTypeLevelCount = 0;
    int gTypeLevelPassCount = 0;

    void Start() override;
    void OnDestroy() override;

    void FindObjectsAndComponents() override;
    void InitialData() override;
    void InitialView() override;
    void ReturnToPreviousScene(platform::AudioSource* pAudioSound) override;
    platform::Sequence ScrollViewGoToItemPosition(platform::SceneObject* pScrollViewObj,
                                                  platform::SceneObject* pItemObj);

    // Unlocking a locked level with stars or a video (LevelUnlocking.cpp).
    void UnLockLevel(UnlockOffer pAccepted);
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

protected:
    DialogBaseProgram& ChooserDialog() const override { return *gDialogProgram; }
    int ItemScore(int pLevelId) const override;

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
