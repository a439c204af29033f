// Automation scripts: every line through the script runner with the game's own commands registered,
// stopping at the first failed line or going on, as the first byte of the input says. The scene is a
// small one of its own (a button with a caption, a hidden object, a scroll view with a few rows), so
// that every command finds something to act on. Scripts that would run more than a few thousand frames
// are left out: a wait or frame count at its cap is legal, only slow (an hour of game time).
#include "game/scenes/board/GameScriptCommands.h"
#include "platform/engine/Components.h"
#include "platform/engine/ScriptRunner.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

using namespace platform;

SceneObject& AddButton(SceneObject& pParent, const std::string& pName, Vec2 pAt) {
    SceneObject& button = pParent.AddChild(pName);
    button.Rect().anchorMin = button.Rect().anchorMax = {0, 0};
    button.Rect().anchoredPosition = pAt;
    button.Rect().sizeDelta = {300, 100};
    button.Add<Image>();
    button.Add<Button>().AddClick([&button] { button.SetActive(button.ActiveSelf()); });
    button.AddChild("Text").Add<Text>().text = pName;
    return button;
}

void BuildScene(Engine&, SceneObject& pRoot) {
    SceneObject& canvas = pRoot.AddChild("Canvas");
    AddButton(canvas, "OK", {540, 300});
    AddButton(canvas, "Hidden", {540, 500}).SetActive(false);
    SceneObject& list = canvas.AddChild("Scroll View");
    list.Rect().anchorMin = list.Rect().anchorMax = {0, 0};
    list.Rect().anchoredPosition = {540, 1200};
    list.Rect().sizeDelta = {400, 400};
    list.Add<ScrollRect>();
    SceneObject& viewport = list.AddChild("Viewport");
    viewport.Rect().anchorMin = {0, 0};
    viewport.Rect().anchorMax = {1, 1};
    SceneObject& content = viewport.AddChild("Content");
    content.Rect().anchorMin = {0, 1};
    content.Rect().anchorMax = {1, 1};
    auto& grid = content.Add<GridLayout>();
    grid.cellSize = {400, 100};
    grid.constraintCount = 1;
    for (int i = 0; i < 8; ++i) AddButton(content, "row" + std::to_string(i), {0, 0});
}

constexpr double kFrameSeconds = 0.1; // the longest frame the game's own clock takes

// The frames the script's wait and frames lines would run, counting only the numbers the runner takes.
double FramesAsked(const std::string& pScript) {
    std::istringstream lines(pScript);
    double frames = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, number;
        words >> name >> number;
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        if (!(value >= 0)) continue;
        if (name == "frames" && value <= ScriptRunner::kMaxFrames) frames += value;
        if (name == "wait" && value <= ScriptRunner::kMaxWaitSeconds) frames += value / kFrameSeconds;
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 1024) return -1;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (FramesAsked(text) > 3000) return -1;
    EngineConfig config;
    config.fixedDelta = kFrameSeconds;
    Engine engine(std::make_unique<NullRenderer>(540, 960), std::make_unique<SilentAudio>(), AssetStore{},
                  config);
    engine.RegisterScene("S", BuildScene);
    fuzz::Require(engine.LoadSceneNow("S"), "the scene opens");
    ScriptRunner runner(engine);
    game::RegisterGameScriptCommands(runner, engine);
    std::istringstream script(text);
    std::ostringstream errors;
    const bool keepGoing = (data[0] & 1) != 0;
    const int status = runner.Run(script, errors, keepGoing);
    fuzz::Require(status >= 0 && status <= ScriptRunner::kMaxFailureStatus, "an exit status");
    fuzz::Require((status == 0) == errors.str().empty(), "a failed line is reported, a held one is not");
    if (!keepGoing) fuzz::Require(status <= 1, "without --keep-going the first failed line ends the script");
    return 0;
}
