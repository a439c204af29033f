#pragma once
#include "platform/render/Geometry.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Down / Move / Up of the one pointer (mouse or first finger) and the wheel. Press and Release are the
// older names of Down and Up.
enum class PointerKind { Down, Move, Up, Wheel, Press = Down, Release = Up };

struct PointerEvent {
    PointerKind kind;
    Vec2 screen;       // pixels, y down
    Vec2 wheel{};      // Wheel: notches, x right and y away from the user (scrolls the content down)
    bool used = false; // taken by the GUI pass: the scene below does not see it
};

// Keys that move and press the keyboard focus.
enum class Key { Up, Down, Left, Right, Enter, Space, Tab };

// Input of one frame: pointer events in arrival order, the back key (Escape, Android's back) and the
// focus keys.
class Input {
public:
    void QueuePointer(PointerEvent e) { pending_.push_back(e); }
    void QueuePointer(PointerKind kind, Vec2 screen) { pending_.push_back({kind, screen}); }
    void QueueWheel(Vec2 screen, Vec2 notches) { pending_.push_back({PointerKind::Wheel, screen, notches}); }
    void QueueBack() { backPending_ = true; }
    void QueueKey(Key key) { keysPending_.push_back(key); }
    // A layer above the scene (a shown advertisement) may take the back key before any behaviour
    // sees it: the taker runs at the start of a frame with a back press and returns true to keep it.
    void SetBackKeyTaker(std::function<bool()> taker) { backTaker_ = std::move(taker); }

    // Moves what arrived since the last frame into this frame.
    void BeginFrame() {
        frameEvents_.swap(pending_);
        pending_.clear();
        backDown_ = backPending_;
        backPending_ = false;
        frameKeys_.swap(keysPending_);
        keysPending_.clear();
        if (backDown_ && backTaker_ && backTaker_()) backDown_ = false;
    }
    // Focus keys pressed since the last frame, in order.
    const std::vector<Key>& FrameKeys() const { return frameKeys_; }
    const std::vector<PointerEvent>& FrameEvents() const { return frameEvents_; }
    std::vector<PointerEvent>& FrameEvents() { return frameEvents_; }
    bool HasPending() const { return !pending_.empty() || backPending_ || !keysPending_.empty(); }
    bool BackKeyDown() const { return backDown_; }
    Vec2 PointerPosition() const { return pointer_; }
    void SetPointerPosition(Vec2 p) { pointer_ = p; }

private:
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> frameEvents_;
    bool backPending_ = false;
    bool backDown_ = false;
    std::vector<Key> keysPending_;
    std::vector<Key> frameKeys_;
    std::function<bool()> backTaker_;
    Vec2 pointer_{};
};

} // namespace platform
