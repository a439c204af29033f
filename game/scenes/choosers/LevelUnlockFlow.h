#pragma once
// Opening a locked level on the spot from the level chooser: what a touch on a locked tile leads to, the
// dialogs that ask to pay or offer a video, and the unlock itself (payment and level record).

#include <string>

namespace game {

class GameSession;

// Stars a level that was never unlocked costs: the base price plus the step for every level after the first.
int UnlockLevelStarPrice(GameSession& session, int pLevelId);

enum class LockedLevelTouch {
    NotUnlockedYet,       // levels open one by one: the lock is only explained
    Nothing,              // no price for levels
    BuyWithStars,         // ask to pay the level's price
    UnlockAgainWithStars, // a level locked after failures: ask to pay the relock price
    OfferVideo,           // a level locked after failures, with no relock price: offer a video
};
// What a touch on a locked tile does, for a level locked again after failures or one never unlocked.
LockedLevelTouch ChooseLockedLevelTouch(GameSession& session, bool pLockedAgain);

// What Yes on an unlock dialog accepts.
enum class UnlockOffer {
    PayStars,      // the price of a level never unlocked
    PayStarsAgain, // the price of a level locked again after failures
    WatchVideo,    // a rewarded video
};
// A Yes/No dialog of the unlock flows in the current language.
struct UnlockLevelDialog {
    std::string title;
    std::string message;
    UnlockOffer offer;
};
// Asks whether to pay `pPrice` of `pStarNum` stars (a first unlock, or a relocked level), or offers a
// video when the stars do not suffice.
UnlockLevelDialog UnlockLevelWithStarDialog(GameSession& session, int pStarNum, int pPrice,
                                            bool pFirstUnlockFlag);
// Tells that the level locked itself after `pFailureCount` failures and offers a video.
UnlockLevelDialog LockedAgainVideoDialog(GameSession& session, int pFailureCount);

// Unlocks `pLevelId` of type `pLevelType` by the accepted offer: the level's price, the relock price or,
// after a watched video, nothing; the balance and the level's record (unlocked, counts reset) are
// written together. A payment the stars do not cover is refused and changes nothing (false).
bool CarryOutLevelUnlock(GameSession& session, UnlockOffer pAccepted, int pLevelId, int pLevelType);

} // namespace game
