#include "platform/device/PlatformActions.h"

#include "platform/device/Log.h"

#include <SDL.h>

namespace platform {

PlatformActions DesktopActions() {
    PlatformActions actions;
    actions.shareText = [](const std::string&, const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0) {
            Log(std::string("cannot put the text on the clipboard: ") + SDL_GetError());
            return false;
        }
        return true;
    };
    actions.openUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log("cannot open " + url + ": " + SDL_GetError());
            return false;
        }
        return true;
    };
    return actions;
}

PlatformActions& Actions() {
    static PlatformActions actions = DesktopActions();
    return actions;
}

} // namespace platform
