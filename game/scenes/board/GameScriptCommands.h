#pragma once

namespace platform {
class Engine;
class ScriptRunner;
} // namespace platform

namespace game {

// Commands of the automation mode that know the game: "click-cell ROW COL".
void RegisterGameScriptCommands(platform::ScriptRunner& runner, platform::Engine& engine);

} // namespace game
