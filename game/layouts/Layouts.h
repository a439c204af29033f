#pragma once

namespace platform {
class Engine;
}

namespace game {

// Registers the layout builder of every scene this build has.
void RegisterSceneLayouts(platform::Engine& engine);

} // namespace game
