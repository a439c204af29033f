#include "platform/device/BrowserActions.h"

#ifdef __EMSCRIPTEN__

#include "platform/device/Log.h"

#include <emscripten.h>

// Both answer whether the browser took the request; the clipboard and the share sheet finish later,
// and a later refusal is only logged. The calls run within a frame that follows the player's click,
// which browsers count as the click's user activation.
// clang-format off
EM_JS(int, PageOpenInNewTab, (const char* url), {
    if (typeof window === "undefined") return 0; // the Node build
    var tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0; // a blocked pop-up
    tab.opener = null;
    return 1;
});
EM_JS(int, PageShareText, (const char* subject, const char* text), {
    var title = UTF8ToString(subject), body = UTF8ToString(text);
    var report = function(error) { console.warn("gridslide: sharing failed: " + error); };
    if (typeof navigator === "undefined") return 0; // the Node build
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(body).catch(report);
        return 1;
    }
    if (navigator.share) {
        navigator.share({title: title, text: body}).catch(report);
        return 1;
    }
    return 0;
});
// clang-format on

namespace platform {

PlatformActions BrowserActions() {
    PlatformActions actions;
    actions.shareText = [](const std::string& subject, const std::string& text) {
        if (PageShareText(subject.c_str(), text.c_str())) return true;
        Log("this browser has neither a clipboard nor a share API");
        return false;
    };
    actions.openUrl = [](const std::string& url) { return PageOpenInNewTab(url.c_str()) != 0; };
    return actions;
}

} // namespace platform

#endif
