#pragma once
// The records around one game of a level: read when the scene starts, written in one transaction once
// the game is over, with the level's picture taken after a pass. Owned by the level play frame; the
// board adds the stored solution through the open database.

#include "game/db/SQLiteHelper.h"
#include "platform/sched/Sequence.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class MainSceneBaseProgram;

class LevelRecords {
public:
    explicit LevelRecords(MainSceneBaseProgram& pFrame) : frame(pFrame) {}

    int gLevelPlayTimes = 0;
    int gLevelGameOverFailureCnt = 0;
    // The counts as read when this game started, so that the game over adds only this game's part.
    int gLevelSuccessCntAtStart = 0;
    int gLevelFailureCntAtStart = 0;
    // The level's picture taken after a pass, stored with the game's records (none until taken).
    std::optional<std::vector<std::uint8_t>> gLevelPicture;
    // Open only for one piece of work (reading or writing the records of a game).
    std::unique_ptr<SQLiteHelper> db;

    // Reads the level's counts and counts this start, in one transaction; leaves `db` open.
    void Read();
    // The level's best score and counts from the open database, each through its stored-value rule.
    void ReadStoredLevelCounts();
    // The frame's SaveRecord: counts, best score, score row, lock and the next level's unlock.
    void Save(int pScore);
    // The game's SaveRecord inside one transaction with its stars; on a database error the save keeps its
    // old rows, the player is told in a dialog and false is returned.
    bool WriteGameOver();
    void Close();

    // "yyyy/MM/dd HH:mm:ss", the form of the stored score times.
    static std::string FormatRecordTime(const std::tm& pTime);
    // The board area captured after a pass: the largest centred square of the screen.
    struct ScreenSquare {
        int x, y, side;
    };
    static ScreenSquare CentredSquare(int pWidth, int pHeight);
    // Takes the level's picture at the end of this frame into gLevelPicture (once).
    platform::Sequence CaptureLevelPicture();

private:
    MainSceneBaseProgram& frame;
};

} // namespace game
