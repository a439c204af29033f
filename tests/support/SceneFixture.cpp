/*
 * Builds a headless engine with its own session and temporary data folder for each test. The
 * engine is made at the first Engine() call, so screen size, renderer and early session changes
 * must come before it. From then on the engine owns the session, and Session() finds it in either
 * place. Input helpers queue an event and run frames, because the scene handles input only as
 * frames run.
 */
#include "tests/support/SceneFixture.h"

#include "game/db/DatabaseFile.h"
#include "game/scenes/Layouts.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "game/state/SharedState.h"
#include "platform/device/DataDirectory.h"
#include "platform/engine/Components.h"
#include "platform/engine/ScriptRunner.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    // The process id separates test programs running at the same time, and the counter separates
    // folders within one process.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("gridslide-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier process that was killed could carry
    // the same name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code doesn't throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(path_, ec);
}

void SceneTest::SetUp() {
    session_ = std::make_unique<game::GameSession>();
    dataDir_ = std::make_unique<TempDir>();
    std::filesystem::path packaged = dataDir_->Path() / "packaged";
    std::filesystem::create_directories(packaged);
    std::ofstream(packaged / "database.sqlite").close(); // the packaged database is an empty file
    platform::DataDirectory::Use(dataDir_->Path() / "data", packaged / "database.sqlite");
}

void SceneTest::TearDown() {
    // The engine goes first, taking its scenes and session with it, so the folder is removed after
    // the objects that may still use its files.
    engine_.reset();
    dataDir_.reset();
}

void SceneTest::UseSoftwareRenderer(int width, int height) {
    software_ = true;
    width_ = width;
    height_ = height;
}

void SceneTest::MakeEngine() {
    platform::AssetStore assets(GRIDSLIDE_ASSETS_DIR);
    std::unique_ptr<platform::Renderer> renderer;
    // The renderer keeps a reference to its asset store: it must outlive the engine.
    rendererAssets_ = std::make_unique<platform::AssetStore>(GRIDSLIDE_ASSETS_DIR);
    if (software_)
        renderer = platform::MakeSdlRenderer(nullptr, width_, height_, *rendererAssets_,
                                             platform::FindDefaultFont());
    else
        renderer = std::make_unique<platform::NullRenderer>(width_, height_);
    engine_ = std::make_unique<platform::Engine>(std::move(renderer),
                                                 std::make_unique<platform::SilentAudio>(), assets);
    // session_ is null after this move, so later access has to go through Session().
    engine_->SetSceneContext(std::move(session_));
    game::RegisterSceneLayouts(*engine_);
}

// Before the engine exists the waiting session is replaced; afterwards the engine's own one is,
// and references taken from Session() earlier no longer hold.
void SceneTest::NewRun() {
    if (engine_)
        engine_->SetSceneContext(std::make_unique<game::GameSession>());
    else
        session_ = std::make_unique<game::GameSession>();
}

game::GameSession& SceneTest::Session() {
    return engine_ ? game::Session(*engine_) : *session_;
}

platform::Engine& SceneTest::Engine() {
    if (!engine_) MakeEngine();
    return *engine_;
}

// The level, its type and the language are stored before the scene loads, so its start-up code
// finds them. With the default counts, level 42 gets type 2, which covers ids 40 to 59.
game::MainSceneProgram& SceneTest::LoadLevel(int pLevelId, int pLanguage) {
    Session().current.gLevelId = pLevelId;
    Session().current.gLevelType = Session().settings.GetLevelTypeOfLevelId(pLevelId);
    Session().preferences.gIsChineseLanguage = pLanguage;
    EXPECT_TRUE(Engine().LoadSceneNow("MainScene"));
    Frames(1);
    return Board();
}

void SceneTest::OpenScene(const std::string& name) {
    ASSERT_TRUE(Engine().LoadSceneNow(name)) << name;
    Frames(1);
}

game::MainSceneProgram& SceneTest::Board() {
    platform::SceneObject* holder = Engine().Find("MainSceneProgramObj");
    EXPECT_NE(holder, nullptr);
    return *holder->Get<game::MainSceneProgram>();
}

namespace {
platform::Vec2 ScreenCentre(platform::Engine& engine, const platform::SceneObject& o,
                            platform::Vec2 offset = {}) {
    const platform::Rect canvas = o.CanvasRect();
    // The offset is added in canvas units before the conversion, so it scales with the screen. The
    // rectangle has no size, so its corner is the point itself.
    const platform::Rect at =
        engine.CanvasToScreen({canvas.x + canvas.w / 2 + offset.x, canvas.y + canvas.h / 2 + offset.y, 0, 0});
    return {at.x, at.y};
}
} // namespace

void SceneTest::Drag(const std::string& path, float dx, float dy) {
    platform::SceneObject* o = Engine().Find(path);
    ASSERT_NE(o, nullptr) << path;
    const platform::Vec2 from = ScreenCentre(Engine(), *o);
    // The end point is fixed before the finger goes down; content that scrolls along during the
    // drag would otherwise shift it.
    const platform::Vec2 to = ScreenCentre(Engine(), *o, {dx, dy});
    Engine().GetInput().QueuePointer(platform::PointerKind::Down, from);
    Frames(1);
    // Ten equal steps, one frame each, let the scene see a moving finger rather than a jump: step
    // 3 stands at 0.3 of the way and step 10 at the end point.
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10;
        Engine().GetInput().QueuePointer(platform::PointerKind::Move,
                                         {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Frames(1);
    }
    Engine().GetInput().QueuePointer(platform::PointerKind::Up, to);
    Frames(1);
}

void SceneTest::Wheel(const std::string& path, float notches) {
    platform::SceneObject* o = Engine().Find(path);
    ASSERT_NE(o, nullptr) << path;
    Engine().GetInput().QueueWheel(ScreenCentre(Engine(), *o), {0, notches});
    Frames(1);
}

void SceneTest::ClickCell(int row, int col) {
    game::MainSceneProgram& board = Board();
    // The grid holds button indexes, with a negative one for a blank cell. A row or column outside
    // the board throws from at().
    const int index = board.gPuzzleCurrentButtonIndexs.at(row).at(col);
    ASSERT_GE(index, 0) << "cell " << row << "," << col << " is blank";
    ASSERT_TRUE(Engine().Click(*board.TouchTargetOfButton(index)));
    Frames(1);
}

void SceneTest::Click(const std::string& path) {
    platform::SceneObject* o = Engine().Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(Engine().Click(*o)) << path << " cannot be clicked";
    Frames(1);
}

void SceneTest::PressBack() {
    Engine().GetInput().QueueBack();
    Frames(1);
}

void SceneTest::DismissStepCounterPanel() {
    Click("LimitDescButton/FingerImage");
    Wait(1.0);
}

void SceneTest::Frames(int n) {
    for (int i = 0; i < n; ++i) Engine().RunFrame();
}

void SceneTest::Wait(double seconds) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // extra frame. The loop ends only because running frames advances the engine's time.
    const double until = Engine().Time() + seconds;
    while (Engine().Time() < until - 1e-9) Engine().RunFrame();
}

std::string SceneTest::TextOf(const std::string& path) {
    platform::SceneObject* o = Engine().Find(path);
    // A readable marker instead of an empty text makes a failed comparison name the path that was
    // wrong.
    if (!o) return "<missing " + path + ">";
    if (platform::Text* t = platform::ShownText(*o)) return t->text;
    return "<no text on " + path + ">";
}

bool SceneTest::IsActive(const std::string& path) {
    platform::SceneObject* o = Engine().Find(path);
    // False for a missing object as well as for a hidden one, here or through an inactive parent.
    return o && o->ActiveInHierarchy();
}

} // namespace testing_support
