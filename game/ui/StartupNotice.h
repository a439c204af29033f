#pragma once

namespace platform {
class Engine;
}

namespace game {

// Tells the player, once, in the scene's dialog, that a damaged save was kept aside at start-up.
// Returns whether a notice was shown.
bool ShowPendingDatabaseNotice(platform::Engine& engine);

} // namespace game
