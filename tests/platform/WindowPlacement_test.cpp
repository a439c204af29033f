// The desktop window's place across runs: the small file beside the save, and fitting a window to the
// displays there are.
#include "platform/device/WindowPlacement.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using platform::WindowBounds;
using platform::WindowPlacement;

std::string Contents(const std::filesystem::path& pFile) {
    std::ifstream in(pFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowPlacementTest, AWrittenPlaceReadsBackAndReplacesTheOldOne) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / platform::kWindowPlacementFile;
    const WindowPlacement first{{-20, 35, 396, 704}, false};
    ASSERT_TRUE(platform::WriteWindowPlacement(file, first));
    const WindowPlacement second{{1400, 10, 1280, 720}, true};
    ASSERT_TRUE(platform::WriteWindowPlacement(file, second));
    const auto read = platform::ReadWindowPlacement(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->windowed.x, 1400);
    EXPECT_EQ(read->windowed.y, 10);
    EXPECT_EQ(read->windowed.width, 1280);
    EXPECT_EQ(read->windowed.height, 720);
    EXPECT_TRUE(read->fullscreen);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(WindowPlacementTest, AFileThatIsNotAPlaceIsIgnoredAndKept) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / platform::kWindowPlacementFile;
    const std::string cases[] = {
        "",
        "x=1\ny=2\nwidth=300\nheight=500\n",                            // no fullscreen line
        "x=1\ny=2\nwidth=300\nheight=500\nfullscreen=2\n",              // not 0 or 1
        "x=1\ny=2\nwidth=30\nheight=500\nfullscreen=0\n",               // narrower than a window can be
        "x=1\ny=2\nwidth=300\nheight=500\nfullscreen=0\nx=5\n",         // twice
        "x=1\ny=2\nwidth=300px\nheight=500\nfullscreen=0\n",            // not a number
        "x=1\ny=2\nwidth=300\nheight=99999999999\nfullscreen=0\n",      // out of range
        "x=1\ny=2\nwidth=300\nheight=500\nfullscreen=0\ncolour=blue\n", // unknown
        std::string("x=1\ny=2\nwidth=3\0"
                    "00\nheight=500\nfullscreen=0\n",
                    44), // a NUL inside
    };
    for (const std::string& text : cases) {
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << text;
        }
        EXPECT_FALSE(platform::ReadWindowPlacement(file)) << text;
        EXPECT_EQ(Contents(file), text);
    }
    EXPECT_TRUE(platform::ParseWindowPlacement("x=1\r\ny=2\r\nwidth=300\r\nheight=500\r\nfullscreen=0\r\n"));
    // A folder where the file would be is neither read nor replaced.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(platform::ReadWindowPlacement(file));
    EXPECT_FALSE(platform::WriteWindowPlacement(file, {{0, 0, 540, 960}, false}));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(WindowPlacementTest, WindowsFitTheDisplaysThereAre) {
    // A first start on a laptop's 1366 x 768 screen with a panel: the 540 x 960 window shrinks in its
    // proportions to leave room for its title bar, centred in the usable area.
    const WindowBounds laptop{0, 32, 1366, 736};
    const WindowBounds first = platform::FirstWindow(laptop, 540, 960);
    EXPECT_LE(first.height, laptop.height - 32);
    EXPECT_NEAR(static_cast<double>(first.width) / first.height, 540.0 / 960.0, 0.01);
    EXPECT_EQ(first.x, (1366 - first.width) / 2);
    // A large screen takes the window as asked.
    const WindowBounds large = platform::FirstWindow({0, 0, 2560, 1400}, 540, 960);
    EXPECT_EQ(large.width, 540);
    EXPECT_EQ(large.height, 960);

    // A window left on a second display that is gone comes back centred on the first, no larger.
    const WindowBounds lost = platform::OnDisplays({2000, 100, 1600, 1000}, {laptop});
    EXPECT_LE(lost.width, laptop.width);
    EXPECT_LE(lost.height, laptop.height);
    EXPECT_GE(lost.x, laptop.x);
    EXPECT_GE(lost.y, laptop.y);
    EXPECT_LE(lost.x + lost.width, laptop.x + laptop.width);
    // One still on a display stays where it was.
    const WindowBounds kept = platform::OnDisplays({1500, 200, 540, 960}, {laptop, {1366, 0, 1920, 1050}});
    EXPECT_EQ(kept.x, 1500);
    EXPECT_EQ(kept.y, 200);
}

} // namespace
