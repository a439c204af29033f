/*
 * Drives menu scenes under a fixed clock and locale, with taps sent as pointer events at screen
 * positions. Set-up saves the process's LC_ALL and tear-down puts it back, since the environment
 * outlives the test. Taps look up an object by path, turn its canvas rectangle into a screen
 * point, queue events there and run a frame to have them handled. The remaining helpers read back
 * what the game stored or played.
 */
#include "tests/support/MenuSceneTest.h"

#include "game/db/SQLiteBase.h"
#include "game/state/GameSession.h"
#include "platform/device/Device.h"
#include "platform/widgets/Dropdown.h"
#include "tests/db/DbTestSupport.h"

#include <cstdlib>

namespace testing_support {

void MenuSceneTest::SetUp() {
    SceneTest::SetUp();
    // A variable that was not set leaves savedLcAll_ empty, which tells TearDown to unset it
    // rather than set it to an empty text.
    if (const char* lcAll = std::getenv("LC_ALL")) savedLcAll_ = lcAll;
    UseLocale("en_GB.UTF-8");
    // This makes the first Engine() call, which builds the engine, so screen size and renderer are
    // already settled when the test body starts.
    UseClock("2025-06-01 10:00:00"); // outside every seasonal window
}

void MenuSceneTest::TearDown() {
    if (savedLcAll_)
        setenv("LC_ALL", savedLcAll_->c_str(), 1);
    else
        unsetenv("LC_ALL");
    SceneTest::TearDown();
}

void MenuSceneTest::UseLocale(const std::string& locale) {
    setenv("LC_ALL", locale.c_str(), 1);
}

void MenuSceneTest::UseClock(const std::string& localTime) {
    clock_ = platform::ParseLocalDateTime(localTime);
    // A failed ASSERT leaves only this function; the caller carries on with the clock it had
    // before.
    ASSERT_TRUE(clock_) << localTime;
    Engine().LocalClock().SetFixed(clock_);
}

void MenuSceneTest::OpenHome() {
    OpenScene("HomeScene");
}

platform::Vec2 MenuSceneTest::ScreenCentre(const std::string& path) {
    platform::SceneObject* o = Engine().Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const platform::Rect r = Engine().CanvasToScreen(o->CanvasRect());
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void MenuSceneTest::PressAt(const std::string& path) {
    Engine().GetInput().QueuePointer({platform::PointerKind::Press, ScreenCentre(path)});
    Frames(1);
}

void MenuSceneTest::ReleaseAt(platform::Vec2 screen) {
    Engine().GetInput().QueuePointer({platform::PointerKind::Release, screen});
    Frames(1);
}

void MenuSceneTest::Tap(const std::string& path) {
    // The point is measured once and both events are queued before the frame, so press and release
    // land on the same spot even if the press moves the object.
    const platform::Vec2 at = ScreenCentre(path);
    Engine().GetInput().QueuePointer({platform::PointerKind::Press, at});
    Engine().GetInput().QueuePointer({platform::PointerKind::Release, at});
    Frames(1);
}

void MenuSceneTest::Choose(const std::string& dropdown, int index) {
    Tap(dropdown);
    platform::SceneObject* o = Engine().Find(dropdown);
    ASSERT_NE(o, nullptr) << dropdown;
    auto* d = o->Get<platform::Dropdown>();
    ASSERT_TRUE(d && d->IsExpanded()) << dropdown << " did not open";
    ASSERT_LT(index, static_cast<int>(d->Items().size()));
    platform::SceneObject* item = d->Items()[index];
    // Scroll the row into view first, as a player would.
    if (auto* scroll = d->List()->Get<platform::ScrollRect>()) scroll->CenterOnItem(*item);
    // Measured after the scrolling, because centring the row can change its place on screen.
    const platform::Rect r = Engine().CanvasToScreen(item->CanvasRect());
    const platform::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    Engine().GetInput().QueuePointer({platform::PointerKind::Press, at});
    Engine().GetInput().QueuePointer({platform::PointerKind::Release, at});
    Frames(1);
}

std::string MenuSceneTest::Rows(const std::string& sql) {
    const std::filesystem::path file = game::SQLiteBase::DatabasePath();
    if (!std::filesystem::exists(file)) return ""; // nothing stored yet
    return dbtest::RawDb(file).Query(sql);
}

platform::AudioSource* MenuSceneTest::MusicPlayer() {
    return Session().kept.gMusicObj ? Session().kept.gMusicObj->Get<platform::AudioSource>() : nullptr;
}

int MenuSceneTest::PlayCount(const std::string& clip) {
    const auto& counts = Engine().Audio().PlayCounts();
    // A clip that was never played has no entry and counts as 0.
    auto it = counts.find(clip);
    return it == counts.end() ? 0 : it->second;
}

} // namespace testing_support
