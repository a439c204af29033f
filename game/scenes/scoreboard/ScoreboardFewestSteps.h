#pragma once
// The scoreboard's line on the level's proven fewest steps ("FewestStepsText").

namespace platform {
class Engine;
}

namespace game {

// Names the proven fewest steps of the level just played and marks a passed game that took no more;
// hides the line for a level whose optimum is not proven.
void ShowFewestSteps(platform::Engine& pEngine, int pLevelId, int pSteps, bool pPassed);

} // namespace game
