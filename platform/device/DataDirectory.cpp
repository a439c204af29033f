/*
 * Chooses, checks and remembers the folder for the player's data, and writes files so that an
 * interrupted write leaves no half-written target. Use or UseWithoutWriting fills one setting
 * shared by the whole process; one of them has to succeed before Path or PackagedDatabase is
 * called. The file functions work on the paths they are given and do not consult that setting. New
 * content goes to a temporary file beside its target, is synced, and then receives the target's
 * name. Operations that cannot go on throw DataDirectoryError.
 */
#include "platform/device/DataDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct Settings {
    std::filesystem::path directory;
    std::filesystem::path packagedDatabase;
    bool writable = true;
    bool diskFull = false;
};

std::optional<Settings>& CurrentSettings() {
    static std::optional<Settings> settings;
    return settings;
}

std::string Reason(int pErrno) {
    if (pErrno == ENOSPC) return "the disk is full";
    return std::strerror(pErrno);
}

// pWhat completes the sentence, so callers pass it without a full stop. Being noreturn, this can
// end a function that has to return a value, as in MoveAside.
[[noreturn]] void Fail(const std::filesystem::path& pDirectory, const std::string& pWhat, int pErrno = 0) {
    throw DataDirectoryError("The game cannot save its data in the folder \"" + pDirectory.string() +
                                 "\": " + pWhat + ".",
                             pErrno);
}

// A file descriptor closed on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int pFd) : fd_(pFd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor number a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports the close error, which is where some file systems report a full disk.
    int Close() {
        int result = ::close(fd_);
        // Forgotten even when close() fails, so that the destructor cannot close a file opened
        // since under the same number.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// write() may take fewer bytes than offered, so the loop goes on from there: if 600 of 1000 bytes
// are taken, the next call offers the 400 from offset 600. A call interrupted by a signal is
// repeated. An empty span succeeds without a write.
bool WriteAll(int pFd, std::span<const std::uint8_t> pBytes) {
    std::size_t done = 0;
    while (done < pBytes.size()) {
        ssize_t n = ::write(pFd, pBytes.data() + done, pBytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A file's name is stored in its folder, so syncing the file alone does not make a new name last
// through a power loss.
void SyncFolder(const std::filesystem::path& pFolder) {
    FileDescriptor folder(::open(pFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) ::fsync(folder.Get());
}

} // namespace

std::filesystem::path DataDirectory::DefaultPath() {
    return DefaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path DataDirectory::DefaultPath(const char* pXdgDataHome, const char* pHome) {
    // "/data" gives /data/gridslide; null, an empty string or a relative "data" falls through to
    // the home folder.
    if (pXdgDataHome != nullptr && pXdgDataHome[0] == '/')
        return std::filesystem::path(pXdgDataHome) / "gridslide";
    std::filesystem::path home;
    if (pHome != nullptr && pHome[0] != '\0') {
        home = pHome;
    } else if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        home = entry->pw_dir;
    } else {
        throw DataDirectoryError(
            "The game cannot find a folder for its data: neither XDG_DATA_HOME nor HOME is "
            "set. Start it with --data-dir <folder>.");
    }
    return home / ".local" / "share" / "gridslide";
}

void DataDirectory::Use(const std::filesystem::path& pDirectory,
                        const std::filesystem::path& pPackagedDatabase) {
    if (pDirectory.empty()) Fail(pDirectory, "no folder was given");
    std::error_code error;
    // symlink_status() looks at the link itself and exists() at what it points to. Without this
    // check mkdir would answer EEXIST for such a link, and the player would get only the vaguer
    // "it is not a folder" below.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(pDirectory, error)) &&
        !std::filesystem::exists(pDirectory, error))
        Fail(pDirectory, "the data folder is a link to nothing");
    // Folders made here are the user's alone (0700, as the XDG base directory rules ask); folders that
    // exist keep the permissions they have.
    std::filesystem::path made;
    // The path grows part by part: /home/a/x is tried as /, /home, /home/a and /home/a/x.
    for (const std::filesystem::path& part : std::filesystem::absolute(pDirectory, error)) {
        made /= part;
        // Only missing folders are made (some file systems, Node's among them, refuse mkdir on "/").
        std::error_code missing; // a folder not made yet is no error here
        if (std::filesystem::is_directory(made, missing)) continue;
        // EEXIST passes because another process may have made the folder since the check above. If
        // the name belongs to something else, a later step fails.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) Fail(pDirectory, Reason(errno));
    }
    // This is the error of absolute() above; its path is then empty and the loop made nothing.
    if (error) Fail(pDirectory, error.message());
    if (!std::filesystem::is_directory(pDirectory, error)) Fail(pDirectory, "it is not a folder");

    // Permission bits say nothing for root or on read-only mounts; only a real write tells.
    const std::filesystem::path probe = pDirectory / (".write-probe-" + std::to_string(::getpid()));
    {
        FileDescriptor fd(::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (fd.Get() < 0) Fail(pDirectory, Reason(errno), errno);
        static constexpr std::uint8_t kProbeBytes[512] = {};
        // Creating an empty file can succeed on a full disk, so real bytes are written and synced.
        bool written = WriteAll(fd.Get(), kProbeBytes) && ::fsync(fd.Get()) == 0;
        // Kept at once, since the close and remove calls that follow may change errno.
        int writeErrno = errno;
        if (fd.Close() != 0 && written) {
            written = false;
            writeErrno = errno;
        }
        if (!written) {
            std::filesystem::remove(probe, error);
            Fail(pDirectory, Reason(writeErrno), writeErrno);
        }
    }
    // remove() also returns false without an error when the file is already gone, hence the second
    // message.
    if (!std::filesystem::remove(probe, error) || error)
        Fail(pDirectory, error ? error.message() : "cannot remove files");

    // Stored only after the checks have passed, so a throw above leaves the earlier setting in
    // place. The absolute path keeps its meaning if the working directory changes.
    CurrentSettings() = Settings{std::filesystem::absolute(pDirectory, error), pPackagedDatabase};
    if (error) CurrentSettings()->directory = pDirectory;
}

void DataDirectory::UseWithoutWriting(const std::filesystem::path& pDirectory,
                                      const std::filesystem::path& pPackagedDatabase, bool pDiskFull) {
    std::error_code error;
    // Unlike Use, this makes no folder and tries no write; the caller says through pDiskFull why
    // writing is off.
    if (pDirectory.empty() || !std::filesystem::is_directory(pDirectory, error))
        Fail(pDirectory, "it is not a folder");
    std::filesystem::path absolute = std::filesystem::absolute(pDirectory, error);
    CurrentSettings() = Settings{error ? pDirectory : absolute, pPackagedDatabase, false, pDiskFull};
}

bool DataDirectory::IsWritable() {
    // Before any folder is set this answers true, while IsDiskFull answers false.
    return !IsSet() || CurrentSettings()->writable;
}

bool DataDirectory::IsDiskFull() {
    return IsSet() && CurrentSettings()->diskFull;
}

bool DataDirectory::IsSet() {
    // UseWithoutWriting fills the same setting, so this is true after it as well.
    return CurrentSettings().has_value();
}

const std::filesystem::path& DataDirectory::Path() {
    if (!IsSet()) throw DataDirectoryError("The game's data folder has not been set up.");
    // The reference points into the shared setting, so a later Use changes what its holder sees.
    // Copy the path to keep it.
    return CurrentSettings()->directory;
}

const std::filesystem::path& DataDirectory::PackagedDatabase() {
    if (!IsSet()) throw DataDirectoryError("The game's data folder has not been set up.");
    return CurrentSettings()->packagedDatabase;
}

namespace {

// Writes `pBytes` to a new temporary file beside `pTarget` and syncs it; returns its path.
std::filesystem::path WriteTemporary(const std::filesystem::path& pTarget,
                                     std::span<const std::uint8_t> pBytes) {
    // A bare name such as "save" has an empty parent; "." is the folder it lands in.
    const std::filesystem::path folder = pTarget.parent_path().empty() ? "." : pTarget.parent_path();
    std::filesystem::path temporary = pTarget;
    // Process 1234 writes "save" as "save.part-1234", so two running processes do not share a
    // temporary file. IsStalePartFile reads the number back.
    temporary += ".part-" + std::to_string(::getpid());
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.Get() < 0) Fail(folder, Reason(errno));
    bool written = WriteAll(fd.Get(), pBytes) && ::fsync(fd.Get()) == 0;
    int writeErrno = errno;
    if (fd.Close() != 0 && written) {
        written = false;
        writeErrno = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        Fail(folder, Reason(writeErrno));
    }
    return temporary;
}

} // namespace

void DataDirectory::WriteFileDurably(const std::filesystem::path& pTarget,
                                     std::span<const std::uint8_t> pBytes) {
    const std::filesystem::path folder = pTarget.parent_path().empty() ? "." : pTarget.parent_path();
    const std::filesystem::path temporary = WriteTemporary(pTarget, pBytes);
    // The bytes are already synced here, so the name moves to complete content. rename() works
    // only within one file system, which is why the temporary file lies beside the target.
    if (::rename(temporary.c_str(), pTarget.c_str()) != 0) {
        int renameErrno = errno;
        ::unlink(temporary.c_str());
        Fail(folder, Reason(renameErrno));
    }
    SyncFolder(folder);
}

bool DataDirectory::CreateFileDurably(const std::filesystem::path& pTarget,
                                      std::span<const std::uint8_t> pBytes) {
    const std::filesystem::path folder = pTarget.parent_path().empty() ? "." : pTarget.parent_path();
    const std::filesystem::path temporary = WriteTemporary(pTarget, pBytes);
    // link() never replaces: of two starts copying at once, the first file stays.
    const int linked = ::link(temporary.c_str(), pTarget.c_str());
    // Saved because the calls below may overwrite errno. EEXIST is the expected "someone was
    // first" answer and skips the rename.
    const int linkErrno = errno;
    if (linked != 0 && linkErrno != EEXIST) {
        // File systems without hard links: a rename, which would replace a file made just now.
        if (::rename(temporary.c_str(), pTarget.c_str()) != 0) {
            int renameErrno = errno;
            ::unlink(temporary.c_str());
            Fail(folder, Reason(renameErrno));
        }
        SyncFolder(folder);
        return true;
    }
    ::unlink(temporary.c_str());
    SyncFolder(folder);
    // After a successful link the target is a second name for the same content, so dropping the
    // temporary name loses nothing. False means that an existing target was kept.
    return linked == 0;
}

bool DataDirectory::IsStalePartFile(const std::filesystem::path& pFile) {
    const std::string name = pFile.filename().string();
    const std::size_t at = name.rfind(".part-");
    if (at == std::string::npos) return false;
    // The 6 is the length of ".part-": "save.part-1234" leaves "1234".
    const std::string digits = name.substr(at + 6);
    // Nine digits reach at most 999999999, which fits a 32-bit pid and keeps stol() from
    // overflowing.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return true; // not one of ours in the running form: nothing can be using it
    const pid_t owner = static_cast<pid_t>(std::stol(digits));
    // Signal 0 sends nothing and only checks that the process exists. Only ESRCH means it is gone;
    // EPERM means it runs under another user, so its file is not stale.
    return owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH;
}

std::filesystem::path DataDirectory::MoveAside(const std::filesystem::path& pFile,
                                               const std::string& pSuffix) {
    // With the suffix ".old" the names tried are "save.old", "save.old-2" and so on up to
    // "save.old-999".
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::filesystem::path aside = pFile;
        aside += pSuffix;
        if (attempt > 1) {
            aside += "-";
            aside += std::to_string(attempt);
        }
        std::error_code error;
        // symlink_status() does not follow links, so even a link to nothing counts as taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
        // link + unlink never replaces a file that appeared in the meantime.
        if (::link(pFile.c_str(), aside.c_str()) == 0) {
            // If the old name cannot be removed, the new one is taken back, so the file does not
            // stay under both.
            if (::unlink(pFile.c_str()) != 0) {
                int unlinkErrno = errno;
                ::unlink(aside.c_str());
                Fail(pFile.parent_path(), Reason(unlinkErrno));
            }
            SyncFolder(pFile.parent_path());
            return aside;
        }
        // The name was taken after the check above; the next number is tried.
        if (errno == EEXIST) continue;
        // File systems without hard links: fall back to a plain rename of a name just seen free.
        if (::rename(pFile.c_str(), aside.c_str()) == 0) {
            SyncFolder(pFile.parent_path());
            return aside;
        }
        Fail(pFile.parent_path(), Reason(errno));
    }
    Fail(pFile.parent_path(), "no free name to keep the old file under");
}

} // namespace platform
