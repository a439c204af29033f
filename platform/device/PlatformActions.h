#pragma once
// What the phone build does through the system: share a text, open a link. On the desktop a shared
// text goes to the clipboard and a link to the desktop's URL handler. Tests replace the actions.

#include <functional>
#include <string>

namespace platform {

struct PlatformActions {
    // Returns whether the text could be handed over.
    std::function<bool(const std::string& subject, const std::string& text)> shareText;
    std::function<bool(const std::string& url)> openUrl;
};

// The actions of this process (the desktop ones unless replaced).
PlatformActions& Actions();
// The desktop actions (clipboard and SDL_OpenURL).
PlatformActions DesktopActions();

} // namespace platform
