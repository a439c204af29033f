#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/sched/Sequence.h"

#include <functional>
#include <string>

namespace platform {

class Engine;

// Base of every controller and scene script. The engine calls Start once before the first frame of its
// scene, Update every frame, OnGUI on every GUI pass and OnDestroy when the scene ends. Sequences and
// delayed calls started here end with the behaviour, and as soon as its object is queued for
// destruction; from then on new ones are not started.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

    virtual void Start() {}
    virtual void Update() {}
    virtual void OnGUI() {}
    virtual void OnDestroy() {}
    // The canvas changed shape (the window was resized); called before the frame's input.
    virtual void OnCanvasResized() {}

    void StartCoroutine(Sequence sequence);
    void Invoke(std::string name, double delaySeconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    void StopAllCoroutines();

    Engine& GetEngine() const;
    bool Started() const { return started_; }

private:
    friend class SceneObject;
    friend class Engine;
    void Attached();
    bool Leaving() const;
    bool started_ = false;
};

} // namespace platform
