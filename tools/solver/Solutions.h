#pragma once
// The solutions table the solver writes with --tsv, and its reader for tests and tools.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace game::solver {

struct StoredSolution {
    int level = 0;
    int steps = -1; // -1 when no solution was found
    bool optimal = false;
    int limit = 0; // 0: the level has no step limit
    bool withinLimit = false;
    std::uint64_t states = 0;
    double seconds = 0;
    std::string walkedSteps;
};

std::string SolutionsTsvHeader();
std::string SolutionsTsvLine(const StoredSolution& solution);

// Reads a table written by SolutionsTsvHeader/SolutionsTsvLine; nullopt with `error` set when a line is
// malformed.
std::optional<std::vector<StoredSolution>> ReadSolutionsTsv(std::istream& in, std::string& error);
std::optional<std::vector<StoredSolution>> LoadSolutionsFile(const std::string& path, std::string& error);

} // namespace game::solver
