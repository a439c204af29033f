#pragma once
// What the fuzz targets share: a data folder of their own (cleared for every input), the real game in a
// headless engine, and a check that stops the run with a message libFuzzer keeps beside the input.

#include "game/db/DatabaseFile.h"
#include "game/db/GameSchema.h"
#include "game/scenes/Layouts.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "game/state/SharedState.h"
#include "platform/device/DataDirectory.h"
#include "platform/engine/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace fuzz {

// A broken promise of the code under test: printed and aborted, so libFuzzer saves the input.
inline void Require(bool pHolds, const char* pWhat) {
    if (pHolds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", pWhat);
    std::abort();
}

// One folder per process, in memory where the system has it: a save is written for every input. It is
// removed when the process ends normally (a crash leaves it for a look).
class WorkFolderOwner {
public:
    WorkFolderOwner() {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "gridslide-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path_ = pattern;
    }
    ~WorkFolderOwner() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    WorkFolderOwner(const WorkFolderOwner&) = delete;
    WorkFolderOwner& operator=(const WorkFolderOwner&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& WorkFolder() {
    static const WorkFolderOwner owner;
    return owner.Path();
}

// A fresh process state and an empty data folder (the packaged save is an empty file, as in the tests).
// Each input gets a folder of its own name: the check of a save runs once per folder, as once per start.
inline std::filesystem::path FreshGameState() {
    static unsigned long long inputs = 0;
    std::error_code ignored;
    std::filesystem::remove_all(WorkFolder() / ("data" + std::to_string(inputs)), ignored);
    const std::filesystem::path data = WorkFolder() / ("data" + std::to_string(++inputs));
    const std::filesystem::path packaged = WorkFolder() / "packaged.sqlite";
    if (!std::filesystem::exists(packaged)) std::ofstream(packaged).close();
    platform::DataDirectory::Use(data, packaged);
    return data / "database.sqlite";
}

// The game's scenes in an engine that draws nothing; `pFrameSeconds` is the stepped clock's frame. Like
// the game's own runs, the banner of the run goes with the engine, not among the statics at exit.
class GameEngine {
public:
    explicit GameEngine(double pFrameSeconds = 1.0 / 60.0) {
        platform::EngineConfig config;
        config.fixedDelta = pFrameSeconds;
        engine_ = std::make_unique<platform::Engine>(std::make_unique<platform::NullRenderer>(1080, 1920),
                                                     std::make_unique<platform::SilentAudio>(),
                                                     platform::AssetStore(GRIDSLIDE_ASSETS_DIR), config);
        game::RegisterSceneLayouts(*engine_);
        engine_->SetSceneContext(std::make_unique<game::GameSession>());
    }
    ~GameEngine() { engine_.reset(); }
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;
    platform::Engine& operator*() const { return *engine_; }
    platform::Engine* operator->() const { return engine_.get(); }

private:
    std::unique_ptr<platform::Engine> engine_;
};

inline void RunFor(platform::Engine& pEngine, double pSeconds) {
    const double until = pEngine.Time() + pSeconds;
    while (pEngine.Time() < until) pEngine.RunFrame();
}

// A plain connection to the save, as a hand-editing player would open it.
class RawSave {
public:
    explicit RawSave(const std::filesystem::path& pPath) {
        std::filesystem::create_directories(pPath.parent_path());
        if (sqlite3_open(pPath.c_str(), &db_) != SQLITE_OK) {
            std::fprintf(stderr, "cannot open %s\n", pPath.c_str());
            std::abort();
        }
    }
    ~RawSave() { sqlite3_close(db_); }
    RawSave(const RawSave&) = delete;
    RawSave& operator=(const RawSave&) = delete;
    sqlite3* Get() const { return db_; }
    void Exec(const std::string& pSql) {
        if (sqlite3_exec(db_, pSql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", pSql.c_str(), sqlite3_errmsg(db_));
            std::abort();
        }
    }
    void CreateGameTables() {
        for (std::string_view create : game::kCreateTableStatements) Exec(std::string(create));
    }

private:
    sqlite3* db_ = nullptr;
};

} // namespace fuzz
