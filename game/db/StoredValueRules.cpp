/*
 * Turns values read from the save into ones the game can use. A choice outside its range falls
 * back to a fixed value, while a count moves to the nearest bound. ReadLevelScreenShot is the one
 * function here that queries the database.
 */
#include "game/db/StoredValueRules.h"

#include "game/db/SQLiteBase.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
bool InRange(int pValue, int pLow, int pHigh) {
    return pValue >= pLow && pValue <= pHigh;
}
} // namespace

int SaneLanguageCode(int pStored) {
    return InRange(pStored, 0, 2) ? pStored : -1;
}

int SaneMusicType(int pStored, int pClipCount) {
    // With no clips the range is 0 to -1, which nothing fits, so the result is 0. With 5 clips, 7
    // gives 1.
    if (InRange(pStored, 0, pClipCount - 1)) return pStored;
    return pClipCount > 1 ? 1 : 0;
}

int SaneBackgroundType(int pStored) {
    return InRange(pStored, 0, 14) ? pStored : 8;
}

int SaneInputButtonType(int pStored) {
    return InRange(pStored, 0, 5) ? pStored : 1;
}

int SaneScoreEffectType(int pStored) {
    return InRange(pStored, 0, 2) ? pStored : 1;
}

int SaneAutostartYear(int pStored) {
    return InRange(pStored, 1970, 9999) ? pStored : 2012;
}

int SaneCount(int pStored) {
    return std::clamp(pStored, 0, kSaneCountMax);
}

int SaturatingAdd(int pCount, int pChange) {
    // Summed in 64 bits so that the addition cannot overflow before the clamp: 999999999 + 5 gives
    // 1000000000, and 3 - 5 gives 0.
    const long long sum = static_cast<long long>(pCount) + pChange;
    return static_cast<int>(std::clamp<long long>(sum, 0, kSaneCountMax));
}

int SaneLevelUnlock(int pStored) {
    return pStored == 1 || pStored == -1 ? pStored : 0;
}

bool IsKnownLevelId(int pStored, int pLevelCount) {
    return InRange(pStored, 0, pLevelCount - 1);
}

std::optional<std::vector<std::uint8_t>> ReadLevelScreenShot(SQLiteBase& pDatabase, int pLevelId) {
    Cursor rows =
        pDatabase.SelectFullData("levelScreenShotRecord", "game_level_id = " + std::to_string(pLevelId));
    std::optional<std::vector<std::uint8_t>> picture;
    while (rows.Read()) picture = rows.GetBlob("screen_pic");
    if (picture && picture->empty()) picture.reset();
    return picture;
}

} // namespace game
