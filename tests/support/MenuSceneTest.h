#pragma once
// Scene tests of the menu scenes: a local clock and system locale of the test's choosing, taps sent
// as pointer events at an object's place on screen, and the database read back.

#include "tests/support/SceneFixture.h"

#include "platform/engine/Components.h"

#include <ctime>
#include <optional>
#include <string>

namespace testing_support {

class MenuSceneTest : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The system locale the game sees ("zh_TW.UTF-8").
    void UseLocale(const std::string& locale);
    // The local clock stands at this moment ("2025-12-10 09:00:00").
    void UseClock(const std::string& localTime);
    // Opens the home scene as the game does at start (clock and locale applied first).
    void OpenHome();

    // Press and release at the centre of the object, through hit testing; then one frame.
    void Tap(const std::string& path);
    void PressAt(const std::string& path);
    void ReleaseAt(platform::Vec2 screen);
    platform::Vec2 ScreenCentre(const std::string& path);
    // Opens a drop-down list and taps its option `index`.
    void Choose(const std::string& dropdown, int index);

    // The rows of a query on the game's database ("|" between columns, "\n" between rows); "" before
    // anything was stored.
    std::string Rows(const std::string& sql);
    platform::AudioSource* MusicPlayer();
    int PlayCount(const std::string& clip);

private:
    std::optional<std::string> savedLcAll_;
    std::optional<std::tm> clock_;
};

} // namespace testing_support
