/*
 * Registers a script command that clicks a board cell by row and column through the engine's own
 * click, as a player would. A returned message tells the script why a click was not made. The
 * lambda keeps references, so runner and engine must outlive the command.
 */
#include "game/scenes/board/GameScriptCommands.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptRunner.h"

#include <cstdlib>

namespace game {

void RegisterGameScriptCommands(platform::ScriptRunner& runner, platform::Engine& engine) {
    runner.Register("click-cell", [&runner, &engine](const platform::ScriptRunner::Args& a) -> std::string {
        if (a.words.size() != 2) return "usage: click-cell ROW COL";
        // A word that is not a number reads as 0.
        const int row = std::atoi(a.words[0].c_str()), col = std::atoi(a.words[1].c_str());
        platform::SceneObject* holder = engine.Find("MainSceneProgramObj");
        MainSceneProgram* board = holder ? holder->Get<MainSceneProgram>() : nullptr;
        if (!board) return "no board in scene \"" + engine.ActiveSceneName() + "\"";
        if (row < 0 || row >= board->gPuzzleYNum || col < 0 || col >= board->gPuzzleXNum)
            return "cell " + a.words[0] + "," + a.words[1] + " is outside the " +
                   std::to_string(board->gPuzzleYNum) + " x " + std::to_string(board->gPuzzleXNum) + " board";
        const int index = board->gPuzzleCurrentButtonIndexs[row][col];
        if (index < 0) return "cell " + a.words[0] + "," + a.words[1] + " is blank";
        // While the tutorial finger covers this button, the click goes to the finger.
        platform::SceneObject* button = board->TouchTargetOfButton(index);
        engine.Focus().PointerUsed(); // as a mouse press hides the keyboard's focus ring
        if (!engine.Click(*button))
            return "button at " + a.words[0] + "," + a.words[1] + " cannot be clicked";
        // Lets one frame pass, so the next command comes after it.
        runner.Frames(1);
        return {};
    });
}

} // namespace game
