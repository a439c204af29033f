#pragma once
#include "platform/render/Geometry.h"

namespace platform {

class Renderer;
class SceneObject;

// What a drawable component gets for one draw: where its object stands and the renderer to draw with.
struct DrawContext {
    Renderer& renderer;
    const SceneObject& object;
    Rect screen;     // the object's rectangle in screen pixels (y down)
    Rect canvas;     // the same in canvas units (y up)
    Vec2 lossyScale; // the object's accumulated scale
    double time;     // engine time of the frame
    bool* animating; // set through KeepAnimating

    // Pixels per canvas unit on screen, vertically.
    float PixelsPerUnit() const { return canvas.h > 0 ? screen.h / canvas.h : 1.0f; }
    // The drawing moves by itself: the next frame must be drawn even without input.
    void KeepAnimating() const { *animating = true; }
};

// A component that draws itself. The engine walks the tree in draw order (parents before children,
// siblings in order, components in the order they were added) and calls Draw; it never needs to know
// the component's type.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(const DrawContext& context) = 0;
    // Drawn behind the whole canvas, ordered by SortingOrder (the picture background), instead of in
    // the tree walk.
    virtual bool BehindCanvas() const { return false; }
    virtual int SortingOrder() const { return 0; }
};

} // namespace platform
