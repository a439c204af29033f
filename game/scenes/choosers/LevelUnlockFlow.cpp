#include "game/scenes/choosers/LevelUnlockFlow.h"

#include "game/db/SQLiteHelper.h"
#include "game/state/CommonLib.h"
#include "game/texts/Texts.h"

#include <algorithm>

namespace game {

namespace {
const char* UnlockTitle() {
    return Text(TextId::UnlockLevel);
}
} // namespace

int UnlockLevelStarPrice(int pLevelId) {
    return CommonLib::gUnlockLevelStarNum + CommonLib::gUnlockLevelStarAddNum * (pLevelId - 1);
}

LockedLevelTouch ChooseLockedLevelTouch(bool pLockedAgain) {
    if (pLockedAgain)
        return CommonLib::gAgainUnlockLevelStarNum > 0 ? LockedLevelTouch::UnlockAgainWithStars
                                                       : LockedLevelTouch::OfferVideo;
    if (CommonLib::gLevelOneByOne) return LockedLevelTouch::NotUnlockedYet;
    if (CommonLib::gUnlockLevelStarNum <= 0) return LockedLevelTouch::Nothing;
    return LockedLevelTouch::BuyWithStars;
}

UnlockLevelDialog UnlockLevelWithStarDialog(int pStarNum, int pPrice, bool pFirstUnlockFlag) {
    const std::string s = std::to_string(pStarNum), p = std::to_string(pPrice);
    if (pStarNum < pPrice)
        return {UnlockTitle(), TextFormat(TextId::UnlockLevelTooFewStars, {s, p}), UnlockOffer::WatchVideo};
    return {UnlockTitle(), TextFormat(TextId::UnlockLevelForStars, {s, p}),
            pFirstUnlockFlag ? UnlockOffer::PayStars : UnlockOffer::PayStarsAgain};
}

UnlockLevelDialog LockedAgainVideoDialog(int pFailureCount) {
    const std::string n = std::to_string(pFailureCount);
    return {UnlockTitle(), TextFormat(TextId::RelockedLevelWatchAds, {n}), UnlockOffer::WatchVideo};
}

bool CarryOutLevelUnlock(UnlockOffer pAccepted, int pLevelId, int pLevelType) {
    int price = 0;
    if (pAccepted == UnlockOffer::PayStars)
        price = UnlockLevelStarPrice(pLevelId);
    else if (pAccepted == UnlockOffer::PayStarsAgain)
        price = CommonLib::gAgainUnlockLevelStarNum;
    // The dialogs ask only when the stars suffice; a balance that changed since must not go negative.
    price = std::max(price, 0);
    if (price > CommonLib::gStarNum) return false;
    SQLiteHelper db;
    SQLiteBase::Transaction unlock(db);
    if (price != 0) CommonLib::gStarNum = db.AddStars(-price, CommonLib::gStarNum);
    db.WriteLevelRecord(pLevelId, pLevelType, 1, 0, 0, 0, true);
    unlock.Commit();
    db.CloseDatabase();
    return true;
}

} // namespace game
