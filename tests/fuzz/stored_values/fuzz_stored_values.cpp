// A hand-edited save: arbitrary rows of any type (NULL, small and huge integers, reals, texts, blobs) in
// the game's tables, then a start of the game over it through every scene that reads the save (home,
// level types, levels with their pictures, the board in play and in replay, the scoreboard). Nothing
// may crash or throw, and the save must still pass SQLite's integrity check afterwards.
//
// Input (read with FuzzedDataProvider): level, language, a mask of tables left out, then rows: a table
// and one typed value per column.
#include "game/db/DatabaseFile.h"
#include "game/db/GameSchema.h"
#include "game/levels/LevelCatalogue.h"
#include "game/state/StoredPreferences.h"
#include "game/ui/StartupNotice.h"
#include "tests/fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

void BindValue(sqlite3_stmt* pStatement, int pIndex, FuzzedDataProvider& pIn) {
    switch (pIn.ConsumeIntegralInRange(0, 5)) {
    case 0:
        sqlite3_bind_null(pStatement, pIndex);
        break;
    case 1: // ids, types and counts the game knows, and just outside them
        sqlite3_bind_int(pStatement, pIndex, pIn.ConsumeIntegralInRange(-20, 100));
        break;
    case 2:
        sqlite3_bind_int64(pStatement, pIndex, pIn.ConsumeIntegral<std::int64_t>());
        break;
    case 3:
        sqlite3_bind_double(pStatement, pIndex, pIn.ConsumeFloatingPoint<double>());
        break;
    case 4: {
        const std::string text = pIn.ConsumeRandomLengthString(64);
        sqlite3_bind_text(pStatement, pIndex, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const std::string bytes = pIn.ConsumeRandomLengthString(512);
        sqlite3_bind_blob(pStatement, pIndex, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

void WriteHostileSave(const std::filesystem::path& pPath, FuzzedDataProvider& pIn) {
    fuzz::RawSave save(pPath);
    const auto leftOut = pIn.ConsumeIntegral<std::uint8_t>();
    const auto& tables = game::GameTableColumns();
    for (std::size_t t = 0; t < game::kCreateTableStatements.size(); ++t)
        if ((leftOut & (1u << t)) == 0) save.Exec(std::string(game::kCreateTableStatements[t]));
    for (int row = 0; row < 48 && pIn.remaining_bytes() > 0; ++row) {
        const game::TableColumns& table =
            tables[pIn.ConsumeIntegralInRange<std::size_t>(0, tables.size() - 1)];
        std::string columns, marks;
        for (std::string_view c : table.columns) {
            columns += (columns.empty() ? "" : ", ") + std::string(c);
            marks += marks.empty() ? "?" : ", ?";
        }
        const std::string sql =
            "insert into " + std::string(table.table) + " (" + columns + ") values (" + marks + ")";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(save.Get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            continue; // a table left out
        }
        for (int i = 1; i <= static_cast<int>(table.columns.size()); ++i) BindValue(statement, i, pIn);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
}

void Visit(platform::Engine& pEngine, const std::string& pScene, double pSeconds) {
    fuzz::Require(pEngine.LoadSceneNow(pScene), "every scene opens");
    fuzz::RunFor(pEngine, pSeconds);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return -1;
    FuzzedDataProvider in(data, size);
    const int levelId = in.ConsumeIntegralInRange(0, game::kCatalogueLevelCount - 1);
    const int language = in.ConsumeIntegralInRange(0, 2);
    const std::filesystem::path save = fuzz::FreshGameState();
    WriteHostileSave(save, in);

    using game::CommonLib;
    {
        fuzz::GameEngine engine(0.1);
        // The way every start goes: the stored preferences and progress once, then the home scene.
        game::ReadPreferencesOncePerRun();
        game::DecideLanguage(language);
        Visit(*engine, "HomeScene", 1);
        game::ShowPendingDatabaseNotice(*engine);
        game::WatchDatabaseNotices(*engine);
        fuzz::RunFor(*engine, 1);
        CommonLib::gLevelId = levelId;
        CommonLib::gLevelType = CommonLib::GetLevelTypeOfLevelId(levelId);
        Visit(*engine, "LevelTypeScene", 1);
        Visit(*engine, "LevelScene", 1.5);
        game::MainSceneLib::gPlayStatus = 1;
        Visit(*engine, CommonLib::GetMainSceneName(levelId), 1.5);
        game::MainSceneLib::gPlayStatus = 2;
        Visit(*engine, CommonLib::GetMainSceneName(levelId), 4);
        Visit(*engine, "ScoreboardScene", 2);
    }
    const game::DatabaseCheck check = game::CheckDatabaseFile(save);
    fuzz::Require(check.usable, "the save is still sound after the game has run on it");
    return 0;
}
