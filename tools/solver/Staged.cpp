/*
 * Builds a playable solution quickly by fixing the target one row at a time, and separately
 * shortens an existing one. StagedSolution tries four orientations of the board; for each,
 * StagedRows runs a breadth-first search per upper row and hands the last two rows to Solve. The
 * grid reached by one stage is the start of the next, and finished rows are turned into obstacles.
 * ShortenSolution works on a finished move list, re-solving overlapping windows between the grids
 * they connect.
 */
#include "tools/solver/Staged.h"

#include "tools/solver/Search.h"
#include "tools/solver/StateTable.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace game::solver {

namespace {

// Stands for every button the current stage does not place; above every value of the catalogue.
constexpr int kAnyButton = 9999;

// Shortest moves from the start of `model` to a state whose row `row` matches the model's target.
std::optional<std::vector<Move>> BreadthFirstToRow(const PuzzleModel& model, int row,
                                                   std::uint64_t maxStates) {
    // Compares codes, not button values, so the target row must come from the same model as the
    // state.
    auto rowDone = [&](const Codes& codes) {
        for (int col = 0; col < model.Columns(); ++col) {
            const int cell = model.IndexOf({row, col});
            if (codes[cell] != model.Target()[cell]) return false;
        }
        return true;
    };
    StateTable table;
    // The start gets index 0 and no parent, which is what ends the walk in ChainToRoot.
    table.Insert(model.Pack(model.Start()), StateTable::kNone, 0);
    // A row that already matches skips the search, and the chain is then the start state alone.
    std::uint32_t found = rowDone(model.Start()) ? 0 : StateTable::kNone;
    // The table is also the queue: children are appended while `index` walks forward. States are
    // thus expanded in order of distance, and the first match is reached in the fewest moves.
    for (std::uint32_t index = 0; found == StateTable::kNone && index < table.Size(); ++index) {
        // Tested once per expanded state, so the table can exceed the limit by the children of one
        // state.
        if (table.Size() > maxStates) return std::nullopt;
        model.ForEachMove(model.Unpack(table.Key(index)), [&](const Move&, const Codes& child) {
            // The callback does not end the enumeration, so children after the match are ignored
            // here.
            if (found != StateTable::kNone) return;
            const auto [childIndex, added] = table.Insert(model.Pack(child), index, 0);
            if (added && rowDone(child)) found = childIndex;
        });
    }
    if (found == StateTable::kNone) return std::nullopt;
    // The chain runs from the match back to the start; MovesAlong gets it reversed, in playing
    // order.
    std::vector<Codes> states = ChainToRoot(model, table, found);
    std::reverse(states.begin(), states.end());
    return model.MovesAlong(states);
}

void Lock(Grid& grid, int rows) {
    for (int row = 0; row < rows; ++row) std::fill(grid[row].begin(), grid[row].end(), kObstacleCell);
}

// Slides are applied to `grid` in place; when one is refused, those before it remain applied.
bool Play(Grid& grid, const PuzzleModel& model, const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        if (Slide(grid, model.CellAt(move.cell)) != SlideResult::Moved) return false;
    }
    return true;
}

// A mirror or transpose of the board: slides map onto slides, so a level solved in the mirrored frame is
// solved in the original by mapping the clicked cells back.
struct Frame {
    bool flipRows = false;
    bool flipColumns = false;
    bool transpose = false;
};

// `rows` and `columns` are those of the original board, so the flips must come before the swap.
// With 3 rows, 4 columns, flipColumns and transpose, (0,1) becomes (0,2) and then (2,0).
Cell ToFrame(Cell cell, const Frame& frame, int rows, int columns) {
    if (frame.flipRows) cell.row = rows - 1 - cell.row;
    if (frame.flipColumns) cell.col = columns - 1 - cell.col;
    if (frame.transpose) std::swap(cell.row, cell.col);
    return cell;
}

// Undoes ToFrame in reverse order, again with the original board's size: (2,0) on the 3 by 4 board
// swaps to (0,2) and flips back to (0,1).
Cell FromFrame(Cell cell, const Frame& frame, int rows, int columns) {
    if (frame.transpose) std::swap(cell.row, cell.col);
    if (frame.flipColumns) cell.col = columns - 1 - cell.col;
    if (frame.flipRows) cell.row = rows - 1 - cell.row;
    return cell;
}

Grid GridInFrame(const Grid& grid, const Frame& frame) {
    const int rows = Rows(grid);
    const int columns = Columns(grid);
    // Maps the last corner with the transpose only, since a flip would send it towards zero. A 3
    // by 4 board gives (2,3), then (3,2), hence 4 rows and 3 columns.
    const Cell size = ToFrame({rows - 1, columns - 1}, Frame{false, false, frame.transpose}, rows, columns);
    Grid mapped(size.row + 1, std::vector<int>(size.col + 1));
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const Cell to = ToFrame({row, col}, frame, rows, columns);
            mapped[to.row][to.col] = grid[row][col];
        }
    }
    return mapped;
}

std::optional<std::vector<Move>> StagedRows(const LevelDefinition& level, std::uint64_t maxStates);

} // namespace

std::optional<std::vector<Move>> StagedSolution(const LevelDefinition& level, std::uint64_t maxStates) {
    // Filling from each side of the board in turn; the shortest result wins.
    const PuzzleModel model(level);
    std::optional<std::vector<Move>> best;
    // StagedRows fills from row 0, so these frames start at the original top row, bottom row, left
    // column and right column respectively.
    for (const Frame frame :
         {Frame{}, Frame{true, false, false}, Frame{false, false, true}, Frame{false, true, true}}) {
        LevelDefinition mirrored = level;
        mirrored.gPuzzleInitValues = GridInFrame(level.gPuzzleInitValues, frame);
        mirrored.gPuzzleCurrentValues = GridInFrame(level.gPuzzleCurrentValues, frame);
        // A transpose exchanges the two sizes, and StagedRows takes its row count from
        // gPuzzleYNum.
        mirrored.gPuzzleXNum = Columns(mirrored.gPuzzleInitValues);
        mirrored.gPuzzleYNum = Rows(mirrored.gPuzzleInitValues);
        auto moves = StagedRows(mirrored, maxStates);
        if (!moves) continue;
        const PuzzleModel framed(mirrored);
        // Cell indices belong to the framed board: each is turned into a cell there, mapped back,
        // and indexed again on the original board.
        for (Move& move : *moves) {
            move.cell = static_cast<std::uint8_t>(model.IndexOf(
                FromFrame(framed.CellAt(move.cell), frame, level.gPuzzleYNum, level.gPuzzleXNum)));
        }
        if (!best || moves->size() < best->size()) best = std::move(moves);
    }
    return best;
}

namespace {

std::optional<std::vector<Move>> StagedRows(const LevelDefinition& level, std::uint64_t maxStates) {
    const PuzzleModel full(level);
    // The stages play plain slides only, which need a blank, so levels with exchanges or without a
    // blank are refused.
    if (full.HasExchanges() || !FindBlank(level.gPuzzleCurrentValues).IsSet()) return std::nullopt;
    const int rows = level.gPuzzleYNum;
    Grid current = level.gPuzzleCurrentValues;
    std::vector<Move> solution;
    // Stops two rows short: with 4 rows, the stages cover rows 0 and 1. With 2 rows or fewer there
    // is no stage and Solve does everything.
    for (int row = 0; row + 2 < rows; ++row) {
        // The target row's values keep their identity; every other button is one kind.
        const std::set<int> wanted(level.gPuzzleInitValues[row].begin(), level.gPuzzleInitValues[row].end());
        LevelDefinition stage = level;
        stage.gPuzzleCurrentValues = current;
        // Start and target must be locked and merged alike, or their codes would not compare.
        // Locking the rows above keeps this stage from disturbing them, and merging makes grids
        // that differ only in unwanted buttons one state.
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
        // The moves are replayed on the unmerged grid, because the next stage needs to know where
        // each real button ended up.
        if (!moves || !Play(current, model, *moves)) return std::nullopt;
        solution.insert(solution.end(), moves->begin(), moves->end());
    }
    // The remaining rows exactly.
    LevelDefinition rest = level;
    rest.gPuzzleCurrentValues = current;
    // The finished rows become obstacles in the target as well, so both grids agree there. The max
    // keeps the count from going negative on a one-row board.
    Lock(rest.gPuzzleInitValues, std::max(0, rows - 2));
    Lock(rest.gPuzzleCurrentValues, std::max(0, rows - 2));
    const PuzzleModel model(rest);
    // Only the state limit is passed on; the time budget and the other limits keep their defaults.
    // The result is used whenever a solution is found, proven minimal or not.
    SearchLimits limits;
    limits.maxStates = maxStates;
    const SearchResult last = Solve(model, limits);
    if (!last.found) return std::nullopt;
    solution.insert(solution.end(), last.moves.begin(), last.moves.end());
    return solution;
}

} // namespace

std::vector<Move> ShortenSolution(const LevelDefinition& level, std::vector<Move> moves,
                                  std::uint64_t maxStates, double seconds) {
    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    const PuzzleModel model(level);
    // On success `states[i]` is the position before move i, with one more state than moves. An
    // empty result means some move did not apply.
    auto statesAlong = [&](const std::vector<Move>& path) {
        std::vector<Codes> states{model.Start()};
        for (const Move& move : path) {
            bool applied = false;
            model.ForEachMove(states.back(), [&](const Move& candidate, const Codes& child) {
                if (applied || candidate.kind != move.kind || candidate.cell != move.cell ||
                    candidate.first != move.first || candidate.second != move.second) {
                    return;
                }
                applied = true;
                states.push_back(child);
            });
            if (!applied) return std::vector<Codes>{};
        }
        return states;
    };
    bool improved = true;
    // Every replacement removes at least one move, so the passes must come to an end even without
    // the time limit.
    while (improved && elapsed() < seconds) {
        improved = false;
        for (const int window : {24, 18, 12}) {
            // Windows advance by a third of their length, 8 moves for a window of 24, so a seam of
            // one window lies inside another.
            for (std::size_t begin = 0; begin < moves.size() && elapsed() < seconds; begin += window / 3) {
                // Replayed for each window, since an earlier replacement may have changed the
                // moves and their positions.
                const std::vector<Codes> states = statesAlong(moves);
                if (states.empty()) return moves;
                const std::size_t end = std::min(moves.size(), begin + window);
                LevelDefinition stretch = level;
                stretch.gPuzzleCurrentValues = model.ToGrid(states[begin]);
                // The last stretch may end in any solved grid; the others end exactly where they did.
                if (end < moves.size()) stretch.gPuzzleInitValues = model.ToGrid(states[end]);
                SearchLimits limits;
                limits.maxStates = maxStates;
                // The floor of one second gives a late window a usable budget, so the total can
                // run past `seconds`.
                limits.budgetSeconds = std::max(1.0, seconds - elapsed());
                const SearchResult shorter = Solve(PuzzleModel(stretch), limits);
                // A replacement of equal length is rejected too; accepting it would set `improved`
                // and could keep the loop running without progress.
                if (!shorter.found || shorter.moves.size() >= end - begin) continue;
                // An inner stretch ends in the same grid as before, so the moves after it still
                // apply.
                moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(begin),
                            moves.begin() + static_cast<std::ptrdiff_t>(end));
                moves.insert(moves.begin() + static_cast<std::ptrdiff_t>(begin), shorter.moves.begin(),
                             shorter.moves.end());
                improved = true;
            }
        }
    }
    return moves;
}

} // namespace game::solver
