// gridslide-solve: fewest-step solutions of the catalogue levels, and a checker for walked-steps texts.

#include "tools/solver/LevelSolver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace game;
using namespace game::solver;

void PrintUsage() {
    std::fprintf(
        stderr,
        "usage: gridslide-solve [options] LEVEL... | --all\n"
        "       gridslide-solve --check TEXT --level N\n"
        "options:\n"
        "  --tsv             tab-separated output with a header line\n"
        "  --budget SECONDS  time per level before the best answer so far is reported (default 120)\n"
        "  --max-states N    states the breadth-first phase may keep per level (default 30000000)\n"
        "  --threads N       threads each level's search uses (default: up to 4 cores)\n"
        "  --table-states N  largest class table the deepening builds (default 300000000, 0: none)\n"
        "  --meet-states N   states a round of the meeting in the middle keeps (default 40000000, 0: none)\n"
        "  --bfs             plain one-sided breadth-first search, for comparison\n"
        "  --quiet           no progress lines\n");
}

// The destination picks the format, so one function reads whole counts and fractional seconds. All
// of the text must be used: "30s" is refused, and so is a negative count for an unsigned type.
template <typename Number> bool ParseNumber(const char* text, Number& value) {
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc{} && end == view.data() + view.size() && !view.empty();
}

// `level` may already be overwritten when this returns false, because the range is checked after
// parsing.
bool ParseLevel(const char* text, int& level) {
    return ParseNumber(text, level) && level >= 0 && level < kCatalogueLevelCount;
}

// There is no default case, which lets compilers warn when an outcome is added without a name
// here. The final return covers a value outside the listed ones.
const char* OutcomeName(WalkedEntryOutcome outcome) {
    switch (outcome) {
    case WalkedEntryOutcome::Slid:
        return "slide";
    case WalkedEntryOutcome::Switched:
        return "switch";
    case WalkedEntryOutcome::TransformStarted:
        return "transform started";
    case WalkedEntryOutcome::FirstChosen:
        return "first cell chosen";
    case WalkedEntryOutcome::Exchanged:
        return "exchanged";
    case WalkedEntryOutcome::SlideRefused:
        return "slide refused";
    case WalkedEntryOutcome::SwitchOutOfRange:
        return "switch out of range";
    case WalkedEntryOutcome::ObstacleClicked:
        return "obstacle";
    case WalkedEntryOutcome::ChoiceRefused:
        return "choice refused";
    case WalkedEntryOutcome::BusyChoosing:
        return "refused while choosing";
    case WalkedEntryOutcome::NoButton:
        return "no button there";
    case WalkedEntryOutcome::AfterGameEnd:
        return "after the game ended";
    }
    return "?";
}

// Why a walked-steps text does not parse, naming the first entry at fault.
std::string DescribeMalformed(std::string_view text) {
    const auto isDigits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Each pass checks one entry and cuts it off the front. For "0,2;1,3" entry 1 passes, and
    // entry 2 is reported because no ';' follows it.
    for (int number = 1; !text.empty(); ++number) {
        const auto end = text.find(';');
        // Without a ';' this takes the rest of the text, so the message quotes the unfinished
        // tail.
        const std::string_view entry = text.substr(0, end);
        const std::string quoted = "entry " + std::to_string(number) + " \"" + std::string(entry) + "\": ";
        if (end == std::string_view::npos) return quoted + "every entry ends with ';'";
        const auto comma = entry.find(',');
        if (comma == std::string_view::npos) return quoted + "an entry is ROW,COLUMN";
        const std::pair<const char*, std::string_view> parts[] = {{"row", entry.substr(0, comma)},
                                                                  {"column", entry.substr(comma + 1)}};
        for (const auto& [what, part] : parts) {
            // Accepted for either part at this point; whether both parts are -1 is checked after
            // the loop.
            if (part == "-1") continue;
            if (!isDigits(part))
                return quoted + "the " + what + " \"" + std::string(part) + "\" is not a whole number";
            // Judged by the number of digits alone: 1234567 is refused here, while 123456 passes.
            if (part.size() > 6)
                return quoted + "the " + what + " " + std::string(part) +
                       " is out of range (a board has at most 4 rows and 5 columns)";
        }
        // True when exactly one part is -1, as in "-1,3".
        if ((entry.substr(0, comma) == "-1") != (entry.substr(comma + 1) == "-1"))
            return quoted + "-1 stands for a free swap only as -1,-1";
        text.remove_prefix(end + 1);
    }
    // Reached when the text is empty or each entry passes the checks above, so the caller still
    // has something to print.
    return "malformed walked-steps text";
}

// Returns 2 for a text that does not parse, 0 when the replay solves the level with legal entries
// only, and 1 otherwise.
int RunCheck(const std::string& text, int level) {
    const auto entries = ParseWalkedSteps(text);
    if (!entries) {
        std::fprintf(stderr, "malformed walked-steps text: %s\n", DescribeMalformed(text).c_str());
        return 2;
    }
    const auto replay = CheckLevelWalkedSteps(level, text);
    int illegal = 0;
    // Outcomes line up with the parsed entries by position, which supplies the coordinates.
    // Numbers are printed from 1, as in DescribeMalformed.
    for (std::size_t i = 0; i < replay->outcomes.size(); ++i) {
        if (IsLegal(replay->outcomes[i])) continue;
        ++illegal;
        std::printf("entry %zu (%d,%d): %s\n", i + 1, (*entries)[i].row, (*entries)[i].col,
                    OutcomeName(replay->outcomes[i]));
    }
    if (replay->transformPending) std::printf("the text ends while a transform is being chosen\n");
    std::printf(
        "level %d: %zu entries, %s, %d steps, %s\n", level, entries->size(),
        replay->AllLegal() ? "all legal" : (std::to_string(illegal) + " not legal").c_str(), replay->steps,
        replay->solved ? "solved" : (replay->failedAtLimit ? "failed at the step limit" : "not solved"));
    // Solving the level is not enough: a text that solves it but contains a refused entry also
    // gives 1.
    return replay->solved && replay->AllLegal() ? 0 : 1;
}

} // namespace

// Reads the options, then either checks one text or solves levels. Solving goes through fixed
// steps: group levels with equal grids, search one of each group, copy its report to the others,
// print, and compare with an expected table if one was given. The exit code is 0 for success, 1
// for a fault in the results and 2 for unusable input.
int main(int argc, char** argv) {
    SearchLimits limits;
    std::vector<int> levels;
    bool tsv = false;
    bool quiet = false;
    bool all = false;
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1, and 16
    // cores become 4.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::string checkText;
    std::string expectPath;
    bool check = false;
    int checkLevel = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // No option's value starts with "--" (a walked-steps text starts with a digit or -1): what follows is
        // the next option, and this one's value is missing.
        const bool hasValue = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
        // Each option that takes a value must be listed here as well as in the chain below. One
        // left out would, when its value is missing, fall through to the level parser and be
        // reported as an unknown argument.
        if (!hasValue &&
            (arg == "--budget" || arg == "--max-states" || arg == "--threads" || arg == "--table-states" ||
             arg == "--meet-states" || arg == "--expect" || arg == "--check" || arg == "--level")) {
            std::fprintf(stderr, "%s needs a value%s\n", arg.c_str(),
                         arg == "--check" ? ": the walked-steps text to check, such as \"0,2;\"" : "");
            return 2;
        }
        if (arg == "--tsv") {
            tsv = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--all") {
            all = true;
        } else if (arg == "--bfs") {
            limits.plainBreadthFirst = true;
        } else if (arg == "--budget" && hasValue) {
            // The increment consumes the value, so the loop does not see it again as an argument.
            if (!ParseNumber(argv[++i], limits.budgetSeconds) || limits.budgetSeconds <= 0) {
                std::fprintf(stderr, "--budget needs a positive number of seconds\n");
                return 2;
            }
        } else if (arg == "--max-states" && hasValue) {
            if (!ParseNumber(argv[++i], limits.maxStates) || limits.maxStates == 0) {
                std::fprintf(stderr, "--max-states needs a positive count\n");
                return 2;
            }
        } else if (arg == "--meet-states" && hasValue) {
            // Zero is accepted here, unlike for --max-states, because it turns this phase off.
            if (!ParseNumber(argv[++i], limits.meetStates)) {
                std::fprintf(stderr, "--meet-states needs a count (0 for none)\n");
                return 2;
            }
        } else if (arg == "--table-states" && hasValue) {
            if (!ParseNumber(argv[++i], limits.classDatabaseStates)) {
                std::fprintf(stderr, "--table-states needs a count (0 for none)\n");
                return 2;
            }
        } else if (arg == "--threads" && hasValue) {
            // `threads` is only stored here; it is copied into the limits after the whole command
            // line has been read.
            if (!ParseNumber(argv[++i], threads) || threads == 0 || threads > 256) {
                std::fprintf(stderr, "--threads needs a count from 1 to 256\n");
                return 2;
            }
        } else if (arg == "--expect" && hasValue) {
            expectPath = argv[++i];
        } else if (arg == "--check" && hasValue) {
            check = true;
            checkText = argv[++i];
        } else if (arg == "--level" && hasValue) {
            if (!ParseLevel(argv[++i], checkLevel)) {
                std::fprintf(stderr, "--level needs a level id from 0 to %d\n", kCatalogueLevelCount - 1);
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            // Arguments are handled in order, so a bad one before --help still ends the run with
            // 2.
            PrintUsage();
            return 0;
        } else {
            int level = 0;
            // Whatever is not an option must be a level id, so a mistyped option also ends up
            // here.
            if (!ParseLevel(argv[i], level)) {
                std::fprintf(stderr, "unknown argument or level id \"%s\" (levels are 0 to %d)\n", argv[i],
                             kCatalogueLevelCount - 1);
                PrintUsage();
                return 2;
            }
            levels.push_back(level);
        }
    }
    // Check mode returns before any search; levels and search options given beside it have no
    // effect.
    if (check) {
        // -1 is the initial value and ParseLevel accepts no negative id, so it marks a missing
        // --level.
        if (checkLevel < 0) {
            std::fprintf(stderr, "--check needs --level N\n");
            return 2;
        }
        return RunCheck(checkText, checkLevel);
    }
    // Replaces the levels named on the command line instead of adding to them.
    if (all) {
        levels.clear();
        for (int level = 0; level < kCatalogueLevelCount; ++level) levels.push_back(level);
    }
    if (levels.empty()) {
        PrintUsage();
        return 2;
    }
    // Levels are searched one at a time, each on all the threads (its tables, its meeting in the middle, its
    // deepening): a level's budget is wall time, and levels sharing the cores would each get a fraction of
    // it, so that a hard one needing its whole budget runs out beside another.
    limits.databaseThreads = threads;
    limits.searchThreads = threads;
    std::vector<int> order = levels;
    std::vector<StoredSolution> expected;
    // Loaded before the searches, so an unreadable table ends the run before any time is spent on
    // solving.
    if (!expectPath.empty()) {
        std::string error;
        auto loaded = LoadSolutionsFile(expectPath, error);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        expected = std::move(*loaded);
    }
    // Levels that differ only in their step limit are one search: the fewest steps do not depend on it.
    std::vector<int> sameAs(kCatalogueLevelCount, -1);
    std::vector<int> searched;
    // Each level is compared with the representatives found so far. If levels 3, 7 and 9 have
    // equal grids and come in that order, 3 is searched and sameAs is 3 for both 7 and 9. An entry
    // thus points directly at a searched level, and copying needs no second hop.
    for (int level : order) {
        LevelDefinition definition;
        SelectLevelDefinition(level, definition);
        for (int other : searched) {
            LevelDefinition earlier;
            SelectLevelDefinition(other, earlier);
            // Both grids must match, start as well as target; the step limit is left out of the
            // comparison.
            if (earlier.gPuzzleInitValues == definition.gPuzzleInitValues &&
                earlier.gPuzzleCurrentValues == definition.gPuzzleCurrentValues) {
                sameAs[level] = other;
                break;
            }
        }
        if (sameAs[level] < 0) searched.push_back(level);
    }
    // From here `order` holds what is searched, while `levels` still holds what was asked for, in
    // the order it is printed.
    order = searched;
    // Indexed by level id, not by position in `levels`, hence the size of the whole catalogue.
    std::vector<LevelSolveReport> reports(kCatalogueLevelCount);
    std::mutex printMutex;
    const auto started = std::chrono::steady_clock::now();
    for (const int level : order) {
        // A copy per level, because the progress callback refers to this iteration's
        // `lastProgress` and must not outlive it.
        SearchLimits own = limits;
        auto lastProgress = std::chrono::steady_clock::now();
        if (!quiet) {
            own.progress = [&, level](const std::string& message) {
                const auto now = std::chrono::steady_clock::now();
                // Messages arriving within two seconds of the last printed one are dropped, not
                // queued. The clock starts with the level, so a level solved faster than that
                // prints none.
                if (now - lastProgress < std::chrono::seconds(2)) return;
                lastProgress = now;
                std::lock_guard lock(printMutex);
                std::fprintf(stderr, "level %d: %s\n", level, message.c_str());
            };
        }
        reports[level] = SolveLevel(level, own);
    }
    // Taken before the copying and printing below, so the total covers the searches.
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Gives the levels that were not searched their report. This has to wait until the searches
    // are done, since it copies finished results.
    for (int level : levels) {
        if (sameAs[level] < 0) continue;
        LevelDefinition definition;
        SelectLevelDefinition(level, definition);
        LevelSolveReport& report = reports[level];
        // Copies everything first, then replaces what belongs to this level: id, limit, time and
        // whether the limit is met. The steps, the proof and the state count stay those of the
        // searched level.
        report = reports[sameAs[level]];
        report.method = "as level " + std::to_string(sameAs[level]);
        StoredSolution& solution = report.solution;
        solution.level = level;
        solution.limit = definition.gFinishLimitSteps;
        // The search time is already shown for the other level, so adding up the column does not
        // count it twice.
        solution.seconds = 0;
        // An unsolved level has -1 steps and is never within its limit; a limit of 0 means none.
        // With 12 steps, a limit of 12 passes and 11 does not.
        solution.withinLimit =
            solution.steps >= 0 && (solution.limit == 0 || solution.steps <= solution.limit);
        // The shared moves were found under another level's limit, so they are replayed under this
        // one. Without a limit there is nothing new to test.
        if (solution.withinLimit && solution.limit != 0) {
            const auto replay = CheckLevelWalkedSteps(level, solution.walkedSteps);
            if (!replay || !replay->AllLegal() || !replay->solved) {
                report.problem = "the shared solution does not replay within this level's limit";
            }
        }
    }

    // Counts reported problems and, later, differences from the expected table; a single one makes
    // the exit code 1.
    int faults = 0;
    if (tsv) std::printf("%s\n", SolutionsTsvHeader().c_str());
    if (!tsv) {
        std::printf("%5s %5s %7s %5s %6s %12s %8s  %-16s %s\n", "level", "steps", "optimal", "limit",
                    "within", "states", "seconds", "method", "walked steps");
    }
    int proven = 0;
    for (int level : levels) {
        const LevelSolveReport& report = reports[level];
        const StoredSolution& s = report.solution;
        proven += s.optimal ? 1 : 0;
        // Problems go to stderr, which keeps the table on stdout readable by ReadSolutionsTsv.
        if (!report.problem.empty()) {
            ++faults;
            std::fprintf(stderr, "level %d: %s\n", level, report.problem.c_str());
        }
        if (tsv) {
            std::printf("%s\n", SolutionsTsvLine(s).c_str());
            continue;
        }
        // Shows "-" when no solution was found, "14" for a proven minimum and "<=14" for a
        // solution that may not be the shortest.
        std::string steps = s.steps < 0 ? "-" : std::to_string(s.steps);
        if (!s.optimal && s.steps >= 0) steps = "<=" + steps;
        std::printf("%5d %5s %7s %5s %6s %12llu %8.2f  %-16s %s\n", level, steps.c_str(),
                    s.optimal ? "yes" : "no", s.limit == 0 ? "-" : std::to_string(s.limit).c_str(),
                    s.withinLimit ? "yes" : "no", static_cast<unsigned long long>(s.states), s.seconds,
                    report.method.c_str(), s.walkedSteps.c_str());
        if (!s.optimal) std::printf("      not proven optimal: at least %d steps\n", report.lowerBound);
    }
    if (!tsv) std::printf("%zu levels, %d proven optimal, %.1f s in all\n", levels.size(), proven, total);
    // Goes through the levels asked for, so rows of the table for other levels are ignored.
    for (int level : levels) {
        if (expectPath.empty()) break;
        const StoredSolution& found = reports[level].solution;
        // If the table holds several rows for a level, the first one counts.
        const auto stored = std::find_if(expected.begin(), expected.end(),
                                         [level](const StoredSolution& s) { return s.level == level; });
        if (stored == expected.end()) {
            ++faults;
            std::fprintf(stderr, "level %d: not in %s\n", level, expectPath.c_str());
        } else if (stored->steps != found.steps || stored->optimal != found.optimal) {
            ++faults;
            std::fprintf(stderr, "level %d: %d steps (%s), the table has %d (%s)\n", level, found.steps,
                         found.optimal ? "optimal" : "upper bound", stored->steps,
                         stored->optimal ? "optimal" : "upper bound");
        }
    }
    return faults == 0 ? 0 : 1;
}
