#include "game/state/CommonLib.h"
#include "platform/engine/Engine.h"

namespace game {

platform::Sequence CommonLib::LoadSceneAsync(std::string pSceneName, float pDelayTime) {
    co_await platform::WaitForSeconds(pDelayTime);
    platform::Engine::Instance().LoadScene(pSceneName);
}

} // namespace game
