#pragma once

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace game {

// Registers the layout builder of every scene this build has.
void RegisterSceneLayouts(platform::Engine& engine);

// The game scene's object tree under `root` (a variant scene can change the controller's settings
// after this and before the scene starts).
void BuildMainScene(platform::Engine& engine, platform::SceneObject& root);
void BuildLevelTypeScene(platform::Engine& engine, platform::SceneObject& root);
void BuildLevelScene(platform::Engine& engine, platform::SceneObject& root);
void BuildScoreboardScene(platform::Engine& engine, platform::SceneObject& root);

void BuildHomeScene(platform::Engine& engine, platform::SceneObject& root);
void BuildSetupScene(platform::Engine& engine, platform::SceneObject& root);

} // namespace game
