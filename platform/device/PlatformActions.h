#pragma once
// What the phone build does through the system: share a text, open a link. A window run on the desktop
// puts a shared text on the clipboard and hands a link to the desktop's URL handler; every other run
// (automation, the monkey, tests) keeps both in the process, recorded, so nothing reaches the desktop.
// Another backend (the browser) provides its own actions beside these and installs them the same way.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct PlatformActions {
    // Returns whether the text could be handed over.
    std::function<bool(const std::string& subject, const std::string& text)> shareText;
    std::function<bool(const std::string& url)> openUrl;
};

// The actions of this process: the recording stand-ins until a window run installs the desktop ones.
PlatformActions& Actions();
// The desktop actions: the clipboard, and links through xdg-open (child reaped, never left defunct).
PlatformActions DesktopActions();

// What a stand-in was asked to do: "share" with the subject and text, or "open" with the link.
struct RecordedAction {
    std::string kind;
    std::string subject;
    std::string text;
};
// Stand-ins that succeed and record each call (the record keeps the latest kRecordedActionsKept).
PlatformActions StandInActions();
constexpr std::size_t kRecordedActionsKept = 256;
const std::vector<RecordedAction>& RecordedActions();
// Every stand-in call of the process, also those the record no longer keeps.
std::size_t RecordedActionCount();
void ClearRecordedActions();

} // namespace platform
