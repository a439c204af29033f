/*
 * Checks where the data folder lies, how it is made and how files are put into it, using real
 * files in temporary folders. The default path is worked out from two strings handed in, so no
 * test has to change the environment. DataDirectory::Use sets the folder for the whole process,
 * and Path and PackagedDatabase read it back. The file tests call a writing, creating or moving
 * function and then look at the folder itself, so that a leftover copy shows up as well as a wrong
 * result.
 */
#include "DbTestSupport.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::DataDirectory;

namespace {

TEST(DataDirectory, DefaultFolderFollowsTheXdgRule) {
    // The last case has neither an XDG value nor a home, and expects the home from the account
    // database. Looking it up here keeps the test valid for whichever account runs it.
    const passwd* entry = ::getpwuid(::getuid());
    const std::string accountHome = entry != nullptr ? entry->pw_dir : "";
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/gridslide"},
        {"", "/home/ann", "/home/ann/.local/share/gridslide"}, // empty: not the root of the file system
        {nullptr, "/home/ann", "/home/ann/.local/share/gridslide"},
        {"relative/dir", "/home/ann", "/home/ann/.local/share/gridslide"},
        {nullptr, "", accountHome + "/.local/share/gridslide"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataDirectory::DefaultPath(c.xdg, c.home).string(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << c.home;
    }
}

TEST(DataDirectory, UseCreatesTheFolderAndLeavesNoProbeBehind) {
    dbtest::TempDataDir dir;
    // Several levels deep, so making just the last folder of the path would not be enough.
    const std::filesystem::path nested = dir.Root() / "a" / "b" / "gridslide";
    DataDirectory::Use(nested, dir.Packaged());
    EXPECT_EQ(DataDirectory::Path(), nested);
    EXPECT_EQ(DataDirectory::PackagedDatabase(), dir.Packaged());
    EXPECT_TRUE(std::filesystem::is_empty(nested));
}

// A data folder given as a link that leads nowhere is named as such (not "File exists"), and
// nothing is made where the link points.
TEST(DataDirectory, DanglingLinkIsNamedAndNotFollowed) {
    const std::filesystem::path root = dbtest::MakeTempFolder();
    // A symbolic link can be made without its target, which is how "data" comes to point at
    // nothing.
    std::filesystem::create_symlink(root / "gone", root / "data");
    try {
        platform::DataDirectory::Use(root / "data", root / "packaged.sqlite");
        ADD_FAILURE() << "a dangling link was taken as the data folder";
    } catch (const platform::DataDirectoryError& error) {
        EXPECT_NE(std::string(error.what()).find("the data folder is a link to nothing"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(root / "gone"));
    std::filesystem::remove_all(root);
}

TEST(DataDirectory, DurableWriteReplacesWholeAndMoveAsideNeverOverwrites) {
    dbtest::TempDataDir dir;
    const std::filesystem::path file = dir.Data() / "save";
    const std::string first = "first", second = "second version";
    DataDirectory::WriteFileDurably(
        file, std::span(reinterpret_cast<const std::uint8_t*>(first.data()), first.size()));
    // Appending would leave "firstsecond version" in the file.
    DataDirectory::WriteFileDurably(
        file, std::span(reinterpret_cast<const std::uint8_t*>(second.data()), second.size()));
    EXPECT_EQ(dbtest::ReadBytes(file), second);

    dbtest::WriteBytes(dir.Data() / "save.old", "taken");
    // The wanted name save.old is taken, so a number is added and the name really used is
    // returned.
    const std::filesystem::path aside = DataDirectory::MoveAside(file, ".old");
    EXPECT_EQ(aside, dir.Data() / "save.old-2");
    EXPECT_EQ(dbtest::ReadBytes(aside), second);
    EXPECT_EQ(dbtest::ReadBytes(dir.Data() / "save.old"), "taken");
    EXPECT_FALSE(std::filesystem::exists(file));
    // Two entries are save.old and save.old-2; a third would be a working copy left by one of the
    // durable writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Data()), {}), 2);
}

// Two starts of the game copying the first save at the same moment: the file that is there first
// stays, and neither start removes the other's copy in progress.
TEST(DataDirectory, CreateKeepsAFileThatAppearedAndOnlyStaleCopiesAreCleared) {
    dbtest::TempDataDir dir;
    const std::filesystem::path file = dir.Data() / "save";
    const std::string mine = "mine", theirs = "theirs";
    auto bytes = [](const std::string& s) {
        return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    EXPECT_TRUE(DataDirectory::CreateFileDurably(file, bytes(theirs)));
    EXPECT_FALSE(DataDirectory::CreateFileDurably(file, bytes(mine)));
    EXPECT_EQ(dbtest::ReadBytes(file), theirs);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Data()), {}), 1) << "no copy left behind";

    // A child that has ended and been waited for gives a process number that no longer belongs to
    // a process. Without waitpid the ended child would still hold its number.
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    EXPECT_TRUE(DataDirectory::IsStalePartFile(dir.Data() / ("save.part-" + std::to_string(gone))));
    EXPECT_FALSE(DataDirectory::IsStalePartFile(dir.Data() / ("save.part-" + std::to_string(::getppid()))));
    // The parent and this process are both running, so parts that carry their numbers may still be
    // in use.
    EXPECT_FALSE(DataDirectory::IsStalePartFile(dir.Data() / ("save.part-" + std::to_string(::getpid()))));
    // "x1" is not a process number, so no running process can own this part.
    EXPECT_TRUE(DataDirectory::IsStalePartFile(dir.Data() / "save.part-x1"));
}

} // namespace
