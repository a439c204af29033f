// The frame loop: one place that fixes the order of everything a frame does.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {
// Marks the engine as inside a frame for as long as the frame runs, even when a step throws.
class FrameScope {
public:
    explicit FrameScope(bool& inFrame) : inFrame_(inFrame) { inFrame_ = true; }
    ~FrameScope() { inFrame_ = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    bool& inFrame_;
};
} // namespace

void Engine::RunFrame() {
    if (config_.steppedClock) {
        delta_ = config_.fixedDelta;
    } else {
        unsigned long long now = SDL_GetTicks64();
        delta_ = lastTicks_ == 0 ? config_.fixedDelta
                                 : std::min(0.1, static_cast<double>(now - lastTicks_) / 1000.0);
        lastTicks_ = now;
    }
    time_ += delta_;
    ++frame_;

    {
        FrameScope scope(inFrame_);
        StartPending();

        // Input: the GUI pass takes its share, the scene gets the rest.
        input_.BeginFrame();
        if (!input_.FrameEvents().empty()) LayOut(); // pick from where things stand now
        gui_.TakeInput(input_.FrameEvents());
        for (const auto& e : input_.FrameEvents()) {
            input_.SetPointerPosition(e.screen);
            if (!e.used) DispatchPointer(e);
        }

        size_t count = behaviours_.size();
        for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && b->Owner()->ActiveInHierarchy()) b->Update();
        }
        scheduler_.RunFrame(time_, frame_);

        Render();
        gui_.BeginPass(renderer_.get(), input_.FrameEvents());
        count = behaviours_.size();
        for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && b->Owner()->ActiveInHierarchy()) b->OnGUI();
        }
        gui_.EndPass();
        scheduler_.RunEndOfFrame();
        renderer_->Present();
    }

    // Safe points: nothing of the tree is being walked and no handler or sequence runs.
    ApplyDestroyQueue();
    renderer_->ReleaseUnused();
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    if (pendingLoad_) {
        std::string name = *pendingLoad_;
        pendingLoad_.reset();
        ApplySceneLoad(name);
    }
}

} // namespace platform
