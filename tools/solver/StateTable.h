#pragma once
// A growing set of packed states with a parent link and a depth per state, indexed in insertion order
// (which is breadth-first order when a search appends layer by layer).

#include "tools/solver/PuzzleModel.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game::solver {

class StateTable {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    StateTable() { slots_.assign(1u << 12, kNone); }

    std::uint32_t Find(const PackedState& state) const {
        for (std::size_t slot = HashState(state) & mask();; slot = (slot + 1) & mask()) {
            const std::uint32_t index = slots_[slot];
            if (index == kNone || keys_[index] == state) return index;
        }
    }

    // The index of `state`, and whether it was added now.
    std::pair<std::uint32_t, bool> Insert(const PackedState& state, std::uint32_t parent,
                                          std::uint8_t depth) {
        if ((keys_.size() + 1) * 2 > slots_.size()) Grow();
        std::size_t slot = HashState(state) & mask();
        for (;; slot = (slot + 1) & mask()) {
            const std::uint32_t index = slots_[slot];
            if (index == kNone) break;
            if (keys_[index] == state) return {index, false};
        }
        const auto index = static_cast<std::uint32_t>(keys_.size());
        slots_[slot] = index;
        keys_.push_back(state);
        parents_.push_back(parent);
        depths_.push_back(depth);
        return {index, true};
    }

    std::size_t Size() const { return keys_.size(); }
    const PackedState& Key(std::uint32_t index) const { return keys_[index]; }
    std::uint32_t Parent(std::uint32_t index) const { return parents_[index]; }
    std::uint8_t Depth(std::uint32_t index) const { return depths_[index]; }
    std::size_t MemoryBytes() const {
        return keys_.capacity() * sizeof(PackedState) + parents_.capacity() * 4 + depths_.capacity() +
               slots_.capacity() * 4;
    }

private:
    std::size_t mask() const { return slots_.size() - 1; }
    void Grow() {
        slots_.assign(slots_.size() * 2, kNone);
        for (std::uint32_t index = 0; index < keys_.size(); ++index) {
            std::size_t slot = HashState(keys_[index]) & mask();
            while (slots_[slot] != kNone) slot = (slot + 1) & mask();
            slots_[slot] = index;
        }
    }

    std::vector<PackedState> keys_;
    std::vector<std::uint32_t> parents_;
    std::vector<std::uint8_t> depths_;
    std::vector<std::uint32_t> slots_;
};

// The states from `index` back to the root of its search tree, the root last.
inline std::vector<Codes> ChainToRoot(const PuzzleModel& model, const StateTable& table,
                                      std::uint32_t index) {
    std::vector<Codes> chain;
    for (; index != StateTable::kNone; index = table.Parent(index))
        chain.push_back(model.Unpack(table.Key(index)));
    return chain;
}

} // namespace game::solver
