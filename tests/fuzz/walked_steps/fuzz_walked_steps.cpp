// Walked-steps texts, as a save or `gridslide-solve --check` hands them over: the parser, the pure replay
// over a catalogue level, and (for every second input) the board's own replay of the text as a stored
// solution. Input: a level byte, a mode byte, then the text.
#include "game/board/MainSceneProgram.h"
#include "game/board/rules/GridRules.h"
#include "game/db/SQLiteHelper.h"
#include "game/levels/LevelCatalogue.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

std::vector<int> SortedValues(const game::Grid& pGrid) {
    std::vector<int> values;
    for (const auto& row : pGrid) values.insert(values.end(), row.begin(), row.end());
    std::sort(values.begin(), values.end());
    return values;
}

bool CountsAStep(game::WalkedEntryOutcome pOutcome) {
    using game::WalkedEntryOutcome;
    return pOutcome == WalkedEntryOutcome::Slid || pOutcome == WalkedEntryOutcome::Switched ||
           pOutcome == WalkedEntryOutcome::Exchanged;
}

void CheckPureReplay(const game::LevelDefinition& pLevel, std::string_view pText) {
    using fuzz::Require;
    const auto entries = game::ParseWalkedSteps(pText);
    if (entries) {
        std::string canonical;
        for (game::Cell cell : *entries) canonical += game::WalkedStepEntry(cell);
        const auto again = game::ParseWalkedSteps(canonical);
        Require(again && *again == *entries, "a parsed text written out again parses to the same entries");
    }
    const auto replay = game::ReplayWalkedSteps(pLevel.gPuzzleCurrentValues, pLevel.gPuzzleInitValues, pText,
                                                pLevel.gFinishLimitSteps);
    Require(replay.has_value() == entries.has_value(), "the replay takes exactly the texts the parser takes");
    if (!replay) return;
    Require(replay->outcomes.size() == entries->size(), "one outcome per entry");
    Require(SortedValues(replay->grid) == SortedValues(pLevel.gPuzzleCurrentValues),
            "moves only rearrange the buttons of the level");
    const auto counted = std::count_if(replay->outcomes.begin(), replay->outcomes.end(), CountsAStep);
    Require(replay->steps == counted, "every slide, switch and exchange is one step, nothing else is");
    Require(!(replay->solved && replay->failedAtLimit), "a game is won or lost, not both");
    Require(!replay->solved || game::IsSolved(replay->grid, pLevel.gPuzzleInitValues), "solved means solved");
    if (pLevel.gFinishLimitSteps > 0)
        Require(replay->steps <= pLevel.gFinishLimitSteps, "no step is played past the limit");
}

// The text as the stored solution of the level, replayed by the board until the replay ends or the
// game is decided (a bounded stretch of game time either way).
void ReplayOnTheBoard(int pLevelId, std::string_view pText) {
    fuzz::FreshGameState();
    {
        game::SQLiteHelper db;
        db.WriteLevelRecord(pLevelId, game::CommonLib::GetLevelTypeOfLevelId(pLevelId), 1, 1, 1, 0, true);
        db.WriteLevelSuccessFlow(pLevelId, 1, std::string(pText));
    }
    game::CommonLib::gLevelId = pLevelId;
    game::CommonLib::gLevelType = game::CommonLib::GetLevelTypeOfLevelId(pLevelId);
    game::MainSceneLib::gPlayStatus = 2;
    // A coarse frame (a slow device): the replay waits 1.5 s an entry.
    fuzz::GameEngine engine(0.1);
    fuzz::Require(engine->LoadSceneNow(game::CommonLib::GetMainSceneName(pLevelId)), "the level opens");
    const double limit = 2 + 1.6 * static_cast<double>(std::min<std::size_t>(pText.size() / 4 + 1, 40));
    for (double t = 0; t < limit; t += 0.5) {
        fuzz::RunFor(*engine, 0.5);
        platform::SceneObject* holder = engine->Find("MainSceneProgramObj");
        if (!holder) break; // the game was decided and the scoreboard opened
        if (holder->Get<game::MainSceneProgram>()->gReplayStatus == -1) break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 4096) return -1;
    const int levelId = data[0] % game::kCatalogueLevelCount;
    const bool onBoard = (data[1] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    game::LevelDefinition level;
    fuzz::Require(game::SelectLevelDefinition(levelId, level), "every catalogue level has a definition");
    CheckPureReplay(level, text);
    if (onBoard) ReplayOnTheBoard(levelId, text);
    return 0;
}
