// The records around one game: read when the scene starts, written once the game is over.
#include "game/db/StoredValueRules.h"
#include "game/scenes/board/MainSceneBaseProgram.h"
#include "game/state/GameSession.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {
std::string LevelCondition(int pLevelId) {
    return "game_level_id = " + std::to_string(pLevelId);
}
} // namespace

std::string MainSceneBaseProgram::FormatRecordTime(const std::tm& pTime) {
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &pTime);
    return text;
}

bool MainSceneBaseProgram::IsGameOverPass() {
    Session(GetEngine()).current.gCustomConditionPassFlag = gIsGameOverSuccessFlag;
    return gIsGameOverSuccessFlag;
}

void MainSceneBaseProgram::SetGameOverScore() {
    Session(GetEngine()).current.gLevelCurrentScore = gScore;
}

void MainSceneBaseProgram::GameOver(bool /*pGameOverTrueFlag*/, bool /*pGameOverSuccessFlag*/) {
    if (gIsGameOverDone) return;
    gIsGameOverDone = true;
    SetGameOverScore();
    if (SaveGameOverRecords()) ContinueAfterGameOver();
}

bool MainSceneBaseProgram::SaveGameOverRecords() {
    try {
        // Every row of one game lands together or not at all, with one sync.
        db = std::make_unique<SQLiteHelper>(Session(GetEngine()).save);
        SQLiteBase::Transaction records(*db);
        SaveRecord(gScore);
        // The stars of this game belong to it: a quit or a kill before the scoreboard keeps them.
        const int stars =
            Session(GetEngine())
                .scoreboard.StarsForLastGame(Session(GetEngine()).settings, Session(GetEngine()).current);
        const int balance = stars > 0 ? db->AddStars(stars, Session(GetEngine()).progress.gStarNum)
                                      : Session(GetEngine()).progress.gStarNum;
        records.Commit();
        db.reset();
        if (stars > 0) {
            Session(GetEngine()).progress.gStarNum = balance;
            Session(GetEngine()).scoreboard.gGameOverAwardedStars = stars;
        }
        return true;
    } catch (const DatabaseError& error) {
        db.reset(); // the transaction was rolled back: the save holds what it held before this game
        platform::Log(std::string("game over: the records could not be saved: ") + error.what());
        if (gIsQuitting) return false;
        const auto goOn = [this] { ContinueAfterGameOver(); };
        ShowDialog(DialogDescription::Info(Text(Session(GetEngine()), TextId::InfoTitle),
                                           Text(Session(GetEngine()), TextId::ResultGameCouldNotSaved), goOn,
                                           goOn));
        return false;
    }
}

void MainSceneBaseProgram::ContinueAfterGameOver() {
    if (gIsQuitting) return;
    GetEngine().LoadScene("ScoreboardScene");
}

void MainSceneBaseProgram::ReadStoredLevelCounts() {
    Session(GetEngine()).current.gLevelBestScore = 0;
    Session(GetEngine()).current.gLevelGameOverSuccessCnt = 0;
    gLevelGameOverFailureCnt = 0;
    Cursor level = db->SelectFullData("levelRecord", LevelCondition(Session(GetEngine()).current.gLevelId));
    while (level.Read()) {
        Session(GetEngine()).current.gLevelBestScore = SaneCount(level.GetInt("level_best_score"));
        Session(GetEngine()).current.gLevelGameOverSuccessCnt = SaneCount(level.GetInt("level_success_cnt"));
        gLevelGameOverFailureCnt = SaneCount(level.GetInt("level_failure_cnt"));
    }
}

void MainSceneBaseProgram::ReadRecord() {
    db = std::make_unique<SQLiteHelper>(Session(GetEngine()).save);
    // Read and count the start as one unit: two games on one save never count one start.
    SQLiteBase::Transaction counting(*db);
    ReadStoredLevelCounts();
    gLevelSuccessCntAtStart = Session(GetEngine()).current.gLevelGameOverSuccessCnt;
    gLevelFailureCntAtStart = gLevelGameOverFailureCnt;
    gLevelPlayTimes = db->AddGamePlayTimes(Session(GetEngine()).current.gLevelId, 1);
    counting.Commit();
}

void MainSceneBaseProgram::SaveRecord(int pScore) {
    if (!db)
        db = std::make_unique<SQLiteHelper>(
            Session(GetEngine()).save); // GameOver opens it with its transaction
    // Another game on the same save may have ended since this one started: count on from what is
    // stored now, inside the write, so that no win of either game is lost.
    const int successes = Session(GetEngine()).current.gLevelGameOverSuccessCnt - gLevelSuccessCntAtStart;
    const int failures = gLevelGameOverFailureCnt - gLevelFailureCntAtStart;
    ReadStoredLevelCounts();
    Session(GetEngine()).current.gLevelGameOverSuccessCnt =
        SaturatingAdd(Session(GetEngine()).current.gLevelGameOverSuccessCnt, successes);
    gLevelGameOverFailureCnt = SaturatingAdd(gLevelGameOverFailureCnt, failures);
    gLevelSuccessCntAtStart = Session(GetEngine()).current.gLevelGameOverSuccessCnt;
    gLevelFailureCntAtStart = gLevelGameOverFailureCnt;

    const bool passed = IsGameOverPass();
    if (passed || !gIsRecordBestScoreMustPass) {
        if (gIsRecordBestForBiggerScore) {
            if (pScore > Session(GetEngine()).current.gLevelBestScore)
                Session(GetEngine()).current.gLevelBestScore = pScore;
        } else if (pScore >= 1 && (Session(GetEngine()).current.gLevelBestScore == 0 ||
                                   pScore < Session(GetEngine()).current.gLevelBestScore)) {
            Session(GetEngine()).current.gLevelBestScore = pScore;
        }
    }
    const int id = Session(GetEngine()).current.gLevelId;
    const int type = Session(GetEngine()).current.gLevelType;
    if (passed) db->WriteScoreRecord(id, FormatRecordTime(GetEngine().LocalClock().LocalNow()), pScore);

    // A negative count would lock every lost level at once; only a positive one switches the rule on.
    if (Session(GetEngine()).settings.gAgainLockOnFailureCnt > 0 && !passed &&
        Session(GetEngine()).current.gLevelGameOverSuccessCnt <= 0) {
        if (gLevelGameOverFailureCnt < Session(GetEngine()).settings.gAgainLockOnFailureCnt)
            db->WriteLevelRecord(id, type, 1, Session(GetEngine()).current.gLevelBestScore,
                                 Session(GetEngine()).current.gLevelGameOverSuccessCnt,
                                 gLevelGameOverFailureCnt, true);
        else
            db->WriteLevelRecord(id, type, -1, 0, 0, 0, true);
        return;
    }
    db->WriteLevelRecord(id, type, 1, Session(GetEngine()).current.gLevelBestScore,
                         Session(GetEngine()).current.gLevelGameOverSuccessCnt, gLevelGameOverFailureCnt,
                         true);

    const int next = id + 1;
    const bool earned = Session(GetEngine()).settings.gOpenNextLevelMiniScore >= 0
                            ? pScore >= Session(GetEngine()).settings.gOpenNextLevelMiniScore
                            : Session(GetEngine()).current.gCustomConditionPassFlag;
    if (Session(GetEngine()).settings.gLevelOneByOne &&
        next < Session(GetEngine()).settings.GetLevelTotalNum() && earned) {
        const int nextType =
            next > Session(GetEngine()).settings.GetLevelTypeEndLevelId(type) ? type + 1 : type;
        db->WriteLevelRecord(next, nextType, 1, 0, 0, 0, false);
    }
}

} // namespace game
