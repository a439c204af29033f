#pragma once
// The player's persistent data folder and the packaged files that seed it.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace platform {

// The data folder cannot be created or written. The message names the folder and the reason and
// is meant to be shown to the player as it is, before the game stops.
class DataDirectoryError : public std::runtime_error {
public:
    explicit DataDirectoryError(const std::string& pMessage, int pErrno = 0)
        : std::runtime_error(pMessage), errno_(pErrno) {}
    // The system's error number behind it (ENOSPC for a full disk); 0 when none.
    int Errno() const { return errno_; }

private:
    int errno_;
};

class DataDirectory {
public:
    // $XDG_DATA_HOME/gridslide, or ~/.local/share/gridslide when that variable is unset, empty or
    // not absolute (the XDG rule: relative values are ignored).
    static std::filesystem::path DefaultPath();
    // The same rule over given variables, so the rule can be checked without touching the
    // process environment. `pHome` may be null or empty; the password database is asked then.
    static std::filesystem::path DefaultPath(const char* pXdgDataHome, const char* pHome);

    // Makes `pDirectory` the data folder of this process: creates it if needed and proves that a
    // file can be written, synced and removed there. `pPackagedDatabase` is the file copied into
    // the folder at the first start. Throws DataDirectoryError; the previous setting then stays.
    static void Use(const std::filesystem::path& pDirectory, const std::filesystem::path& pPackagedDatabase);

    // Makes an existing folder that refuses writes the data folder, so that a save in it can still
    // be read (the game then plays without saving). Throws DataDirectoryError when it is no folder.
    // `pDiskFull`: the folder refused the write because the disk is full.
    static void UseWithoutWriting(const std::filesystem::path& pDirectory,
                                  const std::filesystem::path& pPackagedDatabase, bool pDiskFull = false);
    // False after UseWithoutWriting().
    static bool IsWritable();
    // True after UseWithoutWriting() for a full disk.
    static bool IsDiskFull();

    // Whether Use() has succeeded in this process.
    static bool IsSet();
    // The folder given to the last successful Use(). Throws DataDirectoryError when none was.
    static const std::filesystem::path& Path();
    static const std::filesystem::path& PackagedDatabase();

    // Replaces `pTarget` with `pBytes` so that a crash or power loss leaves either the old file
    // or the complete new one: temporary file, fsync, rename, fsync of the folder.
    static void WriteFileDurably(const std::filesystem::path& pTarget, std::span<const std::uint8_t> pBytes);
    // The same, but only where no file is: a file that appears meanwhile (another start of the
    // game) is kept and false is returned.
    static bool CreateFileDurably(const std::filesystem::path& pTarget, std::span<const std::uint8_t> pBytes);
    // Whether a temporary file named "<name>.part-<pid>" belongs to no running process any more.
    static bool IsStalePartFile(const std::filesystem::path& pFile);
    // Renames `pFile` to a free name `pFile` + `pSuffix` (adding "-2", "-3", ... when taken) and
    // returns the new path. Throws DataDirectoryError on failure.
    static std::filesystem::path MoveAside(const std::filesystem::path& pFile, const std::string& pSuffix);
};

} // namespace platform
