#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <optional>

namespace game {

class HomeSceneProgram;

// Press-and-release look of a pressable sprite object of the home scene (the start button): smaller
// (and another sprite) while pressed; the release carries out the object's action.
class HomeObjectTouchScript : public platform::Behaviour {
public:
    HomeSceneProgram* gMainProgram = nullptr;
    std::optional<platform::Sprite> objectTouchSprite;
    float objectTouchScale = 0.75f;
    std::optional<platform::Sprite> objectNormalSprite;

    void Start() override;
    void Update() override;
    // Bound to the object's button by the layout. A release on the object comes with a click and
    // carries out the action; a release after the pointer left it only restores the look.
    void OnPress();
    void OnButtonRelease() { releaseSeen_ = pressed_; }
    void OnButtonClick() { Release(true); }

private:
    void Release(bool pOnObject);
    bool pressed_ = false;
    bool releaseSeen_ = false;
};

} // namespace game
