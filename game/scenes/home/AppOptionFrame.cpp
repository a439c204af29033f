/*
 * Builds a hidden panel with a title ribbon, and later fits it around a menu whose rectangle
 * arrives in screen pixels. The sizes given at building are placeholders: showing the frame sets
 * its place, size and title before activating it. Hiding it again is left to the caller.
 */
#include "game/scenes/home/AppOptionFrame.h"

#include "game/scenekit/LayoutKit.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

using platform::SceneObject;

SceneObject& BuildAppOptionFrame(SceneObject& canvas) {
    SceneObject& frame = layout::Node(canvas, "AppOptionFrame", {{0, 0}, {0, 0}, {100, 100}, {0, 0}});
    layout::AddImage(frame, "Sprite/dialog_panel", {1, 1, 1, 1});
    SceneObject& ribbon = layout::Node(frame, "Ribbon", {{0.5f, 1}, {0, 0}, {100, 100}, {0.5f, 1}});
    layout::AddImage(ribbon, "Sprite/dialog_ribbon", {1, 1, 1, 1}).raycastTarget = false;
    layout::AddText(layout::Fill(ribbon, "Text"), "", 60, {1, 1, 1, 1});
    frame.SetActive(false);
    return frame;
}

void ShowAppOptionFrame(platform::Engine& engine, SceneObject& frame, platform::Rect menu, float titleHeight,
                        const std::string& title) {
    SceneObject* canvas = frame.Parent();
    if (!canvas) return;
    // Screen pixels (y down) to units of the canvas the frame hangs in (y up from its bottom left).
    const platform::Rect area = canvas->CanvasRect();
    const platform::Vec2 scale = canvas->LossyScale();
    // The floor keeps the divisions below finite when the canvas scale is zero.
    const float sx = std::max(scale.x, 1e-6f), sy = std::max(scale.y, 1e-6f);
    const platform::Vec2 topLeft = engine.ScreenToCanvas({menu.x, menu.y});
    const platform::Vec2 bottomRight = engine.ScreenToCanvas({menu.x + menu.w, menu.y + menu.h});
    const float w = (bottomRight.x - topLeft.x) / sx, h = (topLeft.y - bottomRight.y) / sy;
    const float ribbonHeight = h * titleHeight / std::max(menu.h, 1.0f);
    const float margin = w * 0.07f;
    platform::RectTransform& r = frame.Rect();
    // Anchor and pivot are both the bottom left corner, so this is the panel's lower left corner,
    // pushed out by the margin.
    r.anchoredPosition = {(topLeft.x - area.x) / sx - margin, (bottomRight.y - area.y) / sy - margin};
    // The ribbon holds the title and overhangs the panel's top edge, as on the scene dialog.
    r.sizeDelta = {w + 2 * margin, h - ribbonHeight / 2 + margin};
    SceneObject& ribbon = frame.RequireChild("Ribbon");
    ribbon.Rect().sizeDelta = {w * 0.9f, ribbonHeight * 1.1f};
    // The ribbon hangs from its top edge, so this centres it on the panel's top: with a
    // ribbonHeight of 100 it is 110 high, 55 above the edge and 55 below.
    ribbon.Rect().anchoredPosition = {0, ribbonHeight * 0.55f};
    ribbon.RequireChild<platform::Text>("Text").text = title;
    frame.SetActive(true);
    frame.SetAsLastSibling();
}

} // namespace game
