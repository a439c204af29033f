// Walked-steps texts, as a save or `gridslide-solve --check` hands them over: the parser, the pure replay
// over a catalogue level, and (for every second input) the board's own replay of the text as a stored
// solution, which must agree with the pure replay. Input: a level byte, a mode byte, then the text.
#include "game/db/SQLiteHelper.h"
#include "game/db/SaveFolder.h"
#include "game/levels/LevelCatalogue.h"
#include "game/rules/GridRules.h"
#include "game/scenes/board/MainSceneProgram.h"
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

// The entries the board's replay plays: it stops at the first it cannot parse or that lies off the board.
std::vector<game::Cell> EntriesTheBoardPlays(const game::Grid& pGrid, std::string_view pText) {
    std::vector<game::Cell> entries;
    while (!pText.empty()) {
        const auto end = pText.find(';');
        if (end == std::string_view::npos) break;
        const auto cell = game::ParseWalkedStepEntry(pText.substr(0, end));
        if (!cell || (*cell != game::Cell{-1, -1} && !game::IsInside(pGrid, *cell))) break;
        entries.push_back(*cell);
        pText.remove_prefix(end + 1);
    }
    return entries;
}

// The text as the stored solution of the level, replayed by the board; it must end where the pure
// replay of the same entries ends: the same grid and steps, solved or not alike.
void ReplayOnTheBoard(int pLevelId, const game::LevelDefinition& pLevel, std::string_view pText) {
    using fuzz::Require;
    const std::vector<game::Cell> played = EntriesTheBoardPlays(pLevel.gPuzzleCurrentValues, pText);
    if (played.size() > 40) return; // minutes of game time
    fuzz::FreshGameState();
    // A coarse frame (a slow device): the replay waits 1.5 s an entry.
    fuzz::GameEngine engine(0.1);
    game::GameSession& session = game::Session(*engine);
    {
        game::SQLiteHelper db(session.save);
        db.WriteLevelRecord(pLevelId, session.settings.GetLevelTypeOfLevelId(pLevelId), 1, 1, 1, 0, true);
        db.WriteLevelSuccessFlow(pLevelId, 1, std::string(pText));
    }
    session.current.gLevelId = pLevelId;
    session.current.gLevelType = session.settings.GetLevelTypeOfLevelId(pLevelId);
    session.mainScene.gPlayStatus = 2;
    Require(engine->LoadSceneNow(session.settings.GetMainSceneName(pLevelId)), "the level opens");
    // A second after the start, then a finger and a click every 1.5 s; the result shows for 2.5 s.
    fuzz::RunFor(*engine, 1 + 1.5 * static_cast<double>(played.size()) + 4);
    const game::WalkedStepsReplay pure = game::ReplayWalkedSteps(
        pLevel.gPuzzleCurrentValues, pLevel.gPuzzleInitValues, played, pLevel.gFinishLimitSteps);
    platform::SceneObject* holder = engine->Find("MainSceneProgramObj");
    Require(holder != nullptr, "a replay stays on the board, solved or not");
    const auto& board = *holder->Get<game::MainSceneProgram>();
    Require(board.IsBoardSolved() == pure.solved, "the board is solved exactly when the rules say so");
    Require(board.replay.gReplayStatus == -1, "the replay has ended");
    Require(board.playState.gPuzzleCurrentValues == pure.grid, "the board ends on the grid the rules give");
    Require(board.playState.gAlreadyWalkedSteps == pure.steps, "the board counts the steps the rules count");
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
    if (onBoard) ReplayOnTheBoard(levelId, level, text);
    return 0;
}
