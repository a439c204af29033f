#include "game/scenes/home/HomeObjectTouchScript.h"

#include "game/scenes/home/HomeSceneProgram.h"

namespace game {

void HomeObjectTouchScript::Start() {
    if (auto* img = Owner()->Get<platform::Image>(); img && !img->sprite.Empty())
        objectNormalSprite = img->sprite;
}

void HomeObjectTouchScript::OnPress() {
    if (!gMainProgram || pressed_ || gMainProgram->AnyDialogShown()) return;
    pressed_ = true;
    gMainProgram->ObjectTouchProcess(*Owner(), objectTouchSprite ? &*objectTouchSprite : nullptr,
                                     objectTouchScale);
}

void HomeObjectTouchScript::Update() {
    // A release that brought no click in its frame ended off the object.
    if (releaseSeen_) Release(false);
}

void HomeObjectTouchScript::Release(bool pReleasedOnObject) {
    releaseSeen_ = false;
    if (!gMainProgram || !pressed_) return;
    pressed_ = false;
    const platform::Sprite* normal = objectNormalSprite ? &*objectNormalSprite : nullptr;
    if (pReleasedOnObject)
        gMainProgram->ObjectReleaseProcess(*Owner(), normal, objectTouchScale);
    else // dragged off before letting go: only the look comes back
        gMainProgram->ObjectNormalStatus(*Owner(), normal, objectTouchScale);
}

} // namespace game
