#pragma once
// The help page over the board, which holds the game while it is open.

#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"

namespace platform {
class Engine;
}

namespace game {

class MainSceneProgram;

void BuildBoardHelpPage(platform::Engine& pEngine, platform::SceneObject& pRoot,
                        platform::SceneObject& pCanvas, MainSceneProgram& pBoard,
                        platform::AudioSource* pButtonClickAudio);

} // namespace game
