#pragma once
// What the phone build does through the system: share a text, open a link. A window run on the desktop
// puts a shared text on the clipboard and hands a link to the desktop's URL handler; every other run
// (automation, the monkey, tests) keeps both in the process, recorded, so nothing reaches the desktop.
// Another backend (the browser) provides its own actions beside these and installs them the same way,
// into the engine's DeviceServices.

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

// The desktop actions: the clipboard, and links through xdg-open (child reaped, never left defunct).
PlatformActions DesktopActions();

// What a stand-in was asked to do: "share" with the subject and text, or "open" with the link.
struct RecordedAction {
    std::string kind;
    std::string subject;
    std::string text;
};

// The stand-ins' record: the latest kKept calls, and the count of every call.
class ActionRecord {
public:
    static constexpr std::size_t kKept = 256;
    void Add(RecordedAction action);
    const std::vector<RecordedAction>& Kept() const { return kept_; }
    // Every call, also those the record no longer keeps.
    std::size_t Count() const { return count_; }
    void Clear();

private:
    std::vector<RecordedAction> kept_;
    std::size_t count_ = 0;
};

// Stand-ins that succeed and record each call in `record`, which must outlive them.
PlatformActions StandInActions(ActionRecord& record);

} // namespace platform
