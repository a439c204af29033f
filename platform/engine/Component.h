#pragma once
#include <memory>

namespace platform {

class SceneObject;

// Something attached to a scene object. Components are copied with their object by SceneObject::Clone.
class Component {
public:
    virtual ~Component() = default;
    SceneObject* Owner() const { return owner_; }
    // A copy for a cloned object; behaviours (controllers) are not cloned and return null.
    virtual std::unique_ptr<Component> Clone() const = 0;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

} // namespace platform
