// The desktop's conventions: the locale's language, whether a display exists, the data folder's mode.
#include "platform/device/DataDirectory.h"
#include "platform/device/DesktopWindow.h"
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace {

using Environment = std::map<std::string, std::string>;

// Stands in for the C getenv, so a test never touches the process environment: an absent name
// gives null, a name set to nothing gives an empty string. The lambda holds the map by reference,
// so it must not outlive it; a map written inline in a call lasts until that full expression ends.
std::function<const char*(const char*)> Getenv(const Environment& pEnvironment) {
    return [&pEnvironment](const char* name) -> const char* {
        const auto it = pEnvironment.find(name);
        return it == pEnvironment.end() ? nullptr : it->second.c_str();
    };
}

TEST(DesktopTest, LanguageFollowsTheCLibraryOrderOfTheLocaleVariables) {
    // Each row pairs an environment with the expected language number: 0 for English or
    // untranslated, 1 for zh_CN and zh_SG, 2 for zh_TW and zh_HK, -1 when no locale is set. An
    // empty LC_ALL counts as unset, so LANG=zh_TW.Big5 decides and gives 2.
    const std::pair<Environment, int> cases[] = {
        {{{"LANGUAGE", "zh_TW"}, {"LANG", "en_US.UTF-8"}}, 2},
        {{{"LC_ALL", "C"}, {"LANG", "zh_CN.UTF-8"}}, 0},
        {{{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}}, 1},
        {{{"LC_ALL", "zh_HK.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, 2},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "zh_CN"}}, 0}, // LANGUAGE does not apply under C
        {{{"LANG", "POSIX"}}, 0},
        {{{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "fr:zh_TW:en"}}, 2}, // the first with texts
        {{{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "en_GB:zh_CN"}}, 0},
        {{{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "fr"}}, 0}, // none with texts: untranslated
        {{{"LANG", "zh_SG.UTF-8"}, {"LANGUAGE", ""}}, 1},
        {{{"LC_ALL", ""}, {"LANG", "zh_TW.Big5"}}, 2},
        {{{"LANGUAGE", "zh_TW"}}, -1}, // no locale: left to the system's preferred locales
    };
    for (const auto& [environment, language] : cases) {
        // The rows have no names, so a failure prints the variables of its row.
        std::string shown;
        for (const auto& [name, value] : environment) shown += name + "=" + value + " ";
        EXPECT_EQ(platform::SystemLanguageFrom(Getenv(environment)), language) << shown;
    }
}

TEST(DesktopTest, AWindowNeedsADisplayOrADriverTheUserChose) {
    EXPECT_NE(platform::MissingDisplay(Getenv({})).find("DISPLAY nor WAYLAND_DISPLAY"), std::string::npos);
    // Variables set to nothing count as no display.
    EXPECT_FALSE(platform::MissingDisplay(Getenv({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}})).empty());
    EXPECT_EQ(platform::MissingDisplay(Getenv({{"DISPLAY", ":0"}})), "");
    EXPECT_EQ(platform::MissingDisplay(Getenv({{"WAYLAND_DISPLAY", "wayland-0"}})), "");
    EXPECT_EQ(platform::MissingDisplay(Getenv({{"SDL_VIDEODRIVER", "offscreen"}})), "");
}

TEST(DesktopTest, DataFoldersTheGameMakesAreTheUsersAlone) {
    // mkdtemp writes the final name over the X's, so this must be a writable array, and root is
    // taken from it only afterwards.
    char pattern[] = "/tmp/gridslide-mode-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path root = pattern;
    ::chmod(root.c_str(), 0755);
    // Neither share nor gridslide exists yet, so both levels have to be made.
    const std::filesystem::path data = root / "share" / "gridslide";
    platform::DataDirectory::Use(data, {});
    struct stat made {};
    ASSERT_EQ(::stat(data.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((root / "share").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    // mkdtemp makes its folder 0700; the chmod to 0755 above lets this check tell an untouched
    // mode from a tightened one.
    ASSERT_EQ(::stat(root.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0755u) << "a folder that existed keeps its mode";
    std::filesystem::remove_all(root);
}

} // namespace
