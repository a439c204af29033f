#include "tools/solver/ClassDatabase.h"

#include "game/board/rules/CellRules.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace game::solver {

namespace {

constexpr std::uint8_t kUnseen = 0xFF;
constexpr int kMaxClasses = 6;

// The merged puzzle's grid as a cell store for the shared slide rule.
struct ClassCells {
    std::array<int, kMaxCells>& values; // class, kBlankCell or kObstacleCell
    int rows;
    int columns;
    int Get(Cell cell) const { return values[cell.row * columns + cell.col]; }
    void MoveInto(Cell to, Cell from) {
        values[to.row * columns + to.col] = values[from.row * columns + from.col];
        values[from.row * columns + from.col] = kBlankCell;
    }
    int RowCount() const { return rows; }
    int ColumnCount() const { return columns; }
};

bool FixedCell(const PuzzleModel& model, std::uint8_t code) {
    return !model.IsButtonCode(code) && model.ValueOf(code) != kBlankCell;
}

} // namespace

std::uint64_t ClassDatabase::CountStates(const PuzzleModel& model, const std::vector<int>& classOfCode) {
    if (model.HasExchanges()) return 0;
    std::vector<int> totals(kMaxClasses + 1, 0);
    int free = 0;
    for (int cell = 0; cell < model.CellCount(); ++cell) {
        const std::uint8_t code = model.Target()[cell];
        if (FixedCell(model, code)) continue;
        ++free;
        if (model.IsButtonCode(code)) {
            if (classOfCode[code] < 0 || classOfCode[code] >= kMaxClasses) return 0;
            ++totals[classOfCode[code]];
        } else {
            ++totals[kMaxClasses];
        }
    }
    if (totals[kMaxClasses] != 1) return 0;
    // free! / prod(total!) without overflow for 20 cells: multiply step by step.
    long double count = 1;
    int placed = 0;
    for (int total : totals) {
        for (int k = 1; k <= total; ++k) count = count * (placed + k) / k;
        placed += total;
    }
    return count > 1e18L ? 0 : static_cast<std::uint64_t>(count + 0.5L);
}

std::vector<std::vector<int>> ClassDatabase::CandidateClassMaps(const PuzzleModel& model,
                                                                std::uint64_t maxStates) {
    struct Candidate {
        int misplaced; // cells whose class differs between start and target: 0 means the table says nothing
        std::uint64_t states;
        std::vector<int> classes;
    };
    std::vector<Candidate> candidates;
    for (const bool byRows : {true, false}) {
        const int lines = byRows ? model.Rows() : model.Columns();
        // Every split of the lines into runs of neighbouring lines: bit k set = a cut after line k.
        for (int cuts = 0; cuts < (1 << (lines - 1)); ++cuts) {
            std::vector<int> groupOfLine(lines);
            for (int line = 1; line < lines; ++line) {
                groupOfLine[line] = groupOfLine[line - 1] + (((cuts >> (line - 1)) & 1) ? 1 : 0);
            }
            std::vector<std::set<int>> support(model.CodeCount());
            for (int cell = 0; cell < model.CellCount(); ++cell) {
                const std::uint8_t code = model.Target()[cell];
                if (model.IsButtonCode(code)) {
                    support[code].insert(
                        groupOfLine[byRows ? cell / model.Columns() : cell % model.Columns()]);
                }
            }
            std::vector<std::set<int>> classes;
            std::vector<int> classOfCode(model.CodeCount(), -1);
            for (int code = 0; code < model.CodeCount(); ++code) {
                if (!model.IsButtonCode(static_cast<std::uint8_t>(code))) continue;
                auto it = std::find(classes.begin(), classes.end(), support[code]);
                if (it == classes.end()) it = classes.insert(classes.end(), support[code]);
                classOfCode[code] = static_cast<int>(it - classes.begin());
            }
            if (classes.size() < 3) continue; // two classes say too little
            const std::uint64_t states = CountStates(model, classOfCode);
            if (states == 0 || states > maxStates) continue;
            int misplaced = 0;
            for (int cell = 0; cell < model.CellCount(); ++cell) {
                const std::uint8_t from = model.Start()[cell];
                const std::uint8_t to = model.Target()[cell];
                if (model.IsButtonCode(from) &&
                    (!model.IsButtonCode(to) || classOfCode[from] != classOfCode[to])) {
                    ++misplaced;
                }
            }
            if (misplaced == 0) continue;
            if (std::none_of(candidates.begin(), candidates.end(),
                             [&](const Candidate& c) { return c.classes == classOfCode; })) {
                candidates.push_back({misplaced, states, classOfCode});
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.misplaced != b.misplaced ? a.misplaced > b.misplaced : a.states > b.states;
    });
    std::vector<std::vector<int>> maps;
    for (const Candidate& candidate : candidates) maps.push_back(candidate.classes);
    return maps;
}

bool ClassDatabase::Build(const PuzzleModel& model, const std::vector<int>& classOfCode, unsigned threads,
                          std::uint64_t maxStates) {
    table_.clear();
    const std::uint64_t count = CountStates(model, classOfCode);
    if (count == 0 || count > maxStates) return false;
    rows_ = model.Rows();
    columns_ = model.Columns();
    freeCells_.clear();
    freeIndexOfCell_.assign(model.CellCount(), -1);
    for (int cell = 0; cell < model.CellCount(); ++cell) {
        if (FixedCell(model, model.Target()[cell])) continue;
        freeIndexOfCell_[cell] = static_cast<int>(freeCells_.size());
        freeCells_.push_back(cell);
    }
    int classes = 0;
    for (int code = 0; code < model.CodeCount(); ++code) classes = std::max(classes, classOfCode[code] + 1);
    blankClass_ = classes;
    classOfCode_.assign(model.CodeCount(), 0xFF);
    totals_.assign(classes + 1, 0);
    for (int code = 0; code < model.CodeCount(); ++code) {
        if (model.IsButtonCode(static_cast<std::uint8_t>(code)))
            classOfCode_[code] = static_cast<std::uint8_t>(classOfCode[code]);
        if (model.ValueOf(static_cast<std::uint8_t>(code)) == kBlankCell)
            classOfCode_[code] = static_cast<std::uint8_t>(blankClass_);
    }
    for (int cell : freeCells_) ++totals_[classOfCode_[model.Target()[cell]]];

    strides_.assign(totals_.size(), 1);
    for (std::size_t c = 1; c < totals_.size(); ++c) strides_[c] = strides_[c - 1] * (totals_[c - 1] + 1);
    const int vectors = strides_.back() * (totals_.back() + 1);
    arrangements_.assign(vectors, 0);
    for (int index = 0; index < vectors; ++index) {
        // multinomial(sum; counts) by building the counts up from zero
        std::uint64_t value = 1;
        int placed = 0;
        for (std::size_t c = 0; c < totals_.size(); ++c) {
            const int n = (index / strides_[c]) % (totals_[c] + 1);
            for (int k = 1; k <= n; ++k) value = value * (placed + k) / k;
            placed += n;
        }
        arrangements_[index] = value;
    }
    // Per count vector and class: the arrangements that put a lower class first, so Rank is a sum of
    // look-ups in a table small enough to stay in cache.
    classSlots_ = static_cast<int>(totals_.size());
    below_.assign(static_cast<std::size_t>(vectors) * classSlots_, 0);
    for (int index = 0; index < vectors; ++index) {
        std::uint64_t sum = 0;
        for (int c = 0; c < classSlots_; ++c) {
            below_[static_cast<std::size_t>(index) * classSlots_ + c] = sum;
            if ((index / strides_[c]) % (totals_[c] + 1) != 0) sum += arrangements_[index - strides_[c]];
        }
    }
    fullIndex_ = 0;
    for (std::size_t c = 0; c < totals_.size(); ++c) fullIndex_ += totals_[c] * strides_[c];

    table_.assign(count, kUnseen);
    Sequence goal{};
    for (std::size_t i = 0; i < freeCells_.size(); ++i) goal[i] = classOfCode_[model.Target()[freeCells_[i]]];
    table_[Rank(goal)] = 0;

    // Layer by layer; threads share the table and may both write the same new distance, which is harmless.
    const int cells = model.CellCount();
    for (int depth = 0; depth < 254; ++depth) {
        std::atomic<std::uint64_t> added{0};
        auto expand = [&](std::uint64_t begin, std::uint64_t end) {
            std::uint64_t local = 0;
            Sequence sequence{};
            std::array<int, kMaxCells> values{};
            // Ranks follow the sequences' lexicographic order, so the next rank is the next permutation.
            if (begin < end) Unrank(begin, sequence);
            const int free = static_cast<int>(freeCells_.size());
            for (std::uint64_t rank = begin; rank < end;
                 ++rank, std::next_permutation(sequence.begin(), sequence.begin() + free)) {
                if (std::atomic_ref<std::uint8_t>(table_[rank]).load(std::memory_order_relaxed) != depth)
                    continue;
                for (int cell = 0; cell < cells; ++cell) values[cell] = kObstacleCell;
                Cell blank;
                for (std::size_t i = 0; i < freeCells_.size(); ++i) {
                    const int cell = freeCells_[i];
                    values[cell] = sequence[i] == blankClass_ ? kBlankCell : sequence[i];
                    if (sequence[i] == blankClass_) blank = {cell / columns_, cell % columns_};
                }
                auto trySlide = [&](Cell clicked) {
                    std::array<int, kMaxCells> child = values;
                    ClassCells store{child, rows_, columns_};
                    if (CheckSlide(store, blank, clicked) != SlideResult::Moved) return;
                    ApplySlide(store, blank, clicked);
                    Sequence next{};
                    for (std::size_t i = 0; i < freeCells_.size(); ++i) {
                        const int value = child[freeCells_[i]];
                        next[i] = static_cast<std::uint8_t>(value == kBlankCell ? blankClass_ : value);
                    }
                    std::atomic_ref<std::uint8_t> slot(table_[Rank(next)]);
                    if (slot.load(std::memory_order_relaxed) == kUnseen) {
                        slot.store(static_cast<std::uint8_t>(depth + 1), std::memory_order_relaxed);
                        ++local;
                    }
                };
                for (int col = 0; col < columns_; ++col) {
                    if (col != blank.col) trySlide({blank.row, col});
                }
                for (int row = 0; row < rows_; ++row) {
                    if (row != blank.row) trySlide({row, blank.col});
                }
            }
            added += local;
        };
        const unsigned workers = std::max(1u, threads);
        std::vector<std::thread> pool;
        const std::uint64_t chunk = (count + workers - 1) / workers;
        for (unsigned w = 0; w < workers; ++w) {
            const std::uint64_t begin = std::min<std::uint64_t>(count, w * chunk);
            pool.emplace_back(expand, begin, std::min<std::uint64_t>(count, begin + chunk));
        }
        for (auto& thread : pool) thread.join();
        if (added == 0) break;
    }
    return true;
}

std::uint64_t ClassDatabase::Rank(const Sequence& sequence) const {
    std::uint64_t rank = 0;
    int index = fullIndex_;
    const int free = static_cast<int>(freeCells_.size());
    for (int i = 0; i < free; ++i) {
        const int cls = sequence[i];
        rank += below_[index * classSlots_ + cls];
        index -= strides_[cls];
    }
    return rank;
}

void ClassDatabase::Unrank(std::uint64_t rank, Sequence& sequence) const {
    int index = fullIndex_;
    std::array<int, kMaxClasses + 1> left{};
    std::copy(totals_.begin(), totals_.end(), left.begin());
    const int free = static_cast<int>(freeCells_.size());
    const int classes = static_cast<int>(totals_.size());
    for (int i = 0; i < free; ++i) {
        // The last class still present whose offset the rank reaches.
        const std::uint64_t* below = &below_[index * classSlots_];
        int cls = 0;
        for (int c = 0; c < classes; ++c) {
            if (left[c] != 0 && below[c] <= rank) cls = c;
        }
        rank -= below[cls];
        sequence[i] = static_cast<std::uint8_t>(cls);
        index -= strides_[cls];
        --left[cls];
    }
}

int ClassDatabase::Distance(const Codes& codes) const {
    if (table_.empty()) return 0;
    Sequence sequence{};
    for (std::size_t i = 0; i < freeCells_.size(); ++i) sequence[i] = classOfCode_[codes[freeCells_[i]]];
    const std::uint8_t distance = table_[Rank(sequence)];
    return distance == kUnseen ? 0 : distance;
}

} // namespace game::solver
