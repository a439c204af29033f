/*
 * Keeps a tree of named objects in which a parent owns its children and a child points back
 * without owning. Searches go down the tree by name, while activity, pending destruction, size,
 * scale and position are worked out by climbing the parents on each call, so a change above shows
 * at once with nothing to refresh. Destruction is handed to the engine when there is one. Clone
 * rebuilds a subtree through Attach and AddChild.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

// The object owns a shared cell holding its own address, and the lock fails once the object is
// gone. One waiting for destruction, itself or through a parent, already counts as gone; an
// inactive one does not.
SceneObject* ObjectHandle::Get() const {
    auto self = self_.lock();
    if (!self) return nullptr;
    SceneObject* o = *self;
    return o->PendingDestroy() ? nullptr : o;
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

SceneObject::SceneObject(std::string name)
    : name_(std::move(name)), self_(std::make_shared<SceneObject* const>(this)) {}
SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->pendingDestroy_) return false;
    return true;
}

bool SceneObject::PendingDestroy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->pendingDestroy_) return true;
    return false;
}

SceneObject& SceneObject::AddChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    // Moved out of its slot first, because erase would destroy an object the slot still owns.
    std::unique_ptr<SceneObject> detached = std::move(*it);
    children_.erase(it);
    detached->parent_ = nullptr;
    return detached;
}

void SceneObject::DestroyChild(SceneObject& child) {
    if (child.parent_ != this) return;
    if (Engine* engine = Engine::Current()) {
        engine->Destroy(child);
        return;
    }
    DestroyChildNow(child);
}

void SceneObject::DestroyChildNow(SceneObject& child) {
    if (child.parent_ != this) return;
    // Behaviours say goodbye while still in the tree, as they do when their scene ends.
    child.ForEach([](SceneObject& o) {
        for (auto& c : o.Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->OnDestroy();
    });
    // The returned owner is dropped at once, which destroys the subtree here and leaves child
    // dangling.
    DetachChild(child);
}

void SceneObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Moving B in A B C D gives A C D B, so the others keep their order. The last sibling is drawn
    // last, on top of the rest.
    std::rotate(it, it + 1, siblings.end());
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

namespace {
// "a/b/c" gives "a" with rest "b/c", while "a" and "a/" both leave rest empty.
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
    auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}

// Depth first: a child's whole subtree is searched before its next sibling, and root itself is not
// compared.
SceneObject* FindDescendant(SceneObject& root, std::string_view name) {
    for (auto& c : root.Children()) {
        if (c->DestroyQueuedSelf()) continue;
        if (c->Name() == name) return c.get();
        if (auto* found = FindDescendant(*c, name)) return found;
    }
    return nullptr;
}
} // namespace

SceneObject* SceneObject::FindChild(std::string_view path) {
    std::string_view rest;
    std::string_view head = FirstSegment(path, rest);
    for (auto& c : children_) {
        if (c->Name() != head || c->pendingDestroy_) continue;
        if (rest.empty()) return c.get();
        // A miss goes on to the next child of the same name: with two "Panel" children,
        // "Panel/Close" is found even if only the second has a "Close".
        if (auto* found = c->FindChild(rest)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) {
    std::string_view rest;
    std::string_view head = FirstSegment(path, rest);
    // The head may sit at any depth, but the rest must follow as direct children, and only the
    // first match of the head is followed.
    SceneObject* first = name_ == head ? this : FindDescendant(*this, head);
    if (!first || rest.empty()) return first;
    return first->FindChild(rest);
}

SceneObject& SceneObject::Require(std::string_view path) {
    if (SceneObject* found = Find(path)) return *found;
    throw MissingObjectError("no object \"" + std::string(path) + "\" below \"" + PathName() + "\"");
}

SceneObject& SceneObject::RequireChild(std::string_view path) {
    if (SceneObject* found = FindChild(path)) return *found;
    throw MissingObjectError("no child \"" + std::string(path) + "\" of \"" + PathName() + "\"");
}

std::string SceneObject::PathName() const {
    std::string path = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

// The parent must lie outside the subtree being copied, or the walk would meet its own copies.
SceneObject& SceneObject::Clone(SceneObject& parent) const {
    auto copy = std::make_unique<SceneObject>(name_);
    copy->active_ = active_;
    copy->rect_ = rect_;
    // Attach tells behaviours they are attached while the copy still has no parent and no
    // children. A component whose Clone gives null is left out.
    for (const auto& c : components_)
        if (auto cloned = c->Clone()) copy->Attach(std::move(cloned));
    SceneObject& placed = parent.AddChild(std::move(copy));
    for (const auto& child : children_) child->Clone(placed);
    return placed;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(components_.back().get())) behaviour->Attached();
}

// With anchors 0 and 1 in a parent 400 wide, a sizeDelta of -40 gives 360; with equal anchors
// sizeDelta is the size. Scale is not included.
Vec2 SceneObject::LayoutSize() const {
    Vec2 size = rect_.sizeDelta;
    if (parent_) {
        Vec2 parentSize = parent_->LayoutSize();
        size.x += (rect_.anchorMax.x - rect_.anchorMin.x) * parentSize.x;
        size.y += (rect_.anchorMax.y - rect_.anchorMin.y) * parentSize.y;
    }
    return size;
}

Vec2 SceneObject::LossyScale() const {
    Vec2 s = rect_.localScale;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->rect_.localScale.x, s.y * o->rect_.localScale.y};
    return s;
}

Vec2 SceneObject::PivotPointInCanvas() const {
    if (!parent_) return rect_.anchoredPosition;
    platform::Rect pr = parent_->CanvasRect();
    Vec2 ps = parent_->LossyScale();
    Vec2 anchorRef{rect_.anchorMin.x + (rect_.anchorMax.x - rect_.anchorMin.x) * rect_.pivot.x,
                   rect_.anchorMin.y + (rect_.anchorMax.y - rect_.anchorMin.y) * rect_.pivot.y};
    // The parent's rectangle is already scaled, the anchored position is not. Parent at x 100, 200
    // wide, scale 2, anchor reference 0.5 and position 10: 100 + 100 + 20 = 220.
    return {pr.x + anchorRef.x * pr.w + rect_.anchoredPosition.x * ps.x,
            pr.y + anchorRef.y * pr.h + rect_.anchoredPosition.y * ps.y};
}

Vec2 SceneObject::AnchoredPositionAt(Vec2 canvasPoint) const {
    if (!parent_) return canvasPoint;
    const Vec2 here = PivotPointInCanvas();
    const Vec2 ps = parent_->LossyScale();
    // The inverse of PivotPointInCanvas: in that example canvas x 240 gives 10 + (240 - 220) / 2 =
    // 20. The parent's scale must not be zero.
    return {rect_.anchoredPosition.x + (canvasPoint.x - here.x) / ps.x,
            rect_.anchoredPosition.y + (canvasPoint.y - here.y) / ps.y};
}

platform::Rect SceneObject::CanvasRect() const {
    Vec2 size = LayoutSize();
    Vec2 scale = LossyScale();
    Vec2 pivotPoint = PivotPointInCanvas();
    float w = size.x * scale.x;
    float h = size.y * scale.y;
    // The pivot point stays put and the size spreads around it: pivot 0.5 at x 220 with width 160
    // starts at 140.
    return {pivotPoint.x - rect_.pivot.x * w, pivotPoint.y - rect_.pivot.y * h, w, h};
}

} // namespace platform
