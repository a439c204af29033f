#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Geometry.h"

#include <memory>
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
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject& AddChild(std::string name);
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    // Removes a direct child and its subtree now; their behaviours get OnDestroy first. Not while
    // the engine walks the tree (call it from updates, callbacks and sequences).
    void DestroyChild(SceneObject& child);
    // Hands a direct child over to the caller (null when it is not a child of this object).
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    // Drawn last among its siblings, i.e. on top.
    void SetAsLastSibling();
    int SiblingIndex() const;

    // Finds by path ("AlertDialog/Button_OK"): the first segment anywhere below this object (depth first,
    // in sibling order), each further segment among the direct children of the previous match.
    SceneObject* Find(std::string_view path);
    // Only direct children and their paths ("Ribbon/Text").
    SceneObject* FindChild(std::string_view path);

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
    void Attach(std::unique_ptr<Component> component);
    Vec2 PivotPointInCanvas() const;

    std::string name_;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
};

} // namespace platform
