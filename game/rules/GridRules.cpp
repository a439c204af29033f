/*
 * Supplies the basic grid operations and the replay of a recorded game. Lookups, range checks and
 * exchanges are plain functions on a Grid, and sliding and the solved test pass the grid to the
 * shared cell-store rules. For a replay the text is parsed into cells, each cell is played through
 * the click machine on a private copy of the start grid, and each result is turned into an
 * outcome. Malformed text gives no replay at all, while an illegal move is recorded in the
 * outcomes.
 */
#include "game/rules/GridRules.h"

#include "game/rules/CellRules.h"
#include "game/rules/ClickMachine.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

// One decimal integer of an entry: digits, or exactly -1.
std::optional<int> ParseCoordinate(std::string_view text) {
    // Six digits reach 999999 at most, which fits an int, so the conversion below can't overflow.
    // "+5", "-2" and " 1" are refused, while "007" gives 7.
    if (text.empty() || text.size() > 6) return std::nullopt;
    if (text == "-1") return -1;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

int Rows(const Grid& grid) {
    return static_cast<int>(grid.size());
}

// Takes the first row's length for the whole grid, so callers that need a rectangle have to check
// the other rows.
int Columns(const Grid& grid) {
    return grid.empty() ? 0 : static_cast<int>(grid.front().size());
}

// The row is tested before it is used as an index, and the column is compared with that row's own
// length.
bool IsInside(const Grid& grid, Cell cell) {
    return cell.row >= 0 && cell.col >= 0 && cell.row < Rows(grid) &&
           cell.col < static_cast<int>(grid[cell.row].size());
}

// Searches row by row from the top left, so the first of several equal cells wins. An unset cell
// means the value wasn't found.
Cell FindFirst(const Grid& grid, int value) {
    for (int row = 0; row < Rows(grid); ++row) {
        const auto& cells = grid[row];
        for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
            if (cells[col] == value) return {row, col};
        }
    }
    return {};
}

// Changes the grid only when the result is Moved. An empty onMove is allowed.
SlideResult Slide(Grid& values, Cell clicked, const std::function<void(Cell from, Cell to)>& onMove) {
    const Cell blank = FindBlank(values);
    MutableGridCells cells{values};
    const SlideResult result = CheckSlide(cells, blank, clicked);
    if (result != SlideResult::Moved) return result;
    ApplySlide(cells, blank, clicked, [&onMove](Cell from, Cell to) {
        if (onMove) onMove(from, to);
    });
    return result;
}

// Gives the rectangle, ends included, that spans the exchanged cells. An all-sides switch at row
// 1, column 2 needs rows 0 to 2 and columns 1 to 3.
ExchangeRange SwitchExchangeRange(int kind, Cell button) {
    if (!IsSwitchKind(kind)) return {};
    const bool vertical = kind == kSwitchUpDown || kind == kSwitchAll;
    const bool horizontal = kind == kSwitchLeftRight || kind == kSwitchAll;
    return {vertical ? button.row - 1 : button.row, vertical ? button.row + 1 : button.row,
            horizontal ? button.col - 1 : button.col, horizontal ? button.col + 1 : button.col};
}

// The ends are inclusive, hence the strict comparison: with 3 columns, a left-right switch in
// column 2 reaches column 3 and doesn't fit.
bool ExchangeRangeFits(const ExchangeRange& range, int columns, int rows) {
    return range.fromRow >= 0 && range.fromCol >= 0 && range.toCol < columns && range.toRow < rows;
}

// Doesn't look at the grid, so a button at the edge yields cells outside it. Check the range with
// ExchangeRangeFits before exchanging. Other kinds give no pairs.
std::vector<std::pair<Cell, Cell>> SwitchPairs(int kind, Cell button) {
    std::vector<std::pair<Cell, Cell>> pairs;
    if (kind == kSwitchUpDown || kind == kSwitchAll) {
        pairs.push_back({{button.row - 1, button.col}, {button.row + 1, button.col}});
    }
    if (kind == kSwitchLeftRight || kind == kSwitchAll) {
        pairs.push_back({{button.row, button.col - 1}, {button.row, button.col + 1}});
    }
    return pairs;
}

// Both cells have to be inside the grid, as nothing is checked here.
void ExchangeCells(Grid& grid, Cell a, Cell b) {
    std::swap(grid[a.row][a.col], grid[b.row][b.col]);
}

// For a left-right button at row 1, a choice in row 2 is refused and one in row 1 passes. The
// comparison with the first choice applies only once that is set, and it is the only limit on a
// free swap.
TransformChoice CheckTransformChoice(int status, Cell transformButton, Cell firstChoice, Cell choice) {
    if (status == kTransformLeftRight && choice.row != transformButton.row)
        return TransformChoice::NotInSameRow;
    if (status == kTransformUpDown && choice.col != transformButton.col)
        return TransformChoice::NotInSameColumn;
    if (firstChoice.IsSet() && choice == firstChoice) return TransformChoice::SameAsFirst;
    return TransformChoice::Accepted;
}

bool IsSolved(const Grid& current, const Grid& target) {
    // The cell comparison reads the target at the current grid's positions, so differing shapes
    // have to be ruled out first.
    if (Rows(current) != Rows(target)) return false;
    for (int row = 0; row < Rows(current); ++row) {
        // Only rectangular grids of one size compare.
        if (Columns(current) != static_cast<int>(current[row].size()) ||
            current[row].size() != target[row].size()) {
            return false;
        }
    }
    // Two empty grids get this far and count as solved, since no cell differs.
    return IsSolvedCells(GridCells{current}, GridCells{target});
}

std::string WalkedStepEntry(Cell cell) {
    return std::to_string(cell.row) + "," + std::to_string(cell.col) + ";";
}

std::optional<Cell> ParseWalkedStepEntry(std::string_view entry) {
    const auto comma = entry.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto row = ParseCoordinate(entry.substr(0, comma));
    // Everything after the first comma is the column, so "1,2,3" fails on "2,3".
    const auto col = ParseCoordinate(entry.substr(comma + 1));
    if (!row || !col) return std::nullopt;
    // -1 only ever stands for a free swap, which names no cell at all.
    if ((*row == -1) != (*col == -1)) return std::nullopt;
    return Cell{*row, *col};
}

// An empty text gives an empty list, which is not a failure. One bad entry rejects the whole text,
// as does "1,2;3,4", whose last entry lacks its semicolon.
std::optional<std::vector<Cell>> ParseWalkedSteps(std::string_view text) {
    std::vector<Cell> entries;
    while (!text.empty()) {
        const auto end = text.find(';');
        if (end == std::string_view::npos) return std::nullopt; // every entry is terminated
        const auto entry = ParseWalkedStepEntry(text.substr(0, end));
        if (!entry) return std::nullopt;
        // Drops the entry with its semicolon: for "1,2;3,4;" the end is 3, so 4 characters go and
        // "3,4;" remains.
        text.remove_prefix(end + 1);
        entries.push_back(*entry);
    }
    return entries;
}

// Refusals fall under the default, and so do entries that come after the game's end.
bool IsLegal(WalkedEntryOutcome outcome) {
    switch (outcome) {
    case WalkedEntryOutcome::Slid:
    case WalkedEntryOutcome::Switched:
    case WalkedEntryOutcome::TransformStarted:
    case WalkedEntryOutcome::FirstChosen:
    case WalkedEntryOutcome::Exchanged:
        return true;
    default:
        return false;
    }
}

// A text that stops in the middle of a transform isn't legal even if each entry was accepted. No
// entries at all count as legal.
bool WalkedStepsReplay::AllLegal() const {
    return !transformPending && std::all_of(outcomes.begin(), outcomes.end(), IsLegal);
}

namespace {

// Groups the finer click results. There is no default, so a compiler can warn when a new
// ClickResult isn't handled.
WalkedEntryOutcome EntryOutcome(ClickResult result) {
    switch (result) {
    case ClickResult::Slid:
        return WalkedEntryOutcome::Slid;
    case ClickResult::Switched:
        return WalkedEntryOutcome::Switched;
    case ClickResult::TransformStarted:
        return WalkedEntryOutcome::TransformStarted;
    case ClickResult::FirstChosen:
        return WalkedEntryOutcome::FirstChosen;
    case ClickResult::Exchanged:
        return WalkedEntryOutcome::Exchanged;
    case ClickResult::NoBlank:
    case ClickResult::FunctionCellBetween:
    case ClickResult::NotInLine:
        return WalkedEntryOutcome::SlideRefused;
    case ClickResult::SwitchOutOfRange:
        return WalkedEntryOutcome::SwitchOutOfRange;
    case ClickResult::ObstacleClicked:
        return WalkedEntryOutcome::ObstacleClicked;
    case ClickResult::NotInSameRow:
    case ClickResult::NotInSameColumn:
    case ClickResult::SameAsFirst:
        return WalkedEntryOutcome::ChoiceRefused;
    case ClickResult::SwitchWhileChoosing:
    case ClickResult::TransformWhileChoosing:
        return WalkedEntryOutcome::BusyChoosing;
    case ClickResult::Ignored:
        break;
    }
    return WalkedEntryOutcome::NoButton;
}

} // namespace

// Plays the entries in order and yields one outcome for each, so the outcomes line up with the
// entries. A limit of 0 or less means no limit.
WalkedStepsReplay ReplayWalkedSteps(const Grid& start, const Grid& target, const std::vector<Cell>& entries,
                                    int limitSteps) {
    WalkedStepsReplay replay;
    PlayState state;
    state.gPuzzleCurrentValues = start;
    replay.outcomes.reserve(entries.size());
    for (const Cell entry : entries) {
        // Later entries are marked but not played, which keeps the steps and the grid as they were
        // when the game ended.
        if (replay.solved || replay.failedAtLimit) {
            replay.outcomes.push_back(WalkedEntryOutcome::AfterGameEnd);
            continue;
        }
        const ClickOutcome outcome = PlayWalkedEntry(state, entry);
        replay.outcomes.push_back(EntryOutcome(outcome.result));
        // The replay has no animation to wait for. Without this the next entry would still be
        // taken as a choice of the finished transform.
        if (outcome.result == ClickResult::Exchanged) EndTransform(state);
        // Uncounted entries haven't changed the grid, so there is no result to check.
        if (!outcome.Counted()) continue;
        // The board's result check after the move; it also takes clicks again after an exchange.
        ReleaseClickLock(state);
        // Solving is tested before the limit, so with a limit of 5 a fifth step that solves the
        // level wins.
        if (IsSolved(state.gPuzzleCurrentValues, target))
            replay.solved = true;
        else if (limitSteps > 0 && state.gAlreadyWalkedSteps >= limitSteps)
            replay.failedAtLimit = true;
    }
    replay.steps = state.gAlreadyWalkedSteps;
    // Stays true when the entries end before the second choice, which AllLegal then refuses.
    replay.transformPending = state.gTransformStatus != 0;
    replay.grid = std::move(state.gPuzzleCurrentValues);
    return replay;
}

// No value means the text couldn't be parsed. A parsed text with illegal moves still returns a
// replay.
std::optional<WalkedStepsReplay> ReplayWalkedSteps(const Grid& start, const Grid& target,
                                                   std::string_view text, int limitSteps) {
    const auto entries = ParseWalkedSteps(text);
    if (!entries) return std::nullopt;
    return ReplayWalkedSteps(start, target, *entries, limitSteps);
}

} // namespace game
