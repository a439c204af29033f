/*
 * Turns solver results into rows of a tab-separated table and reads such a table back strictly.
 * The reader demands the exact header the writer produces, then splits each row and parses it
 * field by field. The first bad row discards the whole result, so a caller gets either the full
 * table or an error text.
 */
#include "tools/solver/Solutions.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace game::solver {

namespace {

// Empty fields are kept: n tabs give n + 1 fields, so "7\t\tno" gives "7", "" and "no". An
// unsolved row with empty walked steps therefore still has its last field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t begin = 0;
    while (true) {
        const auto tab = line.find('\t', begin);
        fields.push_back(line.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
        if (tab == std::string::npos) return fields;
        begin = tab + 1;
    }
}

// The number must fill the whole text: "12x", " 12" and "" all fail.
template <typename Number> bool ParseNumber(const std::string& text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool ParseYesNo(const std::string& text, bool& value) {
    if (text != "yes" && text != "no") return false;
    value = text == "yes";
    return true;
}

} // namespace

std::string SolutionsTsvHeader() {
    return "level\tsteps\toptimal\tlimit\twithin_limit\tstates\tseconds\twalked_steps";
}

std::string SolutionsTsvLine(const StoredSolution& solution) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", solution.seconds);
    return std::to_string(solution.level) + "\t" + std::to_string(solution.steps) + "\t" +
           (solution.optimal ? "yes" : "no") + "\t" + std::to_string(solution.limit) + "\t" +
           (solution.withinLimit ? "yes" : "no") + "\t" + std::to_string(solution.states) + "\t" + seconds +
           "\t" + solution.walkedSteps;
}

std::optional<std::vector<StoredSolution>> ReadSolutionsTsv(std::istream& in, std::string& error) {
    std::vector<StoredSolution> solutions;
    std::string line;
    if (!std::getline(in, line) || line != SolutionsTsvHeader()) {
        error = "the first line is not the solutions header";
        return std::nullopt;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        const auto fields = SplitTabs(line);
        StoredSolution solution;
        double seconds = 0;
        // This runs before the field count is checked, hence the guard on the index.
        std::istringstream secondsText(fields.size() > 6 ? fields[6] : "");
        // The count comes first so that the indexing after it stays in range. The eof test refuses
        // trailing characters, as in "0.250s".
        const bool ok =
            fields.size() == 8 && ParseNumber(fields[0], solution.level) &&
            ParseNumber(fields[1], solution.steps) && ParseYesNo(fields[2], solution.optimal) &&
            ParseNumber(fields[3], solution.limit) && ParseYesNo(fields[4], solution.withinLimit) &&
            ParseNumber(fields[5], solution.states) && (secondsText >> seconds) && secondsText.eof();
        if (!ok) {
            error = "line " + std::to_string(number) + " is malformed";
            return std::nullopt;
        }
        solution.seconds = seconds;
        solution.walkedSteps = fields[7];
        solutions.push_back(std::move(solution));
    }
    return solutions;
}

std::optional<std::vector<StoredSolution>> LoadSolutionsFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    return ReadSolutionsTsv(in, error);
}

} // namespace game::solver
