#include "game/scenes/board/LevelRecords.h"

#include "game/db/StoredValueRules.h"
#include "game/scenes/board/MainSceneBaseProgram.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
std::string LevelCondition(int pLevelId) {
    return "game_level_id = " + std::to_string(pLevelId);
}
} // namespace

std::string LevelRecords::FormatRecordTime(const std::tm& pTime) {
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &pTime);
    return text;
}

void LevelRecords::Read() {
    db = std::make_unique<SQLiteHelper>(Session(frame.GetEngine()).save);
    // Read and count the start as one unit: two games on one save never count one start.
    SQLiteBase::Transaction counting(*db);
    ReadStoredLevelCounts();
    gLevelSuccessCntAtStart = Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt;
    gLevelFailureCntAtStart = gLevelGameOverFailureCnt;
    gLevelPlayTimes = db->AddGamePlayTimes(Session(frame.GetEngine()).current.gLevelId, 1);
    counting.Commit();
}

void LevelRecords::ReadStoredLevelCounts() {
    Session(frame.GetEngine()).current.gLevelBestScore = 0;
    Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt = 0;
    gLevelGameOverFailureCnt = 0;
    Cursor level =
        db->SelectFullData("levelRecord", LevelCondition(Session(frame.GetEngine()).current.gLevelId));
    while (level.Read()) {
        Session(frame.GetEngine()).current.gLevelBestScore = SaneCount(level.GetInt("level_best_score"));
        Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt =
            SaneCount(level.GetInt("level_success_cnt"));
        gLevelGameOverFailureCnt = SaneCount(level.GetInt("level_failure_cnt"));
    }
}

void LevelRecords::Save(int pScore) {
    if (!db)
        db = std::make_unique<SQLiteHelper>(
            Session(frame.GetEngine()).save); // GameOver opens it with its transaction
    // Another game on the same save may have ended since this one started: count on from what is
    // stored now, inside the write, so that no win of either game is lost.
    const int successes =
        Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt - gLevelSuccessCntAtStart;
    const int failures = gLevelGameOverFailureCnt - gLevelFailureCntAtStart;
    ReadStoredLevelCounts();
    Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt =
        SaturatingAdd(Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt, successes);
    gLevelGameOverFailureCnt = SaturatingAdd(gLevelGameOverFailureCnt, failures);
    gLevelSuccessCntAtStart = Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt;
    gLevelFailureCntAtStart = gLevelGameOverFailureCnt;

    const bool passed = frame.IsGameOverPass();
    if (passed || !frame.gIsRecordBestScoreMustPass) {
        if (frame.gIsRecordBestForBiggerScore) {
            if (pScore > Session(frame.GetEngine()).current.gLevelBestScore)
                Session(frame.GetEngine()).current.gLevelBestScore = pScore;
        } else if (pScore >= 1 && (Session(frame.GetEngine()).current.gLevelBestScore == 0 ||
                                   pScore < Session(frame.GetEngine()).current.gLevelBestScore)) {
            Session(frame.GetEngine()).current.gLevelBestScore = pScore;
        }
    }
    const int id = Session(frame.GetEngine()).current.gLevelId;
    const int type = Session(frame.GetEngine()).current.gLevelType;
    if (passed) db->WriteScoreRecord(id, FormatRecordTime(frame.GetEngine().LocalClock().LocalNow()), pScore);

    // A negative count would lock every lost level at once; only a positive one switches the rule on.
    if (Session(frame.GetEngine()).settings.gAgainLockOnFailureCnt > 0 && !passed &&
        Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt <= 0) {
        if (gLevelGameOverFailureCnt < Session(frame.GetEngine()).settings.gAgainLockOnFailureCnt)
            db->WriteLevelRecord(id, type, 1, Session(frame.GetEngine()).current.gLevelBestScore,
                                 Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt,
                                 gLevelGameOverFailureCnt, true);
        else
            db->WriteLevelRecord(id, type, -1, 0, 0, 0, true);
        return;
    }
    db->WriteLevelRecord(id, type, 1, Session(frame.GetEngine()).current.gLevelBestScore,
                         Session(frame.GetEngine()).current.gLevelGameOverSuccessCnt,
                         gLevelGameOverFailureCnt, true);

    const int next = id + 1;
    const bool earned = Session(frame.GetEngine()).settings.gOpenNextLevelMiniScore >= 0
                            ? pScore >= Session(frame.GetEngine()).settings.gOpenNextLevelMiniScore
                            : Session(frame.GetEngine()).current.gCustomConditionPassFlag;
    if (Session(frame.GetEngine()).settings.gLevelOneByOne &&
        next < Session(frame.GetEngine()).settings.GetLevelTotalNum() && earned) {
        const int nextType =
            next > Session(frame.GetEngine()).settings.GetLevelTypeEndLevelId(type) ? type + 1 : type;
        db->WriteLevelRecord(next, nextType, 1, 0, 0, 0, false);
    }
}

bool LevelRecords::WriteGameOver() {
    try {
        // Every row of one game lands together or not at all, with one sync.
        db = std::make_unique<SQLiteHelper>(Session(frame.GetEngine()).save);
        SQLiteBase::Transaction transaction(*db);
        frame.SaveRecord(frame.gScore);
        // The stars of this game belong to it: a quit or a kill before the scoreboard keeps them.
        const int stars = Session(frame.GetEngine())
                              .scoreboard.StarsForLastGame(Session(frame.GetEngine()).settings,
                                                           Session(frame.GetEngine()).current);
        const int balance = stars > 0 ? db->AddStars(stars, Session(frame.GetEngine()).progress.gStarNum)
                                      : Session(frame.GetEngine()).progress.gStarNum;
        transaction.Commit();
        db.reset();
        if (stars > 0) {
            Session(frame.GetEngine()).progress.gStarNum = balance;
            Session(frame.GetEngine()).scoreboard.gGameOverAwardedStars = stars;
        }
        return true;
    } catch (const DatabaseError& error) {
        db.reset(); // the transaction was rolled back: the save holds what it held before this game
        platform::Log(std::string("game over: the records could not be saved: ") + error.what());
        if (frame.gIsQuitting) return false;
        const auto goOn = [this] { frame.ContinueAfterGameOver(); };
        frame.ShowDialog(DialogDescription::Info(
            Text(Session(frame.GetEngine()), TextId::InfoTitle),
            Text(Session(frame.GetEngine()), TextId::ResultGameCouldNotSaved), goOn, goOn));
        return false;
    }
}

void LevelRecords::Close() {
    if (db) db->CloseDatabase();
    db.reset();
}

LevelRecords::ScreenSquare LevelRecords::CentredSquare(int pWidth, int pHeight) {
    if (pWidth < pHeight) return {0, (pHeight - pWidth) / 2, pWidth};
    return {(pWidth - pHeight) / 2, 0, pHeight};
}

platform::Sequence LevelRecords::CaptureLevelPicture() {
    co_await platform::EndOfFrame();
    if (gLevelPicture) co_return;
    // The board's frame ("Canvas") is the whole screen in a portrait window and the board's column in a
    // landscape one; the picture is the square in its middle. Capture rows count from the bottom.
    platform::Engine& engine = frame.GetEngine();
    const platform::Rect board = engine.CanvasToScreen(engine.Require("Canvas").CanvasRect());
    const int left = std::max(0, static_cast<int>(std::lround(board.x)));
    const int top = std::max(0, static_cast<int>(std::lround(board.y)));
    const int width = std::min(engine.ScreenWidth() - left, static_cast<int>(std::lround(board.w)));
    const int height = std::min(engine.ScreenHeight() - top, static_cast<int>(std::lround(board.h)));
    const ScreenSquare square = CentredSquare(width, height);
    const int bottom = engine.ScreenHeight() - (top + height);
    std::vector<std::uint8_t> png =
        ScreenShotCapture(engine, Session(engine).current.gLevelId, left + square.x, bottom + square.y,
                          square.side, square.side, 256);
    if (!png.empty()) gLevelPicture = std::move(png);
}

} // namespace game
