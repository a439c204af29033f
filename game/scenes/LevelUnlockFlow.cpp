/*
 * Settles what a touch on a locked level leads to, words the question for the player and carries
 * out the unlock. ChooseLockedLevelTouch picks the outcome, the dialog builders return a title, a
 * message and a key, and CarryOutLevelUnlock takes the stars and writes the level record.
 * LevelAlertDialogProgram::YesButtonProcess compares against the same keys, so they must change
 * together. Prices and the star balance come from CommonLib at each call.
 */
#include "game/scenes/LevelUnlockFlow.h"

#include "game/db/SQLiteHelper.h"
#include "game/state/CommonLib.h"
#include "platform/device/Log.h"

#include <algorithm>

namespace game {

namespace {
const char* UnlockTitle() {
    return Lang("Unlock Level", "解锁关卡", "解鎖關卡");
}
} // namespace

int UnlockLevelStarPrice(int pLevelId) {
    // Level 1 costs the base price and each later id adds one step: base 10 and step 5 give 25 for
    // level 4.
    return CommonLib::gUnlockLevelStarNum + CommonLib::gUnlockLevelStarAddNum * (pLevelId - 1);
}

LockedLevelTouch ChooseLockedLevelTouch(bool pLockedAgain) {
    // Settled before the one-by-one rule, which would otherwise answer "not unlocked yet" for a
    // level that locked again.
    if (pLockedAgain)
        return CommonLib::gAgainUnlockLevelStarNum > 0 ? LockedLevelTouch::UnlockAgainWithStars
                                                       : LockedLevelTouch::OfferVideo;
    if (CommonLib::gLevelOneByOne) return LockedLevelTouch::NotUnlockedYet;
    if (CommonLib::gUnlockLevelStarNum <= 0) return LockedLevelTouch::Nothing;
    return LockedLevelTouch::BuyWithStars;
}

UnlockLevelDialog UnlockLevelWithStarDialog(int pStarNum, int pPrice, bool pFirstUnlockFlag) {
    const std::string s = std::to_string(pStarNum), p = std::to_string(pPrice);
    // A balance equal to the price is enough: at a price of 20, 20 stars lead to the payment
    // question and 19 to the video offer.
    if (pStarNum < pPrice)
        return {
            UnlockTitle(),
            Lang("You have ", "目前您有 ", "目前您有 ") + s +
                Lang(" stars,\n\nbut you need ", " 颗星星，\n\n但解锁需要 ", " 顆星星，\n\n但解鎖需要 ") + p +
                Lang(" stars to unlock level,\n\nDo you watch ads to unlock ?",
                     " 颗星星，\n\n是否「看广告」来解锁关卡？", " 顆星星，\n\n是否「看廣告」來解鎖關卡？"),
            "unlock_reward"};
    return {UnlockTitle(),
            Lang("You have ", "目前您有 ", "目前您有 ") + s +
                Lang(" stars,\n\ndo you reduce ", " 颗星星，\n\n是否扣除 ", " 顆星星，\n\n是否扣除 ") + p +
                Lang(" stars to unlock level ?", " 颗星星来解锁关卡？", " 顆星星來解鎖關卡？"),
            pFirstUnlockFlag ? "unlock" : "unlock_again"};
}

UnlockLevelDialog LockedAgainVideoDialog(int pFailureCount) {
    const std::string n = std::to_string(pFailureCount);
    return {UnlockTitle(),
            Lang("The level has been locked because it failed ", "因闯关失败 ", "因闖關失敗 ") + n +
                Lang(" times,\n\nDo you watch ads to unlock level ?",
                     " 次,\n所以关卡已被锁住,\n\n是否「看广告」来解锁关卡？",
                     " 次,\n所以關卡已被鎖住,\n\n是否「看廣告」來解鎖關卡？"),
            "unlock_reward"};
}

bool CarryOutLevelUnlock(const std::string& pUnlockType, int pLevelId, int pLevelType) {
    int price = 0;
    if (pUnlockType == "star")
        price = UnlockLevelStarPrice(pLevelId);
    else if (pUnlockType == "star_again")
        price = CommonLib::gAgainUnlockLevelStarNum;
    else if (pUnlockType != "reward") {
        platform::Log("unknown unlock type \"" + pUnlockType + "\"");
        return false;
    }
    // The dialogs ask only when the stars suffice; a balance that changed since must not go negative.
    price = std::max(price, 0);
    // Refused before the database is opened, so a false result leaves balance and record
    // untouched.
    if (price > CommonLib::gStarNum) return false;
    SQLiteHelper db;
    // Payment and level record share one transaction, so neither is stored without the other.
    SQLiteBase::Transaction unlock(db);
    // For "reward" the price is still 0 and the balance is left alone.
    if (price != 0) CommonLib::gStarNum = db.AddStars(-price, CommonLib::gStarNum);
    db.WriteLevelRecord(pLevelId, pLevelType, 1, 0, 0, 0, true);
    unlock.Commit();
    db.CloseDatabase();
    return true;
}

} // namespace game
