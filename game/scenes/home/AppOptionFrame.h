#pragma once
// The App Option menu's rows are drawn by the GUI pass; this frame behind them gives the menu the look
// of every other dialog: the same opaque panel, with the title on the same ribbon.

#include "platform/engine/SceneObject.h"
#include "platform/render/Geometry.h"

#include <string>

namespace platform {
class Engine;
}

namespace game {

// "AppOptionFrame" (hidden) with "Ribbon/Text", under the canvas.
platform::SceneObject& BuildAppOptionFrame(platform::SceneObject& canvas);
// Shows the frame around the menu's rows (screen pixels: title box and rows), with the title.
void ShowAppOptionFrame(platform::Engine& engine, platform::SceneObject& frame, platform::Rect menu,
                        float titleHeight, const std::string& title);

} // namespace game
