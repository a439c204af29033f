#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
    std::string Message; // the service's own text, such as "Network Error"
};

struct AdReward {
    std::string Type;
    double Amount = 0;
};

// One event of the advertising service. Handlers are added and removed by the id Add returns; a
// handler removed while the event is being raised is not called any more.
template <class Sender, class Args> class AdEvent {
public:
    using Handler = std::function<void(Sender& sender, const Args& args)>;
    using HandlerId = std::uint64_t;

    HandlerId Add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    // False when no handler has that id (already removed, or never added here).
    bool Remove(HandlerId id) {
        auto it =
            std::find_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == handlers_.end()) return false;
        handlers_.erase(it);
        return true;
    }
    std::size_t HandlerCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

    void Raise(Sender& sender, const Args& args) {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot)
            if (Registered(e.id)) e.handler(sender, args);
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    bool Registered(HandlerId id) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
    }
    std::vector<Entry> handlers_;
    HandlerId lastId_ = 0;
};

} // namespace platform
