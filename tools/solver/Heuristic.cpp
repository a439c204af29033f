/*
 * Computes lower bounds on the slides still needed by solving, once per axis, a coarser puzzle
 * that keeps only how many buttons of each label stand in each line and which line holds the
 * blank. Build searches outward from the target, which works because a slide can be undone by a
 * slide, and stores the distance of each state it settles; BuildCompact then copies them into a
 * hash table of single words when they fit. Distance reads whichever table is there and answers 0
 * unless Build has succeeded. JoinAxisBounds turns the bounds of the two axes into one step count.
 */
#include "tools/solver/Heuristic.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace game::solver {

bool LineAbstraction::Build(const PuzzleModel& model, Axis axis, std::size_t maxStates) {
    // Reset first, so that after an early return below Distance answers 0 instead of reading the
    // tables of an earlier Build.
    ready_ = false;
    distances_ = StateTable{};
    if (model.HasExchanges()) return false; // switches and transforms move buttons across lines at once
    axis_ = axis;
    columns_ = model.Columns();
    cells_ = model.CellCount();
    groups_ = axis == Axis::Rows ? model.Rows() : model.Columns();
    for (int cell = 0; cell < cells_; ++cell) {
        groupOfCell_[cell] = static_cast<std::int8_t>(axis == Axis::Rows ? cell / columns_ : cell % columns_);
    }
    bool hasBlank = false;
    for (int code = 0; code < model.CodeCount(); ++code) {
        if (model.ValueOf(static_cast<std::uint8_t>(code)) == kBlankCell) {
            blankCode_ = static_cast<std::uint8_t>(code);
            hasBlank = true;
        }
    }
    if (!hasBlank || groups_ > 5) return false;

    // Buttons the target wants in the same set of lines share a label.
    const Codes& target = model.Target();
    // A spread marks the lines that hold a code in the target, not how often. With three rows, two
    // codes that each stand only in row 0 both give {1, 0, 0} and share a label; telling them
    // apart no longer matters, which can only lower the bound.
    std::map<std::vector<int>, int> labelOfSpread;
    labelOfCode_.fill(-1);
    for (int code = 0; code < model.CodeCount(); ++code) {
        if (!model.IsButtonCode(static_cast<std::uint8_t>(code))) continue;
        std::vector<int> spread(groups_);
        for (int cell = 0; cell < cells_; ++cell) {
            if (target[cell] == code) spread[GroupOf(cell)] = 1;
        }
        const auto [it, added] = labelOfSpread.try_emplace(spread, static_cast<int>(labelOfSpread.size()));
        labelOfCode_[code] = static_cast<std::int8_t>(it->second);
    }
    labels_ = static_cast<int>(labelOfSpread.size());
    // 40 counters fill a Counts array, and their key then takes 5 + 3 * 40 = 125 of the 128 bits.
    if (groups_ * labels_ > 40 || groups_ * labels_ * 3 + 5 > 128) return false;

    Counts goal{};
    int goalBlank = -1;
    for (int cell = 0; cell < cells_; ++cell) {
        if (target[cell] == blankCode_) goalBlank = GroupOf(cell);
        if (labelOfCode_[target[cell]] >= 0) ++goal[GroupOf(cell) * labels_ + labelOfCode_[target[cell]]];
    }
    if (goalBlank < 0) return false;

    // 0-1 breadth-first search over (counts, blank line, direction the blank is travelling in).
    struct Node {
        Counts counts;
        std::int8_t blank;
        std::int8_t direction; // 0 at rest, 1 towards higher lines, 2 towards lower lines
        std::uint8_t distance;
    };
    // The direction is part of the key because the same counts and blank line can cost more to go
    // on from when the blank has to turn.
    std::unordered_map<PackedState, std::uint8_t, KeyHash> best;
    std::deque<Node> queue;
    best[Encode(goal, goalBlank, 0)] = 0;
    queue.push_back({goal, static_cast<std::int8_t>(goalBlank), 0, 0});
    while (!queue.empty()) {
        const Node node = queue.front();
        queue.pop_front();
        // A state may be queued again at a smaller distance; the older entry is then stale and is
        // dropped here.
        if (best[Encode(node.counts, node.blank, node.direction)] < node.distance) continue;
        // 0-1 search settles states in order of distance: the first arrival at rest is the fewest.
        distances_.Insert(Encode(node.counts, node.blank, 3), StateTable::kNone, node.distance);
        if (distances_.Size() > maxStates) {
            distances_ = StateTable{};
            return false;
        }
        for (int direction = 1; direction <= 2; ++direction) {
            const int from = node.blank + (direction == 1 ? 1 : -1);
            if (from < 0 || from >= groups_) continue;
            const std::uint8_t distance = node.distance + (direction == node.direction ? 0 : 1);
            // Buttons of one label in one line are interchangeable here, so one successor per
            // label stands for all of them.
            for (int label = 0; label < labels_; ++label) {
                if (node.counts[from * labels_ + label] == 0) continue;
                Node next = node;
                --next.counts[from * labels_ + label];
                ++next.counts[node.blank * labels_ + label];
                next.blank = static_cast<std::int8_t>(from);
                next.direction = static_cast<std::int8_t>(direction);
                next.distance = distance;
                const PackedState key = Encode(next.counts, next.blank, direction);
                auto [slot, fresh] = best.try_emplace(key, distance);
                if (!fresh && slot->second <= distance) continue;
                slot->second = distance;
                // Free moves go to the front and paid ones to the back, which keeps the queue
                // sorted by distance; recording the first arrival at rest as final relies on that
                // order.
                if (distance == node.distance) {
                    queue.push_front(next);
                } else {
                    queue.push_back(next);
                }
            }
        }
    }
    ready_ = true;
    BuildCompact();
    return true;
}

std::uint64_t LineAbstraction::CompactKey(const Counts& counts, int blankGroup) const {
    std::uint64_t key = static_cast<std::uint64_t>(blankGroup) + 1; // never 0, which marks an empty slot
    for (int i = 0; i < groups_ * labels_; ++i) key = (key << 3) | counts[i];
    return key;
}

namespace {

std::size_t CompactSlot(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20);
}

} // namespace

void LineAbstraction::BuildCompact() {
    compact_.clear();
    // An entry gives its low byte to the distance, which leaves 56 bits for the key. 4 lines with
    // 4 labels need 3 + 48 = 51 and fit; 5 lines with 4 labels need 63, so Distance uses
    // distances_ instead.
    if (3 + 3 * groups_ * labels_ > 56) return;
    // At most half the slots fill, so a probe for an absent key ends at an empty one, and a power
    // of two lets a mask pick the slot.
    std::size_t slots = 1;
    while (slots < distances_.Size() * 2) slots <<= 1;
    compact_.assign(slots, 0);
    const int digits = groups_ * labels_;
    keyPart_.assign(static_cast<std::size_t>(cells_) * 32, 0);
    for (int cell = 0; cell < cells_; ++cell) {
        for (int code = 0; code < 32; ++code) {
            std::uint64_t& part = keyPart_[cell * 32 + code];
            if (code == blankCode_) {
                part = static_cast<std::uint64_t>(GroupOf(cell) + 1) << (3 * digits);
            } else if (labelOfCode_[code] >= 0) {
                part = 1ull << (3 * (digits - 1 - (GroupOf(cell) * labels_ + labelOfCode_[code])));
            }
        }
    }
    for (std::uint32_t index = 0; index < distances_.Size(); ++index) {
        // Decode the table's key (blank line, direction, counts; see Encode) into the compact form.
        const PackedState& state = distances_.Key(index);
        auto bits = [&](int at, int width) {
            std::uint64_t value = at < 64 ? state.lo >> at : state.hi >> (at - 64);
            if (at < 64 && at + width > 64) value |= state.hi << (64 - at);
            return value & ((1ull << width) - 1);
        };
        Counts counts{};
        for (int i = 0; i < groups_ * labels_; ++i) counts[i] = static_cast<std::uint8_t>(bits(5 + 3 * i, 3));
        // The direction can be left out because distances_ holds only keys with direction 3. The
        // compact keys stay distinct, so the probe below looks for an empty slot without
        // comparing.
        const std::uint64_t key = CompactKey(counts, static_cast<int>(bits(0, 3)));
        std::size_t slot = CompactSlot(key) & (slots - 1);
        while (compact_[slot] != 0) slot = (slot + 1) & (slots - 1);
        compact_[slot] = (key << 8) | distances_.Depth(index);
    }
}

PackedState LineAbstraction::Encode(const Counts& counts, int blankGroup, int direction) const {
    PackedState key;
    int bit = 0;
    auto put = [&](std::uint64_t value, int width) {
        if (bit < 64) {
            key.lo |= value << bit;
            // A count can straddle the two words: the one at index 19 starts at bit 62 and leaves
            // its top bit to hi.
            if (bit + width > 64) key.hi |= value >> (64 - bit);
        } else {
            key.hi |= value << (bit - 64);
        }
        bit += width;
    };
    put(static_cast<std::uint64_t>(blankGroup), 3);
    put(static_cast<std::uint64_t>(direction), 2);
    for (int i = 0; i < groups_ * labels_; ++i) put(counts[i], 3);
    return key;
}

int LineAbstraction::Distance(const Codes& codes) const {
    if (!ready_) return 0;
    if (!compact_.empty()) {
        // No count exceeds a line's cells (at most 5), so the per-cell terms never carry between digits.
        std::uint64_t key = 0;
        for (int cell = 0; cell < cells_; ++cell) key += keyPart_[cell * 32 + codes[cell]];
        const std::size_t mask = compact_.size() - 1;
        for (std::size_t slot = CompactSlot(key) & mask; compact_[slot] != 0; slot = (slot + 1) & mask) {
            if ((compact_[slot] >> 8) == key) return static_cast<int>(compact_[slot] & 0xFF);
        }
        return 0;
    }
    Counts counts{};
    int blank = 0;
    for (int cell = 0; cell < cells_; ++cell) {
        const std::uint8_t code = codes[cell];
        if (code == blankCode_) blank = GroupOf(cell);
        if (labelOfCode_[code] >= 0) ++counts[GroupOf(cell) * labels_ + labelOfCode_[code]];
    }
    // Build files its distances under direction 3, a value its search never uses for a travelling
    // blank.
    const std::uint32_t index = distances_.Find(Encode(counts, blank, 3));
    return index == StateTable::kNone ? 0 : distances_.Depth(index);
}

// After a horizontal slide, 3 horizontal and 4 vertical slides give max(6, 7) = 7, starting and
// ending with a vertical one. With no last slide either axis may start, so 3 and 1 give max(4, 5)
// = 5.
int JoinAxisBounds(int horizontal, int vertical, SlideAxis last) {
    switch (last) {
    case SlideAxis::Horizontal:
        return std::max(2 * horizontal, 2 * vertical - 1);
    case SlideAxis::Vertical:
        return std::max(2 * vertical, 2 * horizontal - 1);
    case SlideAxis::None:
        break;
    }
    return std::max(horizontal + vertical, 2 * std::max(horizontal, vertical) - 1);
}

// The results of Build can be ignored: if either axis fails, Ready is false and both bounds are 0.
WalkingBound::WalkingBound(const PuzzleModel& model) {
    rows_.Build(model, LineAbstraction::Axis::Rows);
    columns_.Build(model, LineAbstraction::Axis::Columns);
}

} // namespace game::solver
