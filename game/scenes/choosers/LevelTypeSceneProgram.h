#pragma once
// The level-type chooser "LevelTypeScene": one tile per level type with its lock, and the progress
// bar of the whole game. An open tile leads to the level chooser.

#include "game/scenes/choosers/ChooserSceneProgram.h"
#include "game/texts/Texts.h"
#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class LevelTypeSceneProgram;

// The scene's dialog; its answers only do what every dialog does (the click sound, then hide).
class LevelTypeAlertDialogProgram : public DialogBaseProgram {
public:
    LevelTypeSceneProgram* gMainProgram = nullptr; // wired when the scene is assembled
};

class LevelTypeSceneProgram : public ChooserSceneProgram {
public:
    // Settings, fixed at construction.
    std::optional<std::vector<std::vector<std::string>>> gLevelTypeTextString =
        TextsByLanguage({TextId::LevelTypeNormal, TextId::LevelTypeObstacles, TextId::LevelTypeSwapSides,
                         TextId::LevelTypeSwapInLine});
    std::optional<std::vector<std::string>> gLevelTypeImagePath =
        std::vector<std::string>{"LevelScene/game_type_normal", "MainScene/sign-3228713_960_720",
                                 "MainScene/switch_left_right", "MainScene/transform_left_right"};
    bool gIsShowLevelBestScore = false;

    // Working state.
    platform::SceneObject* gLevelTypeGroupOriginal = nullptr;
    LevelTypeAlertDialogProgram* gDialogProgram = nullptr;
    std::vector<int> gLevelTypeUnlockList;
    std::vector<int> gScore;

    void FindObjectsAndComponents() override;
    void InitialData() override;
    void InitialView() override;
    void ReturnToPreviousScene(platform::AudioSource* pAudioSound) override;

protected:
    DialogBaseProgram& ChooserDialog() const override { return *gDialogProgram; }
    int ItemScore(int pLevelType) const override;
};

// On each tile: a touch opens the level type or explains its lock.
class LevelTypeGroupClickProgram : public platform::Behaviour {
public:
    LevelTypeAlertDialogProgram* gDialogProgram = nullptr;
    platform::AudioSource* gButtonClickAudio = nullptr;
    platform::AudioSource* gLockClickAudio = nullptr;
    // The name of the type whose last level opens this one (a locked tile after the first).
    std::string gUnlockedByType;

    // Tiles are cloned from the template: each copy gets its own program with the same wiring.
    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<LevelTypeGroupClickProgram>(*this);
    }
    void OpenLevelType();
};

// On each tile's leaderboard button.
class LevelTypeLeaderboardDetailClickProgram : public platform::Behaviour {
public:
    LevelTypeSceneProgram* gMainProgram = nullptr;
    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<LevelTypeLeaderboardDetailClickProgram>(*this);
    }
    void SubmitDetailScoreAndShowDetailLeaderboard();
};

} // namespace game
