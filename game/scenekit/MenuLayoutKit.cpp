/*
 * Composes the menu scenes' common pieces from the LayoutKit builders, placing most of them from
 * the top edge of the canvas. Texts start empty and the progress fill starts at zero width, for
 * the scene to set later through the returned references or the child names. MakeChooserFrame
 * joins these pieces into the opening of a level chooser.
 */
#include "game/scenekit/MenuLayoutKit.h"

namespace game::layout {

using platform::SceneObject;

platform::Text& MakeTitle(SceneObject& canvas, const std::string& name) {
    return AddText(Node(canvas, name, {{0.5f, 1}, {0, -120}, {700, 150}}), "", 84, {0.1f, 0.12f, 0.2f, 1});
}

SceneObject& MakeCornerButton(SceneObject& canvas, const std::string& name, const std::string& spriteKey,
                              bool left) {
    // Left and right mirror each other: the centre lies 110 from the side, so a button 140 wide
    // leaves a margin of 40.
    return MakeButton(canvas, name, {{left ? 0.0f : 1.0f, 1}, {left ? 110.0f : -110.0f, -120}, {140, 140}},
                      spriteKey, "");
}

SceneObject& MakeProgressBar(SceneObject& canvas, const std::string& name, float y, float width) {
    SceneObject& bar = Node(canvas, name, {{0.5f, 1}, {0, y}, {width, 52}});
    AddImage(bar, "LevelScene/progress_back").raycastTarget = false;
    // Anchor and pivot both sit at the middle of the left edge, so changing sizeDelta.x alone, as
    // FillLevelPassBar does, extends the fill to the right.
    SceneObject& fill = Node(bar, "LevelPass", {{0, 0.5f}, {0, 0}, {0, 52}, {0, 0.5f}});
    AddImage(fill, "LevelScene/progress_fill").raycastTarget = false;
    AddText(Fill(bar, "Number"), "", 36, {1, 1, 1, 1});
    SceneObject& label = Node(bar, "Text", {{0.5f, 1}, {0, 6}, {width, 60}, {0.5f, 0}});
    AddText(label, "", 40, {0.1f, 0.12f, 0.2f, 1});
    return bar;
}

SceneObject& MakeScrollGrid(SceneObject& canvas, const std::string& name, const Place& place,
                            platform::Vec2 cell, platform::Vec2 spacing) {
    SceneObject& view = Node(canvas, name, place);
    view.Add<platform::ScrollRect>();
    SceneObject& viewport = Fill(view, "Viewport");
    // Clear, but it catches the pointer: a drag or the wheel between two tiles still scrolls.
    AddImage(viewport, "", {0, 0, 0, 0});
    SceneObject& content = Fill(viewport, "Content");
    auto& grid = content.Add<platform::GridLayout>();
    grid.cellSize = cell;
    grid.spacing = spacing;
    grid.paddingTop = 20;
    grid.paddingBottom = 20;
    return content;
}

// The camera comes first because it settles the theme. The returned frame only refers to objects
// in the tree under `root` and must not be used after they are gone.
ChooserFrame MakeChooserFrame(platform::Engine& engine, platform::SceneObject& root,
                              const std::string& backSpriteKey) {
    MakeMainCamera(engine, root);
    platform::SceneObject& canvas = Fill(root, "Canvas");
    MakeTitle(canvas, "Title");
    platform::SceneObject& back = MakeCornerButton(canvas, "BackButton", backSpriteKey);
    platform::SceneObject& leaderboard =
        MakeCornerButton(canvas, "LeaderboardButton", "LevelScene/Aqua_Good", false);
    AddText(Node(leaderboard, "LeaderboardScore", {{0.5f, 0}, {0, -30}, {240, 50}}), "", 34,
            {0.1f, 0.12f, 0.2f, 1});
    return {canvas, back, leaderboard};
}

} // namespace game::layout
