// A hand-edited save: arbitrary rows of any type (NULL, small and huge integers, reals, long texts,
// large blobs) in tables of any shape (as the game makes them, left out, with a column more or one
// less, a view in their place, a trigger that refuses writes), an odd journal or write-ahead log
// beside it, then a start of the game over it through every scene that reads the save (home,
// settings, level types, levels with their pictures, the board with random input during play and in
// replay, the scoreboard). Nothing may crash, throw or block; a save the game must leave alone is
// left byte for byte, and any other save still passes SQLite's integrity check afterwards.
//
// Input (read with FuzzedDataProvider): level, language, one shape per table, the form of the faces
// preference table, the companion file, rows (a table and one typed value per column), then the
// events sent during play.
#include "game/db/DatabaseFile.h"
#include "game/db/GameSchema.h"
#include "game/db/UnsavedSession.h"
#include "game/levels/LevelCatalogue.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/StoredPreferences.h"
#include "game/ui/StartupNotice.h"
#include "tests/fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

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
        const std::string text = pIn.ConsumeRandomLengthString(4096);
        sqlite3_bind_text(pStatement, pIndex, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const std::string bytes = pIn.ConsumeRandomLengthString(65536);
        sqlite3_bind_blob(pStatement, pIndex, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

enum class Shape { AsTheGameMakes, LeftOut, ExtraColumn, MissingColumn, View, RefusingTrigger };

// The table as the game makes it, or changed as a player or another program might have.
void MakeTable(fuzz::RawSave& pSave, std::size_t pIndex, Shape pShape) {
    const game::TableColumns& table = game::GameTableColumns()[pIndex];
    const std::string name(table.table);
    std::string columns;
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (pShape != Shape::MissingColumn || c + 1 < table.columns.size() || c == 0)
            columns += (columns.empty() ? "" : ", ") + std::string(table.columns[c]) + " int";
    switch (pShape) {
    case Shape::LeftOut:
        return;
    case Shape::AsTheGameMakes:
        pSave.Exec(std::string(game::kCreateTableStatements[pIndex]));
        return;
    case Shape::ExtraColumn:
        pSave.Exec("create table " + name + " (" + columns + ", extra text)");
        return;
    case Shape::MissingColumn:
        pSave.Exec("create table " + name + " (" + columns + ")");
        return;
    case Shape::View: {
        std::string selected;
        for (std::string_view c : table.columns)
            selected += (selected.empty() ? "1 as " : ", 1 as ") + std::string(c);
        pSave.Exec("create view " + name + " as select " + selected);
        return;
    }
    case Shape::RefusingTrigger:
        pSave.Exec(std::string(game::kCreateTableStatements[pIndex]));
        pSave.Exec("create trigger refuse_" + name + " before insert on " + name +
                   " begin select raise(abort, 'refused'); end");
        return;
    }
}

// What lies beside the save: nothing, a hot journal of junk, or a journal or log that is no file.
void MakeCompanion(const std::filesystem::path& pSave, int pKind) {
    const std::string journal = pSave.string() + "-journal";
    const std::string wal = pSave.string() + "-wal";
    switch (pKind) {
    case 1:
        std::ofstream(journal) << "not a journal at all";
        break;
    case 2:
        ::mkfifo(journal.c_str(), 0600);
        break;
    case 3:
        std::filesystem::create_directory(journal);
        break;
    case 4:
        std::filesystem::create_symlink(pSave.parent_path() / "nothing", journal);
        break;
    case 5:
        ::mkfifo(wal.c_str(), 0600);
        break;
    case 6:
        std::filesystem::create_directory(wal);
        break;
    default:
        break;
    }
}

void WriteHostileSave(const std::filesystem::path& pPath, FuzzedDataProvider& pIn) {
    fuzz::RawSave save(pPath);
    if (pIn.ConsumeBool()) save.Exec("PRAGMA journal_mode = WAL");
    const auto& tables = game::GameTableColumns();
    for (std::size_t t = 0; t < game::kCreateTableStatements.size(); ++t)
        MakeTable(save, t, static_cast<Shape>(pIn.ConsumeIntegralInRange(0, 5)));
    // The faces preference: none yet, as the game makes it, or without its column.
    switch (pIn.ConsumeIntegralInRange(0, 2)) {
    case 1:
        save.Exec("create table facePreference (symbol_faces int)");
        break;
    case 2:
        save.Exec("create table facePreference (faces int)");
        break;
    default:
        break;
    }
    save.Exec("begin");
    for (int row = 0; row < 512 && pIn.remaining_bytes() > 16; ++row) {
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
            continue; // a table left out, a view, a column less
        }
        for (int i = 1; i <= static_cast<int>(table.columns.size()); ++i) BindValue(statement, i, pIn);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    save.Exec("commit");
}

std::string Bytes(const std::filesystem::path& pPath) {
    std::ifstream in(pPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Visit(platform::Engine& pEngine, const std::string& pScene, double pSeconds) {
    fuzz::Require(pEngine.LoadSceneNow(pScene), "every scene opens");
    fuzz::RunFor(pEngine, pSeconds);
}

// Presses and releases anywhere on the screen, a few frames apart, as a player might during play.
void PlayAtRandom(platform::Engine& pEngine, FuzzedDataProvider& pIn) {
    for (int event = 0; event < 24 && pIn.remaining_bytes() > 0; ++event) {
        const platform::Vec2 at{static_cast<float>(pIn.ConsumeIntegralInRange(0, pEngine.ScreenWidth())),
                                static_cast<float>(pIn.ConsumeIntegralInRange(0, pEngine.ScreenHeight()))};
        pEngine.SendPointer({platform::PointerKind::Down, at});
        pEngine.SendPointer({platform::PointerKind::Up, at});
        fuzz::RunFor(pEngine, pIn.ConsumeIntegralInRange(0, 20) * 0.1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 262144) return -1;
    FuzzedDataProvider in(data, size);
    const int levelId = in.ConsumeIntegralInRange(0, game::kCatalogueLevelCount - 1);
    const int language = in.ConsumeIntegralInRange(0, 2);
    const int companion = in.ConsumeIntegralInRange(0, 6);
    const std::filesystem::path save = fuzz::FreshGameState();
    WriteHostileSave(save, in);
    MakeCompanion(save, companion);
    const std::string before = Bytes(save);

    std::optional<game::UnsavedReason> unsaved;
    {
        fuzz::GameEngine engine(0.1);
        game::GameSession& session = game::Session(*engine);
        // The way every start goes: the stored preferences and progress once, then the home scene.
        game::ReadPreferencesOncePerRun(session);
        game::DecideLanguage(session, language);
        Visit(*engine, "HomeScene", 1);
        game::ShowPendingDatabaseNotice(*engine);
        game::WatchDatabaseNotices(*engine);
        fuzz::RunFor(*engine, 1);
        Visit(*engine, "SetupScene", 1);
        session.current.gLevelId = levelId;
        session.current.gLevelType = session.settings.GetLevelTypeOfLevelId(levelId);
        Visit(*engine, "LevelTypeScene", 1);
        Visit(*engine, "LevelScene", 1.5);
        game::Session(*engine).mainScene.gPlayStatus = 1;
        Visit(*engine, session.settings.GetMainSceneName(levelId), 0.5);
        PlayAtRandom(*engine, in);
        game::WriteDecidedGameBeforeQuit(*engine);
        game::Session(*engine).mainScene.gPlayStatus = 2;
        Visit(*engine, session.settings.GetMainSceneName(levelId), 4);
        Visit(*engine, "ScoreboardScene", 2);
        unsaved = session.save.unsaved.Reason();
    }
    if (unsaved == game::UnsavedReason::JournalNotAFile || unsaved == game::UnsavedReason::ForeignSchema) {
        fuzz::Require(Bytes(save) == before, "a save the game leaves alone is unchanged");
        return 0;
    }
    const game::DatabaseCheck check = game::CheckDatabaseFile(save);
    fuzz::Require(check.usable, "the save is still sound after the game has run on it");
    return 0;
}
