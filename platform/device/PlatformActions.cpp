#include "platform/device/PlatformActions.h"

#include "platform/device/Log.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform {

namespace {

// The handler may run as long as the browser it starts: a thread of its own waits for it, so the game
// never blocks and the exited handler never stays behind as a defunct process.
bool SpawnUrlHandler(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log("cannot open " + url + ": xdg-open: " + std::strerror(error) +
            (error == ENOENT ? " (install xdg-utils)" : ""));
        return false;
    }
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace

PlatformActions DesktopActions() {
    PlatformActions actions;
    actions.shareText = [](const std::string&, const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0) {
            Log(std::string("cannot put the text on the clipboard: ") + SDL_GetError());
            return false;
        }
        return true;
    };
    actions.openUrl = SpawnUrlHandler;
    return actions;
}

void ActionRecord::Add(RecordedAction action) {
    ++count_;
    if (kept_.size() == kKept) kept_.erase(kept_.begin());
    kept_.push_back(std::move(action));
}

void ActionRecord::Clear() {
    kept_.clear();
    count_ = 0;
}

PlatformActions StandInActions(ActionRecord& record) {
    PlatformActions actions;
    actions.shareText = [&record](const std::string& subject, const std::string& text) {
        record.Add({"share", subject, text});
        return true;
    };
    actions.openUrl = [&record](const std::string& url) {
        record.Add({"open", {}, url});
        return true;
    };
    return actions;
}

} // namespace platform
