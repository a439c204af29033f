// The automation mode's own rules: numbers it refuses, and scripts that keep going past a failed line.
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace platform;

struct ScriptResult {
    // 0 when every line held, 1 when the script stopped at a failed line; with keepGoing, the
    // number of failed lines up to a cap.
    int status;
    std::string errors;
    long long frames; // frames run by the script's lines, the first frame not counted
};

// Each call gets a fresh engine whose scene holds one object, "x", for scripts to ask about.
ScriptResult RunScript(const std::string& text, bool keepGoing = false) {
    Engine engine(std::make_unique<NullRenderer>(540, 960), std::make_unique<SilentAudio>(), AssetStore{});
    engine.RegisterScene("S", [](Engine&, SceneObject& root) { root.AddChild("x"); });
    engine.LoadSceneNow("S");
    ScriptRunner runner(engine);
    std::istringstream script(text);
    std::ostringstream errors;
    // Read after the scene is loaded, so that frames spent on loading can't count.
    const long long before = engine.FrameCount();
    int status = runner.Run(script, errors, keepGoing);
    // The 1 taken off is the frame Run makes besides those of the lines: a script refused at once
    // gives 0.
    return {status, errors.str(), engine.FrameCount() - before - 1};
}

TEST(ScriptRunnerTest, WaitsAndFrameCountsOutsideTheirRangeAreUsageErrorsOfTheirLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Text that isn't a finite number from 0 up, or for frames not a whole one, gets the usage
    // message; a proper number that is too large gets the range message. Both caps are the same
    // time: 3600 seconds at 60 frames each is 216000.
    const Case cases[] = {
        {"wait inf", "line 2: usage: wait SECONDS"},
        {"wait nan", "line 2: usage: wait SECONDS"},
        {"wait -1", "line 2: usage: wait SECONDS"},
        {"wait 1e308", "line 2: wait 1e308: out of range (0 to 3600 seconds)"},
        {"wait 3600.5", "line 2: wait 3600.5: out of range"},
        {"frames 1e9", "line 2: frames 1e9: out of range (0 to 216000)"},
        {"frames 1e18", "line 2: frames 1e18: out of range"},
        {"frames 99999999999999999999", "line 2: frames 99999999999999999999: out of range"},
        {"frames 216001", "line 2: frames 216001: out of range"},
        {"frames inf", "line 2: usage: frames N"},
        {"frames nan", "line 2: usage: frames N"},
        {"frames 1.5", "line 2: usage: frames N"},
        {"frames -3", "line 2: usage: frames N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptResult run = RunScript(std::string("# first\n") + c.line + "\nframes 5\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(run.frames, 0) << "nothing runs past the refused line";
    }
}

TEST(ScriptRunnerTest, NumbersAtTheCapStillRun) {
    ScriptResult run = RunScript("wait 0.5\nframes 3\nframes 0\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    // Half a second is 30 frames at 60 a second; "frames 0" is accepted and adds none.
    EXPECT_EQ(run.frames, 30 + 3);
}

TEST(ScriptRunnerTest, KeepGoingReportsEveryFailedLineAndCountsThem) {
    const std::string script = "frames 2\n"
                               "click nowhere\n"
                               "frames 3\n"
                               "no-such-command\n"
                               "expect-active x 1\n"
                               "frames 1\n";
    ScriptResult stopped = RunScript(script);
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.frames, 2);

    ScriptResult kept = RunScript(script, true);
    EXPECT_EQ(kept.status, 2);
    EXPECT_NE(kept.errors.find("line 2: no object \"nowhere\""), std::string::npos) << kept.errors;
    EXPECT_NE(kept.errors.find("line 4: unknown command \"no-such-command\""), std::string::npos)
        << kept.errors;
    EXPECT_NE(kept.errors.find("2 of the script's lines did not hold"), std::string::npos) << kept.errors;
    // The frames lines after each failure still run.
    EXPECT_EQ(kept.frames, 2 + 3 + 1);

    EXPECT_EQ(RunScript("frames 1\n", true).status, 0);
}

TEST(ScriptRunnerTest, KeepGoingStatusStaysAnExitStatus) {
    std::string script;
    for (int i = 0; i < 300; ++i) script += "click nowhere\n";
    // POSIX keeps eight bits of an exit status: 300 would arrive as 44, and 256 failures as 0, a
    // success. Hence the cap on the count.
    EXPECT_EQ(RunScript(script, true).status, ScriptRunner::kMaxFailureStatus);
}

} // namespace
