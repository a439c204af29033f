#pragma once
// The replay of a level's stored solution: a pointing finger shows each recorded click, then the board
// performs it through the same click rule as play. Owned by the board, which starts it from Restart in
// replay mode and hands it the pause and resume buttons.

#include "game/rules/GridRules.h"
#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"
#include "platform/sched/Sequence.h"

#include <optional>
#include <string>

namespace game {

class MainSceneProgram;

class BoardReplay {
public:
    explicit BoardReplay(MainSceneProgram& pBoard) : board(pBoard) {}

    int gReplayStatus = 1; // 1 running, 0 paused, -1 ended

    void FindObjects();
    // The pause and resume buttons stand at `pY`, under the hint button; the pause button shows.
    void PlaceButtons(float pY);
    // The first restart in replay mode starts the replay; it runs once per scene.
    void StartOnce();
    // Plays the stored walked-steps text back (the board's gAlreadyWalkedXY at start).
    platform::Sequence Run();
    // 0 pauses, 1 resumes; an ended replay stays ended.
    void SetStatus(int pStatus);
    // The replay ends when the player leaves the board.
    void End() { gReplayStatus = -1; }
    // What the level title says about the replay.
    const char* TitleSuffix() const;
    // Where the pause and resume buttons stand (what takes their place after the end goes there).
    float ButtonsY() const;

private:
    platform::SceneObject* gReplayOnButtonObj = nullptr;
    platform::SceneObject* gReplayPauseButtonObj = nullptr;
    platform::SceneObject* gReplayFingerImageObj = nullptr;

    // The cell of a stored entry, {-1, -1} for a free swap; none when the board cannot play it.
    std::optional<Cell> EntryCell(const std::string& pEntry) const;
    platform::Vec2 FingerPosition(Cell pEntry) const;

    MainSceneProgram& board;
    bool started = false;
};

} // namespace game
