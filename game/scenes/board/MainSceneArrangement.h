#pragma once
// Where the game scene's pieces stand for the canvas's shape. In a portrait canvas the scene is laid
// out as built. In a landscape one the board's frame ("Canvas", one reference width wide, so the
// board's sizes never change) is scaled up to fill most of the height at the left, and the title, the
// counters and the controls stand beside the board in the same frame; the dialog stays in the middle
// of the window at its usual size.

#include "platform/engine/SceneObject.h"

#include <vector>

namespace platform {
class Engine;
}

namespace game {

class MainSceneProgram;

class MainSceneArrangement {
public:
    MainSceneArrangement(platform::Engine& pEngine, platform::SceneObject& pFrame, MainSceneProgram& pBoard)
        : engine_(pEngine), frame_(pFrame), board_(pBoard) {}
    void Arrange();

    // The frame's scale beside the canvas's width, or 0 when a canvas that wide stays portrait.
    static float LandscapeScale(platform::Vec2 pCanvas, float pReferenceWidth);

private:
    struct Kept {
        platform::SceneObject* object;
        platform::RectTransform portrait;
    };
    void KeepPortraitPlaces();
    void ArrangeLandscape(float pScale);
    platform::RectTransform& Portrait(const char* pName);

    platform::Engine& engine_;
    platform::SceneObject& frame_;
    MainSceneProgram& board_;
    std::vector<Kept> kept_;
};

} // namespace game
