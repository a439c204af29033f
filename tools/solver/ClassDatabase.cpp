#include "tools/solver/ClassDatabase.h"

#include "game/rules/CellRules.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace game::solver {

namespace {

constexpr std::uint8_t kUnseen = 0xFF;
constexpr int kMaxClasses = 6;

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
                          std::uint64_t maxStates, CountedSlides counted, Deadline deadline) {
    table_.clear();
    const std::uint64_t count = CountStates(model, classOfCode);
    if (count == 0 || count > maxStates || count >= (1u << 30)) return false;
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

    counted_ = counted;
    table_.assign(count, kUnseen);
    Sequence goal{};
    for (std::size_t i = 0; i < freeCells_.size(); ++i) goal[i] = classOfCode_[model.Target()[freeCells_[i]]];
    table_[Rank(goal)] = 0;

    // Every slide, per free cell of the blank: the free cells from the blank to the clicked button, which
    // is all a slide needs to know (the shared slide rule accepts exactly the runs without fixed cells).
    struct Slide {
        std::array<std::uint8_t, 5> path{}; // path[0] the blank, path[length] the clicked button
        std::uint8_t length = 0;
        std::uint8_t lowest = 0; // the first position of the sequence the slide changes
        bool costs = true;
        bool horizontal = false;
    };
    const int free = static_cast<int>(freeCells_.size());
    std::vector<std::vector<Slide>> slidesFrom(free);
    for (int from = 0; from < free; ++from) {
        const Cell blank{freeCells_[from] / columns_, freeCells_[from] % columns_};
        for (const auto& [rowStep, colStep] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            Slide slide;
            slide.path[0] = static_cast<std::uint8_t>(from);
            const bool horizontal = rowStep == 0;
            slide.costs =
                counted == CountedSlides::All || (counted == CountedSlides::Horizontal) == horizontal;
            slide.horizontal = horizontal;
            for (Cell cell{blank.row + rowStep, blank.col + colStep};
                 cell.row >= 0 && cell.col >= 0 && cell.row < rows_ && cell.col < columns_;
                 cell = {cell.row + rowStep, cell.col + colStep}) {
                const int index = freeIndexOfCell_[cell.row * columns_ + cell.col];
                if (index < 0) break; // a fixed cell stops every slide through it
                slide.path[++slide.length] = static_cast<std::uint8_t>(index);
                slide.lowest = std::min(slide.path[0], static_cast<std::uint8_t>(index));
                slidesFrom[from].push_back(slide);
            }
        }
    }

    // Layer by layer from the goal (a 0-1 search when some slides are free), each layer a list of states.
    // The threads share the table; a distance only ever goes down, by compare-and-swap, so a race can cost
    // time but never leave a value too high.
    std::atomic<bool> late{false};
    auto lower = [&](std::uint64_t rank, std::uint8_t distance) {
        std::atomic_ref<std::uint8_t> slot(table_[rank]);
        std::uint8_t seen = slot.load(std::memory_order_relaxed);
        while (seen > distance) {
            if (slot.compare_exchange_weak(seen, distance, std::memory_order_relaxed)) return true;
        }
        return false;
    };
    // A layer entry is the arrangement itself, three bits a cell, so that expanding it needs no unranking
    // (the rank comes out of the same pass that ranks the children). Where every slide costs, the entry also
    // says along which axis it was first reached (top bits): a slide along that same axis leads back to the
    // layer before or to a state one slide from there, so it is left out. Whichever parent listed the
    // state, the states that skipped slide leads to are found from that parent.
    constexpr int kCellBits = 3;
    constexpr std::uint64_t kCellMask = (1u << kCellBits) - 1;
    constexpr std::uint64_t kSequenceMask = (1ull << 62) - 1;
    constexpr std::uint64_t kByHorizontal = 1ull << 62;
    constexpr std::uint64_t kByVertical = 2ull << 62;
    static_assert(kMaxCells * kCellBits <= 62 && kMaxClasses < (1 << kCellBits));
    auto pack = [&](const Sequence& sequence) {
        std::uint64_t packed = 0;
        for (int i = 0; i < free; ++i) packed |= static_cast<std::uint64_t>(sequence[i]) << (kCellBits * i);
        return packed;
    };
    const bool alternate = counted == CountedSlides::All;
    std::vector<std::uint64_t> layer{pack(goal)};
    const unsigned workers = std::max(1u, threads);
    for (int depth = 0; depth < 254 && !layer.empty(); ++depth) {
        std::vector<std::vector<std::uint64_t>> nextParts(workers);
        std::atomic<std::size_t> nextBlock{0};
        constexpr std::size_t kBlock = 4096;
        auto expand = [&](unsigned worker) {
            std::vector<std::uint64_t>& next = nextParts[worker];
            std::vector<Sequence> sameDepth; // reached by free slides: expanded in this layer too
            // The rank is a sum over positions; a child shares the parent's sum up to its first change.
            std::array<std::uint64_t, kMaxCells + 1> prefixRank{};
            std::array<int, kMaxCells + 1> prefixIndex{};
            // `listed`: the state comes from the layer list, where it may have been lowered by a free slide
            // since (then it was expanded at its lower depth already).
            auto expandOne = [&](const Sequence& sequence, std::uint64_t packed, std::uint64_t reachedBy,
                                 bool listed) {
                int blank = 0;
                prefixIndex[0] = fullIndex_;
                for (int i = 0; i < free; ++i) {
                    const int cls = sequence[i];
                    if (cls == blankClass_) blank = i;
                    prefixRank[i + 1] = prefixRank[i] + below_[prefixIndex[i] * classSlots_ + cls];
                    prefixIndex[i + 1] = prefixIndex[i] - strides_[cls];
                }
                if (listed &&
                    std::atomic_ref<std::uint8_t>(table_[prefixRank[free]]).load(std::memory_order_relaxed) !=
                        depth) {
                    return;
                }
                struct Child {
                    std::uint64_t rank;
                    std::uint64_t packed;
                    const Slide* slide;
                };
                std::array<Child, 2 * kMaxCells> children;
                int childCount = 0;
                Sequence moved = sequence;
                for (const Slide& slide : slidesFrom[blank]) {
                    if (reachedBy == (slide.horizontal ? kByHorizontal : kByVertical)) continue;
                    std::uint64_t childPacked = packed;
                    for (int k = 0; k <= slide.length; ++k) {
                        const int at = slide.path[k];
                        moved[at] = k < slide.length ? sequence[slide.path[k + 1]]
                                                     : static_cast<std::uint8_t>(blankClass_);
                        childPacked = (childPacked & ~(kCellMask << (kCellBits * at))) |
                                      (static_cast<std::uint64_t>(moved[at]) << (kCellBits * at));
                    }
                    std::uint64_t rank = prefixRank[slide.lowest];
                    int index = prefixIndex[slide.lowest];
                    for (int i = slide.lowest; i < free; ++i) {
                        rank += below_[index * classSlots_ + moved[i]];
                        index -= strides_[moved[i]];
                    }
                    for (int k = 0; k <= slide.length; ++k) moved[slide.path[k]] = sequence[slide.path[k]];
                    __builtin_prefetch(&table_[rank], 1);
                    children[childCount++] = {rank, childPacked, &slide};
                }
                for (int k = 0; k < childCount; ++k) {
                    const Child& child = children[k];
                    const bool costs = child.slide->costs;
                    if (!lower(child.rank, static_cast<std::uint8_t>(depth + (costs ? 1 : 0)))) continue;
                    if (costs) {
                        const std::uint64_t by =
                            !alternate ? 0 : (child.slide->horizontal ? kByHorizontal : kByVertical);
                        next.push_back(child.packed | by);
                    } else {
                        Sequence reached = sequence;
                        const Slide& slide = *child.slide;
                        for (int j = 0; j < slide.length; ++j)
                            reached[slide.path[j]] = sequence[slide.path[j + 1]];
                        reached[slide.path[slide.length]] = static_cast<std::uint8_t>(blankClass_);
                        sameDepth.push_back(reached);
                    }
                }
            };
            Sequence sequence{};
            for (std::size_t begin = nextBlock++ * kBlock; begin < layer.size();
                 begin = nextBlock++ * kBlock) {
                if (late || std::chrono::steady_clock::now() > deadline) {
                    late = true;
                    return;
                }
                const std::size_t end = std::min(layer.size(), begin + kBlock);
                for (std::size_t k = begin; k < end; ++k) {
                    const std::uint64_t packed = layer[k] & kSequenceMask;
                    for (int i = 0; i < free; ++i)
                        sequence[i] = static_cast<std::uint8_t>((packed >> (kCellBits * i)) & kCellMask);
                    expandOne(sequence, packed, layer[k] & ~kSequenceMask, true);
                    while (!sameDepth.empty()) {
                        const Sequence reached = sameDepth.back();
                        sameDepth.pop_back();
                        expandOne(reached, pack(reached), 0, false);
                    }
                }
            }
        };
        std::vector<std::thread> pool;
        for (unsigned w = 0; w < workers; ++w) pool.emplace_back(expand, w);
        for (auto& thread : pool) thread.join();
        if (late) {
            table_.clear();
            return false;
        }
        layer.clear();
        for (auto& part : nextParts) {
            layer.insert(layer.end(), part.begin(), part.end());
            std::vector<std::uint64_t>().swap(part);
        }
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

int ClassDatabase::Distance(const Codes& codes) const {
    if (table_.empty()) return 0;
    Sequence sequence{};
    for (std::size_t i = 0; i < freeCells_.size(); ++i) sequence[i] = classOfCode_[codes[freeCells_[i]]];
    const std::uint8_t distance = table_[Rank(sequence)];
    return distance == kUnseen ? 0 : distance;
}

} // namespace game::solver
