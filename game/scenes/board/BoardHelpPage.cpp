#include "game/scenes/board/BoardHelpPage.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "game/scenes/help/HelpPageLayout.h"
#include "game/scenes/help/HelpPageProgram.h"
#include "game/state/GameSession.h"
#include "platform/engine/Engine.h"

#include <memory>

namespace game {

void BuildBoardHelpPage(platform::Engine& pEngine, platform::SceneObject& pRoot,
                        platform::SceneObject& pCanvas, MainSceneProgram& pBoard,
                        platform::AudioSource* pButtonClickAudio) {
    HelpPageProgram& help = BuildHelpPage(pRoot, pCanvas, pButtonClickAudio);
    // The level goes on where it was when the page closes: a running replay holds while it is open,
    // and nothing that waits for play (a hint, the timer) runs. The page's shade keeps the board
    // from being played under it.
    struct Held {
        bool replayRunning = false;
        bool timeRunning = false;
    };
    auto held = std::make_shared<Held>();
    platform::Engine* engine = &pEngine;
    help.onOpen = [&pBoard, held, engine] {
        held->replayRunning = Session(*engine).mainScene.gPlayStatus == 2 && pBoard.replay.gReplayStatus == 1;
        if (held->replayRunning) pBoard.ReplayStatusProcess(0);
        held->timeRunning = pBoard.gTimeRunFlag;
        pBoard.gTimeRunFlag = false;
    };
    help.onClose = [&pBoard, held] {
        if (held->replayRunning) pBoard.ReplayStatusProcess(1);
        pBoard.gTimeRunFlag = held->timeRunning;
    };
}

} // namespace game
