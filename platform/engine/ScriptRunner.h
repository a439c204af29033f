#pragma once
// The automation mode: drives the engine from a text script, one command a line. A thin layer over
// the same engine the game uses: commands find objects, click them, step the clock and compare.

#include <cstddef>
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Engine;

class ScriptRunner {
public:
    // A command gets its arguments (the rest of the line split at spaces, and the raw rest) and
    // returns an empty string when it held, else a plain message.
    struct Args {
        std::vector<std::string> words;
        std::string rest;
    };
    using Command = std::function<std::string(const Args&)>;

    explicit ScriptRunner(Engine& engine);
    void Register(const std::string& name, Command command);

    // Runs the script; returns 0 when every line held, else prints "line N: message" to `errors`
    // and returns 1. With `keepGoing`, a line that does not hold is reported and the script goes on;
    // the result is then the number of such lines (at most kMaxFailureStatus, so it stays an exit status).
    int Run(std::istream& script, std::ostream& errors, bool keepGoing = false);

    // Longest single wait and frame count a script may ask for: beyond them a script would hang.
    static constexpr double kMaxWaitSeconds = 3600;
    static constexpr long long kMaxFrames = 216000;
    static constexpr int kMaxFailureStatus = 125;
    // A longer line is a usage error (status kUsageStatus) naming the line; nothing of it runs.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;
    static constexpr int kUsageStatus = 2;
    // Messages quote at most this much of any one text the script gave.
    static constexpr std::size_t kMaxQuotedChars = 200;

    // The script ends early, between frames, once `pStop` says so (a signal to quit).
    void StopWhen(std::function<bool()> pStop) { stop_ = std::move(pStop); }

    // Steps frames until `seconds` of engine time have passed.
    void Wait(double seconds);
    void Frames(int n);

private:
    Engine& engine_;
    std::map<std::string, Command> commands_;
    std::function<bool()> stop_;
    bool Stopped() const { return stop_ && stop_(); }
};

class SceneObject;
class Text;

// The text an object shows: its own, or that of its child "Text" (a button's caption); null for none.
Text* ShownText(SceneObject& object);

// Every "quoted" part of `message` longer than ScriptRunner::kMaxQuotedChars cut to that length.
std::string ShortenQuotes(const std::string& message);

// Unescapes "\n" into a line break (and "\\" into a backslash).
std::string UnescapeScriptText(const std::string& text);

} // namespace platform
