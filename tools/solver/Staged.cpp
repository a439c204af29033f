#include "tools/solver/Staged.h"

#include "tools/solver/Search.h"
#include "tools/solver/StateTable.h"

#include <algorithm>
#include <set>

namespace game::solver {

namespace {

// Stands for every button the current stage does not place; above every value of the catalogue.
constexpr int kAnyButton = 9999;

// Shortest moves from the start of `model` to a state whose row `row` matches the model's target.
std::optional<std::vector<Move>> BreadthFirstToRow(const PuzzleModel& model, int row,
                                                   std::uint64_t maxStates) {
    auto rowDone = [&](const Codes& codes) {
        for (int col = 0; col < model.Columns(); ++col) {
            const int cell = model.IndexOf({row, col});
            if (codes[cell] != model.Target()[cell]) return false;
        }
        return true;
    };
    StateTable table;
    table.Insert(model.Pack(model.Start()), StateTable::kNone, 0);
    std::uint32_t found = rowDone(model.Start()) ? 0 : StateTable::kNone;
    for (std::uint32_t index = 0; found == StateTable::kNone && index < table.Size(); ++index) {
        if (table.Size() > maxStates) return std::nullopt;
        model.ForEachMove(model.Unpack(table.Key(index)), [&](const Move&, const Codes& child) {
            if (found != StateTable::kNone) return;
            const auto [childIndex, added] = table.Insert(model.Pack(child), index, 0);
            if (added && rowDone(child)) found = childIndex;
        });
    }
    if (found == StateTable::kNone) return std::nullopt;
    std::vector<Codes> states;
    for (std::uint32_t i = found; i != StateTable::kNone; i = table.Parent(i))
        states.push_back(model.Unpack(table.Key(i)));
    std::reverse(states.begin(), states.end());
    std::vector<Move> moves;
    for (std::size_t i = 1; i < states.size(); ++i) {
        model.ForEachMove(states[i - 1], [&](const Move& move, const Codes& child) {
            if (moves.size() < i && child == states[i]) moves.push_back(move);
        });
    }
    return moves;
}

void Lock(Grid& grid, int rows) {
    for (int row = 0; row < rows; ++row) std::fill(grid[row].begin(), grid[row].end(), kObstacleCell);
}

bool Play(Grid& grid, const PuzzleModel& model, const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        if (Slide(grid, model.CellAt(move.cell)) != SlideResult::Moved) return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<Move>> StagedSolution(const LevelDefinition& level, std::uint64_t maxStates) {
    const PuzzleModel full(level);
    if (full.HasExchanges() || !FindBlank(level.gPuzzleCurrentValues).IsSet()) return std::nullopt;
    const int rows = level.gPuzzleYNum;
    Grid current = level.gPuzzleCurrentValues;
    std::vector<Move> solution;
    for (int row = 0; row + 2 < rows; ++row) {
        // The target row's values keep their identity; every other button is one kind.
        const std::set<int> wanted(level.gPuzzleInitValues[row].begin(), level.gPuzzleInitValues[row].end());
        LevelDefinition stage = level;
        stage.gPuzzleCurrentValues = current;
        for (Grid* grid : {&stage.gPuzzleInitValues, &stage.gPuzzleCurrentValues}) {
            Lock(*grid, row);
            for (auto& line : *grid) {
                for (int& value : line) {
                    if (IsMovableButton(value) && !wanted.count(value)) value = kAnyButton;
                }
            }
        }
        const PuzzleModel model(stage);
        const auto moves = BreadthFirstToRow(model, row, maxStates);
        if (!moves || !Play(current, model, *moves)) return std::nullopt;
        solution.insert(solution.end(), moves->begin(), moves->end());
    }
    // The remaining rows exactly.
    LevelDefinition rest = level;
    rest.gPuzzleCurrentValues = current;
    Lock(rest.gPuzzleInitValues, std::max(0, rows - 2));
    Lock(rest.gPuzzleCurrentValues, std::max(0, rows - 2));
    const PuzzleModel model(rest);
    SearchLimits limits;
    limits.maxStates = maxStates;
    const SearchResult last = Solve(model, limits);
    if (!last.found) return std::nullopt;
    solution.insert(solution.end(), last.moves.begin(), last.moves.end());
    return solution;
}

} // namespace game::solver
