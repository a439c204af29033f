#pragma once
// Pressing scene objects the way a player does (through the engine's hit testing), and reading the log.

#include "platform/device/Log.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// A press and a release at the centre of the object on screen, then one frame.
inline void Tap(platform::Engine& pEngine, const std::string& pPath) {
    platform::SceneObject* o = pEngine.Find(pPath);
    ASSERT_NE(o, nullptr) << pPath;
    const platform::Rect px = pEngine.CanvasToScreen(o->CanvasRect());
    const platform::Vec2 centre{px.x + px.w / 2, px.y + px.h / 2};
    pEngine.GetInput().QueuePointer({platform::PointerKind::Press, centre});
    pEngine.GetInput().QueuePointer({platform::PointerKind::Release, centre});
    pEngine.RunFrame();
}

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        platform::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { platform::SetLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool Contains(const std::string& pText) const {
        for (const auto& l : lines)
            if (l.find(pText) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

} // namespace testing_support
