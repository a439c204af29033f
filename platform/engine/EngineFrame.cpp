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

void Engine::SetWindowFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    audio_->SetPaused(!focused);
    // Back from away: the time spent there is not caught up.
    ticksStarted_ = false;
    redraw_ = true;
}

void Engine::RunFrame() {
    if (!focused_) {
        delta_ = 0; // the player is away: nothing timed moves on
    } else if (config_.steppedClock) {
        delta_ = config_.fixedDelta;
        time_ += delta_;
    } else {
        unsigned long long now = SDL_GetTicks64();
        const double elapsed = static_cast<double>(now - lastTicks_) / 1000.0;
        delta_ = !ticksStarted_ ? config_.fixedDelta : std::min(0.1, elapsed);
        // After a sleep the clock catches up whole, so a wait the sleep was timed for is over; while
        // frames run, a stall (a dragged window) moves things by at most a tenth of a second.
        time_ += sleepsAfter_ && ticksStarted_ ? elapsed : delta_;
        lastTicks_ = now;
        ticksStarted_ = true;
    }
    ++frame_;
    settle_ = false;

    {
        FrameScope scope(inFrame_);
        StartPending();
        TellCanvasResized();

        // Input: the GUI pass takes its share, the scene gets the rest.
        input_.BeginFrame();
        hadInput_ = !input_.FrameEvents().empty() || !input_.FrameKeys().empty() || input_.BackKeyDown() ||
                    input_.HelpKeyDown();
        if (!input_.FrameEvents().empty()) LayOut(); // pick from where things stand now
        gui_.TakeInput(input_.FrameEvents());
        for (const auto& e : input_.FrameEvents()) {
            input_.SetPointerPosition(e.screen);
            if (e.kind == PointerKind::Down) focus_.PointerUsed();
            if (!e.used) DispatchPointer(e);
        }
        focus_.Refresh();
        for (Key key : input_.FrameKeys()) focus_.Handle(key);

        size_t count = behaviours_.size();
        for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && b->Owner()->ActiveInHierarchy()) b->Update();
        }
        scheduler_.RunFrame(time_, frame_);

        Render();
        gui_.BeginPass(drawList_.get(), input_.FrameEvents());
        count = behaviours_.size();
        for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && b->Owner()->ActiveInHierarchy()) b->OnGUI();
        }
        gui_.EndPass();
        // Drawn only when it shows something the last drawn frame did not (or a redraw was asked for).
        pictureChanged_ = redraw_ || !drawList_->SameAsLast();
        drewThisFrame_ = pictureChanged_;
        drawnBoxes_.clear();
        if (drewThisFrame_) drawnBoxes_ = drawList_->Replay(redraw_);
        redraw_ = false;
        // A screenshot of a frame that was not drawn draws it (ReadScreen); what a sequence changes
        // after the picture is seen in the next frame.
        if (scheduler_.RunEndOfFrame()) settle_ = true;
        if (drewThisFrame_) {
            renderer_->PresentBoxes(drawnBoxes_);
            audio_->FirstFrameShown();
        }
        drawList_->EndFrame();
    }

    // Safe points: nothing of the tree is being walked and no handler or sequence runs. What goes, and
    // the goodbyes it says, may change the picture; a new scene is always drawn.
    if (!destroyQueue_.empty()) settle_ = true;
    ApplyDestroyQueue();
    renderer_->ReleaseUnused();
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    if (pendingLoad_) {
        std::string name = *pendingLoad_;
        pendingLoad_.reset();
        ApplySceneLoad(name);
    }
    sleepsAfter_ = SecondsUntilWork() != 0;
}

double Engine::SecondsUntilWork() const {
    if (redraw_ || settle_ || pictureChanged_ || hadInput_ || animating_ || pendingLoad_ ||
        !destroyQueue_.empty() || input_.HasPending() || scheduler_.WantsNextFrame())
        return 0;
    for (const Behaviour* b : behaviours_)
        if (b && !b->started_ && b->Owner() && b->Owner()->ActiveInHierarchy())
            return 0;         // added since the last frame: it starts in the next
    if (!focused_) return -1; // timed work waits for the player to come back
    const double due = scheduler_.NextDue();
    return due < 0 ? -1 : std::max(0.0, due - time_);
}

std::optional<PixelImage> Engine::ReadScreen(const Rect& px) {
    // A frame that showed what the last one showed was not drawn; a window's buffer may hold anything.
    if (inFrame_ && !drewThisFrame_) {
        drawnBoxes_ = drawList_->Replay(false);
        drewThisFrame_ = true;
    }
    return renderer_->ReadPixels(px);
}

void Engine::RedrawWholeFrame() {
    drawList_->ReplayLastWhole();
    renderer_->Present();
}

} // namespace platform
