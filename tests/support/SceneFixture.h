#pragma once
// Builds real scenes in a headless engine with a fresh shared state and a data folder of its own.

#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Call before LoadLevel to draw real pixels (software renderer) instead of none.
    void UseSoftwareRenderer(int width = 540, int height = 960);
    // Call before LoadLevel to change the screen size in pixels (default 1080 x 1920).
    void UseScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    platform::Engine& Engine();
    // The test's own session: settings changed here before the engine is made are the ones it starts
    // with; the engine owns it from then on.
    game::GameSession& Session();
    // A new process on the same data folder: a fresh session (the engine and its scenes stay).
    void NewRun();
    // Opens "MainScene" on a level in play mode and runs its first frame.
    game::MainSceneProgram& LoadLevel(int pLevelId, int pLanguage = 0);
    game::MainSceneProgram& Board();
    // Opens a scene by name and runs its first frame.
    void OpenScene(const std::string& name);

    // A finger put down at the centre of the object, moved by (dx, dy) canvas units (y up) over ten
    // frames and lifted; and wheel notches over the object (positive: away from the user).
    void Drag(const std::string& path, float dx, float dy);
    void Wheel(const std::string& path, float notches);
    void ClickCell(int row, int col);
    void Click(const std::string& path);
    void PressBack();
    // Levels 1 and 2 open with the step-counter panel, which holds the board until it is dismissed.
    void DismissStepCounterPanel();
    void Frames(int n);
    void Wait(double seconds);
    std::string TextOf(const std::string& path);
    bool IsActive(const std::string& path);
    std::filesystem::path DataDir() const { return dataDir_->Path(); }
    std::filesystem::path DatabasePath() const { return dataDir_->Path() / "database.sqlite"; }

private:
    void MakeEngine();
    std::unique_ptr<TempDir> dataDir_;
    std::unique_ptr<platform::AssetStore> rendererAssets_;
    std::unique_ptr<game::GameSession> session_; // until the engine takes it
    std::unique_ptr<platform::Engine> engine_;
    bool software_ = false;
    int width_ = 1080, height_ = 1920;
};

} // namespace testing_support
