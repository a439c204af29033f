#pragma once
// The help page's object tree, put over a scene: the "?" button at the canvas's top right
// ("HelpButton") and the hidden page ("HelpPage") above everything built before it.

#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"

namespace game {

class HelpPageProgram;

// Build it after the scene's other objects (its dialog included), so that the page is drawn on top.
HelpPageProgram& BuildHelpPage(platform::SceneObject& root, platform::SceneObject& canvas,
                               platform::AudioSource* pButtonClickAudio);

} // namespace game
