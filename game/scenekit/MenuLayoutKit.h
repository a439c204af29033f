#pragma once
// Pieces the menu scenes' layouts share: the title, the corner buttons, a progress bar and a scroll
// view with a grid.

#include "game/scenekit/LayoutKit.h"

#include <string>

namespace game::layout {

platform::Text& MakeTitle(platform::SceneObject& canvas, const std::string& name);
// A button at the top left of the canvas.
platform::SceneObject& MakeCornerButton(platform::SceneObject& canvas, const std::string& name,
                                        const std::string& spriteKey, bool left = true);
// A bar "name" with "LevelPass" (the fill, grown from the left), "Number" (on the bar) and "Text"
// (the label above it).
platform::SceneObject& MakeProgressBar(platform::SceneObject& canvas, const std::string& name, float y,
                                       float width);
// "name/Viewport/Content" with a vertical scroll rect and a grid of `cell`; returns the content.
platform::SceneObject& MakeScrollGrid(platform::SceneObject& canvas, const std::string& name,
                                      const Place& place, platform::Vec2 cell, platform::Vec2 spacing);

// What the two level choosers open with: the camera, "Canvas" with its "Title", the "BackButton" at
// the top left and the "LeaderboardButton" with its "LeaderboardScore" at the top right.
struct ChooserFrame {
    platform::SceneObject& canvas;
    platform::SceneObject& back;
    platform::SceneObject& leaderboard;
};
ChooserFrame MakeChooserFrame(platform::Engine& engine, platform::SceneObject& root,
                              const std::string& backSpriteKey);

} // namespace game::layout
