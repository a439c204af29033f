#pragma once

namespace platform {
class Engine;
}

namespace game {

// Tells the player, once, in the scene's dialog, what happened to the save (a damaged save kept
// aside, or the game going on without saving). Waits while the dialog shows something else.
// Returns whether a notice was shown.
bool ShowPendingDatabaseNotice(platform::Engine& engine);

// Keeps an object across scene loads that shows each notice as soon as a scene with a free
// dialog is up: a save can stop taking writes in the middle of play (a full disk).
void WatchDatabaseNotices(platform::Engine& engine);

} // namespace game
