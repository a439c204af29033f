#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Geometry.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

// Placement in canvas units relative to the parent's rectangle (y grows upwards).
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};
};

class SceneObject;

// A lookup that must succeed did not: a scene-building fault, reported with the path that was missing.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Refers to a scene object without owning it and notices when it is gone (freed, or queued for
// destruction): Get() is null from then on.
class ObjectHandle {
public:
    ObjectHandle() = default;
    SceneObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectHandle& o) const { return Get() == o.Get(); }

private:
    friend class SceneObject;
    explicit ObjectHandle(std::weak_ptr<SceneObject* const> self) : self_(std::move(self)) {}
    std::weak_ptr<SceneObject* const> self_;
};

std::string ShortTypeName(const std::type_info& type);

// A node of a scene: name, active flag, ordered children, a rect transform and components.
class SceneObject {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return active_; }
    // Active itself and under every ancestor, and not queued for destruction.
    bool ActiveInHierarchy() const;
    ObjectHandle Handle() const { return ObjectHandle(self_); }
    // Queued for destruction: no longer found, drawn, hit or updated; freed after the end of the frame.
    bool PendingDestroy() const;
    bool DestroyQueuedSelf() const { return pendingDestroy_; }
    void SetActive(bool active) { active_ = active; }

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject& AddChild(std::string name);
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    // Removes a direct child and its subtree. With an engine running the removal is queued and applied
    // after the end of the frame (Engine::Destroy), so a handler may destroy its own button; without one
    // it happens now. Behaviours get OnDestroy before they are freed.
    void DestroyChild(SceneObject& child);
    // Drawn last among its siblings, i.e. on top.
    void SetAsLastSibling();
    int SiblingIndex() const;

    // Finds by path ("AlertDialog/Button_OK"): the first segment anywhere below this object (depth first,
    // in sibling order), each further segment among the direct children of the previous match.
    SceneObject* Find(std::string_view path);
    // Only direct children and their paths ("Ribbon/Text").
    SceneObject* FindChild(std::string_view path);
    // As Find, scoped to this subtree, but a missing object throws MissingObjectError naming the path.
    SceneObject& Require(std::string_view path);
    // The component T of the object at `path` below this one (empty path: of this object); throws
    // MissingObjectError when the object or the component is missing.
    template <class T> T& Require(std::string_view path = {}) {
        SceneObject& o = path.empty() ? *this : Require(path);
        if (T* t = o.Get<T>()) return *t;
        throw MissingObjectError("object \"" + o.PathName() + "\" has no " + ShortTypeName(typeid(T)));
    }
    // As FindChild (direct children and their paths only), but a missing object throws.
    SceneObject& RequireChild(std::string_view path);
    template <class T> T& RequireChild(std::string_view path) {
        return RequireChild(path).template Require<T>();
    }
    // Names from the root down ("SceneRoot/Canvas/AlertDialog"), for messages.
    std::string PathName() const;

    // A deep copy of this object and its components (not its behaviours) appended under `parent`.
    SceneObject& Clone(SceneObject& parent) const;

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }
    void SetAnchoredPosition(Vec2 position) { rect_.anchoredPosition = position; }
    Vec2 AnchoredPosition() const { return rect_.anchoredPosition; }
    void SetSize(Vec2 size) { rect_.sizeDelta = size; }
    // Layout size: the size delta plus the stretched share of the parent's size.
    Vec2 LayoutSize() const;
    // The object's rectangle in canvas units (scale of the ancestors applied).
    platform::Rect CanvasRect() const;
    // Accumulated local scale of this object and its ancestors.
    Vec2 LossyScale() const;
    // The anchored position that puts this object's pivot on a canvas point (its parent as it stands).
    Vec2 AnchoredPositionAt(Vec2 canvasPoint) const;

    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Visits this object and every descendant in draw order.
    template <class F> void ForEach(F&& f) {
        f(*this);
        for (auto& c : children_) c->ForEach(f);
    }

private:
    // The immediate forms, for the engine's safe points only (its destroy queue, the objects kept across
    // loads): freeing a node while a handler or sequence runs on it would pull the tree from under them.
    void DestroyChildNow(SceneObject& child);
    // Hands a direct child over to the caller (null when it is not a child of this object).
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    void Attach(std::unique_ptr<Component> component);
    Vec2 PivotPointInCanvas() const;

    friend class Engine;
    std::string name_;
    bool active_ = true;
    bool pendingDestroy_ = false;
    std::shared_ptr<SceneObject* const> self_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
};

} // namespace platform
