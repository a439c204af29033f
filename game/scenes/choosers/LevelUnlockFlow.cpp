/*
 * Decides what a touch on a locked level leads to, words the dialog for it and carries out the
 * accepted offer. The offer inside the dialog links the two halves: the caller passes it to
 * CarryOutLevelUnlock when the player accepts. Prices and rules come from the session's settings,
 * and only CarryOutLevelUnlock changes the balance or the save.
 */
#include "game/scenes/choosers/LevelUnlockFlow.h"

#include "game/db/SQLiteHelper.h"
#include "game/state/GameSession.h"
#include "game/texts/Texts.h"

#include <algorithm>

namespace game {

namespace {
const char* UnlockTitle(GameSession& session) {
    return Text(session, TextId::UnlockLevel);
}
} // namespace

// Level ids count from 1: a base of 10 and a step of 5 make level 1 cost 10 and level 4 cost 25.
int UnlockLevelStarPrice(GameSession& session, int pLevelId) {
    return session.settings.gUnlockLevelStarNum + session.settings.gUnlockLevelStarAddNum * (pLevelId - 1);
}

LockedLevelTouch ChooseLockedLevelTouch(GameSession& session, bool pLockedAgain) {
    // Checked first, so a relocked level gets its offer even when levels open one by one.
    if (pLockedAgain)
        return session.settings.gAgainUnlockLevelStarNum > 0 ? LockedLevelTouch::UnlockAgainWithStars
                                                             : LockedLevelTouch::OfferVideo;
    // One-by-one order takes precedence over a price, so a star price has no effect on a never
    // unlocked level while it is on.
    if (session.settings.gLevelOneByOne) return LockedLevelTouch::NotUnlockedYet;
    if (session.settings.gUnlockLevelStarNum <= 0) return LockedLevelTouch::Nothing;
    return LockedLevelTouch::BuyWithStars;
}

UnlockLevelDialog UnlockLevelWithStarDialog(GameSession& session, int pStarNum, int pPrice,
                                            bool pFirstUnlockFlag) {
    const std::string s = std::to_string(pStarNum), p = std::to_string(pPrice);
    // A balance equal to the price is enough: 50 stars against 50 asks for payment, while 49
    // offers the video, whatever pFirstUnlockFlag says.
    if (pStarNum < pPrice)
        return {UnlockTitle(session), TextFormat(session, TextId::UnlockLevelTooFewStars, {s, p}),
                UnlockOffer::WatchVideo};
    return {UnlockTitle(session), TextFormat(session, TextId::UnlockLevelForStars, {s, p}),
            pFirstUnlockFlag ? UnlockOffer::PayStars : UnlockOffer::PayStarsAgain};
}

UnlockLevelDialog LockedAgainVideoDialog(GameSession& session, int pFailureCount) {
    const std::string n = std::to_string(pFailureCount);
    return {UnlockTitle(session), TextFormat(session, TextId::RelockedLevelWatchAds, {n}),
            UnlockOffer::WatchVideo};
}

// The price is worked out again from the settings, not taken from the dialog; for WatchVideo it
// stays 0.
bool CarryOutLevelUnlock(GameSession& session, UnlockOffer pAccepted, int pLevelId, int pLevelType) {
    int price = 0;
    if (pAccepted == UnlockOffer::PayStars)
        price = UnlockLevelStarPrice(session, pLevelId);
    else if (pAccepted == UnlockOffer::PayStarsAgain)
        price = session.settings.gAgainUnlockLevelStarNum;
    // The dialogs ask only when the stars suffice; a balance that changed since must not go negative.
    price = std::max(price, 0);
    // Refuses before the database is opened, so neither the balance nor the save has been touched.
    if (price > session.progress.gStarNum) return false;
    SQLiteHelper db(session.save);
    // Payment and level record share one transaction, committed before the database closes, so
    // stars are not spent in the save without the level opening.
    SQLiteBase::Transaction unlock(db);
    if (price != 0) session.progress.gStarNum = db.AddStars(-price, session.progress.gStarNum);
    db.WriteLevelRecord(pLevelId, pLevelType, 1, 0, 0, 0, true);
    unlock.Commit();
    db.CloseDatabase();
    return true;
}

} // namespace game
