// Database actions as the scenes run them, on a real file in a temporary folder (so the disk's
// sync cost is part of every write).

#include "bench/BenchSupport.h"
#include "game/db/DatabaseFile.h"
#include "game/db/SQLiteHelper.h"
#include "game/db/SaveFolder.h"
#include "game/db/StoredValueRules.h"
#include "game/state/GameSession.h"
#include "platform/device/DataDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

namespace {

using bench_support::BenchDataDir;

// A star payment: open, write the balance, close.
void BM_OpenWriteOneRecordClose(benchmark::State& state) {
    game::SaveFolder save; // one run of the game
    BenchDataDir dir;
    int stars = 10;
    for (auto _ : state) {
        game::SQLiteHelper db(save);
        db.WriteAssetRecord(0, ++stars);
        db.CloseDatabase();
    }
}
BENCHMARK(BM_OpenWriteOneRecordClose)->Unit(benchmark::kMillisecond);

// The records of a passed game: score, level, next level's unlock, solution; then the screenshot.
// Argument 0: each row its own commit; 1: the rows in one transaction, as the game over writes them.
void BM_GameOverRecords(benchmark::State& state) {
    game::SaveFolder save; // one run of the game
    BenchDataDir dir;
    const std::vector<std::uint8_t> picture(40000, 0x5a);
    int round = 0;
    for (auto _ : state) {
        ++round;
        {
            game::SQLiteHelper db(save);
            std::optional<game::SQLiteBase::Transaction> records;
            if (state.range(0) == 1) records.emplace(db);
            db.WriteScoreRecord(7, "2024/03/05 14:07:09", round);
            db.WriteLevelRecord(7, 0, 1, round, round, 0, true);
            db.WriteLevelRecord(8, 0, 1, 0, 0, 0, false);
            db.WriteLevelSuccessFlow(7, 1, "0,1;1,1;1,2;");
            if (records) records->Commit();
            db.CloseDatabase();
        }
        game::SQLiteHelper shot(save);
        shot.WriteLevelScreenShotRecord(7, picture);
        shot.CloseDatabase();
    }
}
BENCHMARK(BM_GameOverRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The level chooser's pictures: 20 stored PNGs (40 kB each, incompressible) read on one connection.
void BM_ReadLevelListScreenShots(benchmark::State& state) {
    game::SaveFolder save; // one run of the game
    BenchDataDir dir;
    {
        std::mt19937 random(7);
        game::SQLiteHelper db(save);
        for (int id = 0; id < 20; ++id) {
            std::vector<std::uint8_t> png(40000);
            for (auto& byte : png) byte = static_cast<std::uint8_t>(random());
            db.WriteLevelScreenShotRecord(id, png);
        }
    }
    for (auto _ : state) {
        game::SQLiteHelper db(save);
        std::size_t bytes = 0;
        for (int id = 0; id < 20; ++id) {
            if (auto picture = game::ReadLevelScreenShot(db, id)) bytes += picture->size();
        }
        db.CloseDatabase();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadLevelListScreenShots)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The check at each start of the game on a full save: 80 levels, each with a 40 kB picture.
void BM_StartCheckOfAFullSave(benchmark::State& state) {
    game::SaveFolder save; // one run of the game
    BenchDataDir dir;
    {
        game::SQLiteHelper db(save);
        const std::vector<std::uint8_t> png(40000, 0x33);
        for (int id = 0; id < 80; ++id) {
            db.WriteLevelRecord(id, id / 20, 1, 7, 1, 0, true);
            db.WriteLevelScreenShotRecord(id, png);
        }
    }
    for (auto _ : state) game::PrepareDatabaseFile(save);
}
BENCHMARK(BM_StartCheckOfAFullSave)->Unit(benchmark::kMillisecond);

} // namespace
