#pragma once
#include "platform/render/Geometry.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Down / Move / Up of the one pointer (mouse or first finger) and the wheel. Press and Release are the
// older names of Down and Up.
enum class PointerKind { Down, Move, Up, Wheel, Press = Down, Release = Up };

// Keys of keyboard play; Escape and Backspace are the back key instead (Input::QueueBack).
enum class Key { Left, Right, Up, Down, Enter, Space, Tab, BackTab };

struct PointerEvent {
    PointerKind kind;
    Vec2 screen;       // pixels, y down
    Vec2 wheel{};      // Wheel: notches, x right and y away from the user (scrolls the content down)
    bool used = false; // taken by the GUI pass: the scene below does not see it
};

// Input of one frame: pointer events in arrival order and the back key (Escape, Android's back).
class Input {
public:
    void QueuePointer(PointerEvent e) { pending_.push_back(e); }
    void QueuePointer(PointerKind kind, Vec2 screen) { pending_.push_back({kind, screen}); }
    void QueueWheel(Vec2 screen, Vec2 notches) { pending_.push_back({PointerKind::Wheel, screen, notches}); }
    void QueueBack() { backPending_ = true; }
    // Keyboard play: arrows, Enter, Space, Tab (Escape and Backspace are the back key: QueueBack).
    void QueueKey(Key key) { pendingKeys_.push_back(key); }
    // A layer above the scene (a shown advertisement) may take the back key before any behaviour
    // sees it: the taker runs at the start of a frame with a back press and returns true to keep it.
    void SetBackKeyTaker(std::function<bool()> taker) { backTaker_ = std::move(taker); }
    // A page over the scene (help) takes the back key the same way while it is open; the page added
    // last asks first, after the taker above. Returns the id that removes it.
    int AddBackKeyLayer(std::function<bool()> taker) {
        backLayers_.emplace_back(++lastBackLayer_, std::move(taker));
        return lastBackLayer_;
    }
    void RemoveBackKeyLayer(int id) {
        std::erase_if(backLayers_, [id](const auto& layer) { return layer.first == id; });
    }
    // The help key (F1): true in the frame it was pressed.
    void QueueHelp() { helpPending_ = true; }
    bool HelpKeyDown() const { return helpDown_; }

    // Moves what arrived since the last frame into this frame.
    void BeginFrame() {
        frameEvents_.swap(pending_);
        pending_.clear();
        frameKeys_.swap(pendingKeys_);
        pendingKeys_.clear();
        backDown_ = backPending_;
        backPending_ = false;
        if (backDown_ && backTaker_ && backTaker_()) backDown_ = false;
        for (auto layer = backLayers_.rbegin(); backDown_ && layer != backLayers_.rend(); ++layer)
            if (layer->second()) backDown_ = false;
        helpDown_ = helpPending_;
        helpPending_ = false;
    }
    const std::vector<PointerEvent>& FrameEvents() const { return frameEvents_; }
    std::vector<PointerEvent>& FrameEvents() { return frameEvents_; }
    // Keys of this frame, in arrival order.
    const std::vector<Key>& FrameKeys() const { return frameKeys_; }
    bool HasPending() const {
        return !pending_.empty() || backPending_ || helpPending_ || !pendingKeys_.empty();
    }
    bool BackKeyDown() const { return backDown_; }
    Vec2 PointerPosition() const { return pointer_; }
    void SetPointerPosition(Vec2 p) { pointer_ = p; }

private:
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<Key> pendingKeys_;
    std::vector<Key> frameKeys_;
    bool backPending_ = false;
    bool backDown_ = false;
    std::function<bool()> backTaker_;
    std::vector<std::pair<int, std::function<bool()>>> backLayers_;
    int lastBackLayer_ = 0;
    bool helpPending_ = false;
    bool helpDown_ = false;
    Vec2 pointer_{};
};

} // namespace platform
