/*
 * Changes scene after a delay; the name is held by value across the wait, but the engine by
 * reference, so it must outlive the sequence.
 */
#include "game/state/SceneServices.h"

#include "platform/engine/Engine.h"

namespace game {

platform::Sequence LoadSceneAsync(platform::Engine& pEngine, std::string pSceneName, float pDelayTime) {
    co_await platform::WaitForSeconds(pDelayTime);
    pEngine.LoadScene(pSceneName);
}

} // namespace game
