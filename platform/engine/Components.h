#pragma once
// The components game code attaches to scene objects.

#include "platform/engine/Component.h"
#include "platform/engine/Drawable.h"
#include "platform/engine/LayoutElement.h"
#include "platform/engine/PointerTarget.h"
#include "platform/gui/GuiStyle.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

template <class T> class ComponentBase : public Component {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

class Image : public ComponentBase<Image>, public Drawable, public PointerTarget {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    bool enabled = true;
    bool raycastTarget = true; // catches pointer presses (a dialog's panel blocks what lies below it)
    void SetSprite(std::string key) { sprite = Sprite{std::move(key), nullptr}; }
    // A sprite that cannot be drawn leaves a plain tinted rectangle, so the object stays visible.
    void Draw(const DrawContext& context) override;
    bool CatchesPointer() const override { return enabled && raycastTarget; }
};

class Text : public ComponentBase<Text>, public Drawable {
public:
    std::string text;
    Color color{0, 0, 0, 1};
    int fontSize = 48; // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true; // <color='#RRGGBB'>...</color>
    bool enabled = true;
    void Draw(const DrawContext& context) override;
};

// An effect on the mesh of the text on the same object, run whenever that text's mesh is built.
class BaseMeshEffect : public Component {
public:
    bool enabled = true;
    // Enabled, and its object shown (an effect not yet attached counts as shown).
    bool IsActive() const;
    virtual void ModifyMesh(VertexList& vh) const = 0;
    // Differs whenever the effect would colour the same mesh differently: drawn texts are cached by it.
    virtual std::string MeshKey() const = 0;
};

class Button : public ComponentBase<Button>, public PointerTarget {
public:
    bool interactable = true;
    bool keyboardDefault = false; // Enter clicks it when nothing in reach has the focus (a dialog's OK / Yes)
    std::vector<std::function<void()>> onPress;
    std::vector<std::function<void()>> onRelease;
    std::vector<std::function<void()>> onClick;
    void AddClick(std::function<void()> f) { onClick.push_back(std::move(f)); }
    void AddPress(std::function<void()> f) { onPress.push_back(std::move(f)); }
    bool CatchesPointer() const override { return true; }
    // Cloned buttons keep no callbacks: they belong to the original's bindings.
    std::unique_ptr<Component> Clone() const override {
        auto b = std::make_unique<Button>();
        b->interactable = interactable;
        b->keyboardDefault = keyboardDefault;
        return b;
    }
};

class AudioSource : public ComponentBase<AudioSource> {
public:
    std::string clipKey;
    bool loop = false;
    float volume = 1;
    void Play();
    void Stop();
    bool IsPlaying() const;
    int PlayCount() const { return playCount_; }

private:
    int playCount_ = 0;
    int channel_ = -1;
};

class Camera : public ComponentBase<Camera> {
public:
    Vec3 position{0, 0, -10};
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool gradientEnabled = false;
    std::vector<GradientKey> gradientKeys;
};

// A short burst of particles, drawn while it plays: a ring of soft sparks flying out from the centre
// and fading.
class ParticleEffect : public ComponentBase<ParticleEffect>, public Drawable {
public:
    Color color{1, 1, 1, 1};
    double duration = 1.0;
    std::string spriteKey = "Sprite/particle_soft";
    int sparkCount = 24;
    void Play();
    void Draw(const DrawContext& context) override;
    bool IsPlaying() const;
    double StartedAt() const { return startedAt_; }
    int PlayCount() const { return playCount_; }

private:
    double startedAt_ = -1;
    int playCount_ = 0;
};

class Animator : public ComponentBase<Animator> {
public:
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const {
        auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }

private:
    std::map<std::string, bool> bools_;
};

// A picture drawn behind the canvas (the picture background), lower sorting orders first.
class SpriteRenderer : public ComponentBase<SpriteRenderer>, public Drawable {
public:
    Sprite sprite; // empty: draws nothing
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool enabled = true;
    // Width over height of the picture; when set, it is drawn in those proportions over the whole of
    // its rectangle (cropped at two sides) instead of stretched to it.
    float coverAspect = 0;
    void Draw(const DrawContext& context) override;
    bool BehindCanvas() const override { return true; }
    int SortingOrder() const override { return sortingOrder; }
};

// Places the active children of its object in rows of cells from the top left; the block of columns is
// centred in the object's width. The engine lays grids out before drawing; Layout() does it at once.
class GridLayout : public ComponentBase<GridLayout>, public LayoutElement {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int constraintCount = 0; // fixed column count; 0 or less: as many as fit the width
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool fitHeight = true;      // the object grows or shrinks to hold all rows (scroll content)
    bool centerLastRow = false; // a last row with fewer cells sits in the middle instead of at the left
    bool centerOnlyRow = false; // so does a row that holds every cell (a wide canvas's one row)

    int ColumnCount() const;
    void Layout();
    void ApplyLayout() override { Layout(); }
};

// A scroll view: its content hangs from the top left of the viewport and is moved by the normalized
// position (x 0 left .. 1 right, y 0 bottom .. 1 top). Descendants are drawn clipped to the view.
class ScrollRect : public ComponentBase<ScrollRect>, public PointerTarget, public LayoutElement {
public:
    SceneObject* content = nullptr; // null: the child "Viewport/Content"
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 120; // canvas units one wheel notch scrolls

    SceneObject* Content() const;
    SceneObject* Viewport() const; // the child "Viewport", or the scroll view itself
    Vec2 NormalizedPosition() const { return normalized_; }
    // Clamped to 0..1; moves the content now.
    void SetNormalizedPosition(Vec2 position);
    // Scrolls so that the item's centre is as near the viewport's centre as the content allows.
    void CenterOnItem(const SceneObject& item);
    // Moves the content to the stored position (after its size changed).
    void Apply();
    // Moves the content with the pointer by `delta` canvas units (y up), clamped at both ends.
    void DragBy(Vec2 delta);
    // The wheel: positive y moves the view up the content (towards its top), clamped.
    void ScrollBy(Vec2 notches);
    bool Dragging() const { return dragging_; }
    void SetDragging(bool dragging) { dragging_ = dragging; }
    // A press anywhere in the view may become its drag.
    bool CatchesPointer() const override { return true; }
    // After the grids: the content's place follows its laid-out size.
    void ApplyLayout() override { Apply(); }
    int LayoutOrder() const override { return 1; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<ScrollRect>(*this);
        copy->content = nullptr; // the copy finds its own content
        return copy;
    }

private:
    Vec2 normalized_{0, 1};
    bool dragging_ = false;
};

} // namespace platform
