/*
 * Runs a text script against an Engine. The constructor fills commands_ with lambdas keyed by
 * command name; Run reads a line, splits it into Args, calls the matching lambda and takes a
 * non-empty result as a failure. Commands that play the game queue input or call the engine and
 * then step frames, so the next line sees the result, while the expect commands compare state
 * without stepping. The engine is stepped in Frames and Wait alone, and both ask the stop callback
 * before each frame, so a long command can end early.
 */
#include "platform/engine/ScriptRunner.h"

#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/render/PngCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

namespace platform {

// Works in one pass from left to right and consumes an escape as a pair, so an escaped backslash
// followed by n gives a backslash and an n, not a line break. Unknown escapes and a lone backslash
// at the end are copied as they stand.
std::string UnescapeScriptText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char n = text[i + 1];
            if (n == 'n') {
                out += '\n';
                ++i;
                continue;
            }
            if (n == '\\') {
                out += '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {
// The first `count` words joined by single spaces: a path may hold spaces ("Scroll View").
std::string JoinWords(const std::vector<std::string>& words, size_t count) {
    std::string joined;
    // The words were split at whitespace, so a run of spaces inside a path comes back as a single
    // one.
    for (size_t i = 0; i < count; ++i) joined += (i ? " " : "") + words[i];
    return joined;
}

// The point goes through the engine's rectangle conversion with no width or height, so its corner
// is the point itself whichever way y runs.
Vec2 CanvasPointToScreen(Engine& engine, Vec2 point) {
    const Rect r = engine.CanvasToScreen({point.x, point.y, 0, 0});
    return {r.x, r.y};
}

// The whole string must be consumed, so "5x" fails, and isfinite turns away the "inf" and "nan"
// that strtod accepts. `out` is written even when the result is false.
bool ParseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// A whole number of frames, without a sign or fraction.
bool ParseCount(const std::string& s, long long& out) {
    // Eighteen digits always fit a long long, so stoll below cannot throw on overflow.
    if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoll(s);
    return true;
}

// Stream formatting drops trailing zeros: 3600.0 reads "3600" in a message, where std::to_string
// would give "3600.000000".
std::string FormatNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
} // namespace

// The object's own Text wins, even when it is empty; a child "Text" without the component also
// gives null.
Text* ShownText(SceneObject& o) {
    if (auto* t = o.Get<Text>()) return t;
    if (SceneObject* child = o.FindChild("Text")) return child->Get<Text>();
    return nullptr;
}

// The lambdas capture `this` and keep using engine_, so the runner must stay at its address while
// its commands can run, and the engine must outlive it.
ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine) {
    Register("click", [this](const Args& a) -> std::string {
        // The rest of the line: names may hold spaces ("Scroll View for Buttons").
        const std::string& path = a.rest;
        if (path.empty()) return "usage: click PATH";
        SceneObject* o = engine_.Find(path);
        if (!o) return "no object \"" + path + "\"";
        if (!o->ActiveInHierarchy()) return "object \"" + path + "\" is not active";
        engine_.Focus().PointerUsed(); // as a mouse press hides the keyboard's focus ring
        if (!engine_.Click(*o)) return "object \"" + path + "\" cannot be clicked";
        Frames(1);
        return {};
    });
    Register("click-gui", [this](const Args& a) -> std::string {
        const std::string caption = UnescapeScriptText(a.rest);
        // Captions come from the last completed pass, and the first match in drawing order is
        // taken. The loop must not go on after stepping frames, as the end of a pass overwrites
        // the list that `b` refers into.
        for (const auto& b : engine_.GetGui().LastPassButtons()) {
            if (b.caption != caption) continue;
            Vec2 at{b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2};
            engine_.GetInput().QueuePointer({PointerKind::Press, at});
            engine_.GetInput().QueuePointer({PointerKind::Release, at});
            Frames(2);
            return {};
        }
        return "no GUI button \"" + caption + "\" was drawn";
    });
    // A finger put down at the centre of PATH, moved by DX, DY canvas units (y up) over ten frames and
    // lifted: a scroll view under it scrolls.
    Register("drag", [this](const Args& a) -> std::string {
        double dx = 0, dy = 0;
        const size_t n = a.words.size();
        // The numbers are taken from the end so that the path may hold spaces: "Scroll View 0
        // -300" has four words, of which the first two are the path. The count is tested first
        // because n - 2 would wrap around on a shorter line.
        if (n < 3 || !ParseNumber(a.words[n - 2], dx) || !ParseNumber(a.words[n - 1], dy) ||
            std::abs(dx) > 10000 || std::abs(dy) > 10000)
            return "usage: drag PATH DX DY (canvas units, at most 10000 each)";
        const std::string path = JoinWords(a.words, n - 2);
        SceneObject* o = engine_.Find(path);
        if (!o) return "no object \"" + path + "\"";
        if (!o->ActiveInHierarchy()) return "object \"" + path + "\" is not active";
        const Rect canvas = o->CanvasRect();
        // Both end points are fixed before the press: the object may move with the drag, and
        // reading its rectangle again would chase it.
        const Vec2 from = CanvasPointToScreen(engine_, {canvas.x + canvas.w / 2, canvas.y + canvas.h / 2});
        const Vec2 to = CanvasPointToScreen(engine_, {canvas.x + canvas.w / 2 + static_cast<float>(dx),
                                                      canvas.y + canvas.h / 2 + static_cast<float>(dy)});
        Input& input = engine_.GetInput();
        input.QueuePointer(PointerKind::Down, from);
        Frames(1);
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            // The cast keeps this from being an integer division, which would give 0 until the
            // last step. At i = 3, t is 0.3; at i = 10 it is 1, so the last move already lies on
            // the release point.
            const float t = static_cast<float>(i) / kSteps;
            input.QueuePointer(PointerKind::Move,
                               {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frames(1);
        }
        input.QueuePointer(PointerKind::Up, to);
        Frames(1);
        return {};
    });
    // Wheel notches over PATH; positive turns the wheel away from the user (towards the top of a list).
    Register("wheel", [this](const Args& a) -> std::string {
        double notches = 0;
        const size_t n = a.words.size();
        if (n < 2 || !ParseNumber(a.words[n - 1], notches) || std::abs(notches) > 1000)
            return "usage: wheel PATH NOTCHES (at most 1000)";
        const std::string path = JoinWords(a.words, n - 1);
        SceneObject* o = engine_.Find(path);
        if (!o) return "no object \"" + path + "\"";
        const Rect canvas = o->CanvasRect();
        engine_.GetInput().QueueWheel(
            CanvasPointToScreen(engine_, {canvas.x + canvas.w / 2, canvas.y + canvas.h / 2}),
            {0, static_cast<float>(notches)});
        Frames(1);
        return {};
    });
    Register("key", [this](const Args& a) -> std::string {
        static constexpr std::pair<std::string_view, Key> keys[] = {
            {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},   {"down", Key::Down},
            {"enter", Key::Enter}, {"space", Key::Space}, {"tab", Key::Tab}, {"shift-tab", Key::BackTab}};
        // Written out by hand: a key added to the table or to the branches below must be added
        // here too.
        const char* usage = "usage: key left|right|up|down|enter|space|tab|shift-tab|back|help";
        if (a.words.size() != 1) return usage;
        if (a.words[0] == "back") {
            engine_.GetInput().QueueBack();
        } else if (a.words[0] == "help") {
            engine_.GetInput().QueueHelp();
        } else if (auto it = std::find_if(std::begin(keys), std::end(keys),
                                          [&](const auto& key) { return key.first == a.words[0]; });
                   it != std::end(keys)) {
            engine_.GetInput().QueueKey(it->second);
        } else {
            return usage;
        }
        Frames(1);
        return {};
    });
    // The window losing and regaining the player, as the window's own events report it.
    Register("focus", [this](const Args& a) -> std::string {
        if (a.words.size() != 1 || (a.words[0] != "lost" && a.words[0] != "gained"))
            return "usage: focus lost|gained";
        // This also changes how a later "wait" counts: while the window is away, Wait goes by
        // frames and not by the clock.
        engine_.SetWindowFocused(a.words[0] == "gained");
        Frames(1);
        return {};
    });
    Register("wait", [this](const Args& a) -> std::string {
        double s = 0;
        // A negative or unreadable number gets the usage line; a readable one that is too large
        // gets the range message below.
        if (a.words.size() != 1 || !ParseNumber(a.words[0], s) || s < 0)
            return "usage: wait SECONDS (a number from 0 to " + FormatNumber(kMaxWaitSeconds) + ")";
        if (s > kMaxWaitSeconds)
            return "wait " + a.words[0] + ": out of range (0 to " + FormatNumber(kMaxWaitSeconds) +
                   " seconds)";
        Wait(s);
        return {};
    });
    Register("frames", [this](const Args& a) -> std::string {
        const std::string outOfRange = "frames " + (a.words.empty() ? "" : a.words[0]) +
                                       ": out of range (0 to " + std::to_string(kMaxFrames) + ")";
        long long n = 0;
        double asNumber = 0;
        // Plain digits are tried first. What fails there but still reads as a number above the
        // limit, such as 1e9 or a 20-digit count, is reported as out of range; "1.5" and "-3" get
        // the usage line.
        if (a.words.size() == 1 && ParseCount(a.words[0], n)) {
            if (n > kMaxFrames) return outOfRange;
        } else if (a.words.size() == 1 && ParseNumber(a.words[0], asNumber) && asNumber > kMaxFrames) {
            return outOfRange; // 1e9 and the like
        } else {
            return "usage: frames N (a whole number from 0 to " + std::to_string(kMaxFrames) + ")";
        }
        // The range check above keeps n within kMaxFrames, so narrowing it to int loses nothing.
        Frames(static_cast<int>(n));
        return {};
    });
    Register("expect-scene", [this](const Args& a) -> std::string {
        if (a.words.size() != 1) return "usage: expect-scene NAME";
        const std::string& requested = engine_.LastRequestedScene();
        // When the engine does not have the requested scene, the request itself is compared, so a
        // script can check that a scene was asked for even though it cannot become the active one.
        std::string current = engine_.HasScene(requested) ? engine_.ActiveSceneName() : requested;
        if (current != a.words[0]) return "scene is \"" + current + "\", expected \"" + a.words[0] + "\"";
        return {};
    });
    Register("expect-text", [this](const Args& a) -> std::string {
        if (a.words.empty()) return "usage: expect-text PATH TEXT";
        SceneObject* o = engine_.Find(a.words[0]);
        if (!o) return "no object \"" + a.words[0] + "\"";
        Text* t = ShownText(*o);
        if (!t) return "object \"" + a.words[0] + "\" has no text";
        // The path is the first word only, and everything after the one space behind it is the
        // expected text, spaces included: for "Title Hello World" the cut is at 5 + 1, leaving
        // "Hello World". With nothing after the path, the text must be empty.
        std::string expected =
            UnescapeScriptText(a.rest.size() > a.words[0].size() ? a.rest.substr(a.words[0].size() + 1) : "");
        if (t->text != expected)
            return "text of \"" + a.words[0] + "\" is \"" + t->text + "\", expected \"" + expected + "\"";
        return {};
    });
    Register("expect-active", [this](const Args& a) -> std::string {
        if (a.words.size() != 2 || (a.words[1] != "0" && a.words[1] != "1"))
            return "usage: expect-active PATH 0|1";
        SceneObject* o = engine_.Find(a.words[0]);
        // A missing object counts as not active, so "expect-active PATH 0" holds for it as well;
        // only the failure message tells the two apart.
        bool active = o && o->ActiveInHierarchy();
        if (active != (a.words[1] == "1"))
            return "object \"" + a.words[0] + "\" is " +
                   (o ? (active ? "active" : "not active") : "missing") + ", expected " +
                   (a.words[1] == "1" ? "active" : "not active");
        return {};
    });
    Register("expect-focus-ring", [this](const Args& a) -> std::string {
        if (a.words.size() != 1 || (a.words[0] != "0" && a.words[0] != "1"))
            return "usage: expect-focus-ring 0|1";
        // Both are needed: the focus may be switched on while there is no rectangle to draw it
        // around.
        const bool drawn = engine_.Focus().Shown() && engine_.Focus().FocusRect();
        if (drawn != (a.words[0] == "1"))
            return std::string("the focus ring is ") + (drawn ? "drawn" : "not drawn") + ", expected " +
                   (drawn ? "not drawn" : "drawn");
        return {};
    });
    Register("screenshot", [this](const Args& a) -> std::string {
        if (a.words.size() != 1) return "usage: screenshot FILE.png";
        auto image = engine_.ReadScreen(
            {0, 0, static_cast<float>(engine_.ScreenWidth()), static_cast<float>(engine_.ScreenHeight())});
        if (!image) return "this renderer keeps no pixels";
        if (!WritePngFile(*image, a.words[0])) return "cannot write " + a.words[0];
        return {};
    });
}

void ScriptRunner::Register(const std::string& name, Command command) {
    // A name registered again replaces the earlier command, built-in ones included.
    commands_[name] = std::move(command);
}

void ScriptRunner::Frames(int n) {
    // Zero or a negative count does nothing. A stop is not reported to the caller: a command
    // carries on with its remaining steps, and Run notices the stop before it reads the next line.
    for (int i = 0; i < n && !Stopped(); ++i) engine_.RunFrame();
}

void ScriptRunner::Wait(double seconds) {
    if (!engine_.WindowFocused()) {
        // The clock stands still while the window is away: the wait is counted in frames instead.
        Frames(static_cast<int>(std::lround(seconds / engine_.FixedDelta())));
        return;
    }
    // The small tolerance below absorbs rounding in the summed frame times; without it a clock
    // that lands a hair short of `until` would cost one more frame.
    const double until = engine_.Time() + seconds;
    while (engine_.Time() < until - 1e-9 && !Stopped()) engine_.RunFrame();
}

namespace {
enum class LineRead { Line, End, TooLong };

// One line without its break, never more than kMaxLineBytes: a file without line breaks
// (/dev/zero) must not grow without bound.
LineRead ReadBoundedLine(std::istream& in, std::string& line) {
    line.clear();
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        // The break is tested before the length, so a line of exactly kMaxLineBytes is still
        // accepted; one byte more is too long.
        if (c == '\n') return LineRead::Line;
        if (line.size() >= ScriptRunner::kMaxLineBytes) return LineRead::TooLong;
        line.push_back(c);
    }
    // A last line without a break still counts as a line; End is reported only when not one byte
    // was read.
    return any ? LineRead::Line : LineRead::End;
}
} // namespace

std::string ShortenQuotes(const std::string& message) {
    std::string out;
    std::size_t i = 0;
    while (i < message.size()) {
        const std::size_t open = message.find('"', i);
        const std::size_t close = open == std::string::npos ? open : message.find('"', open + 1);
        // No complete pair of quotes is left. The remainder, or the whole message when it has no
        // quotes, is cut at twice the quote limit, 400 bytes, so a stray quote cannot let a long
        // text through.
        if (close == std::string::npos) {
            out += message.substr(i, ScriptRunner::kMaxQuotedChars * 2);
            break;
        }
        out += message.substr(i, open + 1 - i);
        const std::size_t length = close - open - 1;
        // A quoted name of 500 bytes becomes its first 200, then the dots, the closing quote and
        // "(500 characters)".
        if (length > ScriptRunner::kMaxQuotedChars)
            out += message.substr(open + 1, ScriptRunner::kMaxQuotedChars) + "...\" (" +
                   std::to_string(length) + " characters)";
        else
            out += message.substr(open + 1, length) + '"';
        i = close + 1;
    }
    return out;
}

int ScriptRunner::Run(std::istream& script, std::ostream& errors, bool keepGoing) {
    std::string line;
    int number = 0;
    int failed = 0;
    Frames(1); // the scene's first frame, as a player would see it
    for (LineRead read; !Stopped() && (read = ReadBoundedLine(script, line)) != LineRead::End;) {
        // Blank lines and comments are counted too, so the number matches the line in the script.
        ++number;
        if (read == LineRead::TooLong) {
            errors << "line " << number << ": longer than " << kMaxLineBytes
                   << " bytes; a script line holds one command\n";
            return kUsageStatus;
        }
        // Removed before the blank test: otherwise an empty line with a Windows line break would
        // be run as a command, and the rest of other lines would end in the stray character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        // Only a line that begins with # is a comment; a # further on belongs to the command's
        // arguments.
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        std::istringstream words(line);
        std::string name;
        words >> name;
        Args args;
        for (std::string w; words >> w;) args.words.push_back(w);
        // Just one separator after the name is dropped. Further spaces, trailing ones too, stay in
        // `rest`, which matters to commands that compare or look up the raw text.
        args.rest = line.size() > name.size() ? line.substr(name.size() + 1) : "";
        auto it = commands_.find(name);
        std::string failure = it == commands_.end() ? "unknown command \"" + name + "\"" : it->second(args);
        if (!failure.empty()) {
            errors << "line " << number << ": " << ShortenQuotes(failure) << "\n";
            if (!keepGoing) return 1;
            ++failed;
        }
    }
    if (Stopped()) {
        errors << "line " << number << ": the script was stopped by a signal\n";
        return std::min(failed, kMaxFailureStatus);
    }
    // A read error ends the loop just as the end of the script does, so it is told apart here and
    // counted as a failure.
    if (script.bad()) {
        errors << "line " << number + 1 << ": the script cannot be read further\n";
        ++failed;
        if (!keepGoing) return 1;
    }
    if (failed > 0) errors << failed << " of the script's lines did not hold\n";
    // Capped because an exit status usually keeps only eight bits: 256 failures would otherwise
    // come out as 0.
    return std::min(failed, kMaxFailureStatus);
}

} // namespace platform
