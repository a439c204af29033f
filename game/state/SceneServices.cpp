#include "game/state/CommonLib.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

namespace game {

platform::Sequence CommonLib::LoadSceneAsync(std::string pSceneName, float pDelayTime) {
    co_await platform::WaitForSeconds(pDelayTime);
    platform::Engine::Instance().LoadScene(pSceneName);
}

void CommonLib::ChangeBackground(platform::Camera* pMainCamera) {
    if (!pMainCamera) return;
    pMainCamera->gradientEnabled = true;
    pMainCamera->gradientKeys = {{{0.55f, 0.80f, 0.95f, 1}, 0}, {{0.95f, 0.97f, 1.0f, 1}, 1}};
    gIsBackgroundDeep = false;
}

} // namespace game
