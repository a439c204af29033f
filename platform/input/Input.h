#pragma once
#include "platform/render/Geometry.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform {

enum class PointerKind { Press, Release };

struct PointerEvent {
    PointerKind kind;
    Vec2 screen; // pixels, y down
};

// Input of one frame: pointer events in arrival order and the back key (Escape, Android's back).
class Input {
public:
    void QueuePointer(PointerEvent e) { pending_.push_back(e); }
    void QueueBack() { backPending_ = true; }
    // A layer above the scene (a shown advertisement) may take the back key before any behaviour
    // sees it: the taker runs at the start of a frame with a back press and returns true to keep it.
    void SetBackKeyTaker(std::function<bool()> taker) { backTaker_ = std::move(taker); }

    // Moves what arrived since the last frame into this frame.
    void BeginFrame() {
        frameEvents_.swap(pending_);
        pending_.clear();
        backDown_ = backPending_;
        backPending_ = false;
        if (backDown_ && backTaker_ && backTaker_()) backDown_ = false;
    }
    const std::vector<PointerEvent>& FrameEvents() const { return frameEvents_; }
    bool BackKeyDown() const { return backDown_; }
    Vec2 PointerPosition() const { return pointer_; }
    void SetPointerPosition(Vec2 p) { pointer_ = p; }

private:
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> frameEvents_;
    bool backPending_ = false;
    bool backDown_ = false;
    std::function<bool()> backTaker_;
    Vec2 pointer_{};
};

} // namespace platform
