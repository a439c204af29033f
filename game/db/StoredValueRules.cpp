#include "game/db/StoredValueRules.h"

#include "game/db/SQLiteBase.h"
#include "game/state/CommonLib.h"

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

int SaneMusicType(int pStored) {
    const int clips = static_cast<int>(CommonLib::gMusicTypeString.size());
    if (InRange(pStored, 0, clips - 1)) return pStored;
    return clips > 1 ? 1 : 0;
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
    const long long sum = static_cast<long long>(pCount) + pChange;
    return static_cast<int>(std::clamp<long long>(sum, 0, kSaneCountMax));
}

int SaneLevelUnlock(int pStored) {
    return pStored == 1 || pStored == -1 ? pStored : 0;
}

bool IsKnownLevelId(int pStored) {
    return InRange(pStored, 0, CommonLib::GetLevelTotalNum() - 1);
}

void ReadStoredVersion(SQLiteBase& pDatabase) {
    Cursor rows = pDatabase.SelectFullData("gameTimesRecord", "game_level_id = -2");
    while (rows.Read()) CommonLib::gCurrentVersion = SaneCount(rows.GetInt("game_play_times"));
}

void ReadStoredPreferencesAndProgress(SQLiteBase& pDatabase) {
    {
        Cursor rows = pDatabase.SelectFullData("dbPreferenceBasic", "");
        while (rows.Read()) {
            CommonLib::gIsChineseLanguage = SaneLanguageCode(rows.GetInt("is_chinese_language"));
            CommonLib::gSoundEnableFlag = rows.GetInt("sound_enable") == 1;
            CommonLib::gMusicType = SaneMusicType(rows.GetInt("music_type"));
            CommonLib::gBackgroundType = SaneBackgroundType(rows.GetInt("background_type"));
            CommonLib::gInputButtonType = SaneInputButtonType(rows.GetInt("input_button_type"));
            CommonLib::gTopScoreEffectType = SaneScoreEffectType(rows.GetInt("score_effect_type"));
            CommonLib::gSnowAutostartYear = SaneAutostartYear(rows.GetInt("snow_autostart_year"));
            CommonLib::gChNewYearAutostartYear = SaneAutostartYear(rows.GetInt("ch_new_year_autostart_year"));
        }
    }
    {
        Cursor rows = pDatabase.SelectFullData("assetRecord", "asset_type = 0");
        while (rows.Read()) CommonLib::gStarNum = SaneCount(rows.GetInt("asset_num"));
    }
    {
        Cursor rows = pDatabase.SelectFullData("unlockRecord", "lock_type = 0 and lock_id = 0");
        while (rows.Read()) CommonLib::gRemoveBannerAds = rows.GetInt("unlock") == 1;
    }
    {
        Cursor rows = pDatabase.SelectFullData("gameTimesRecord", "game_level_id = -1");
        while (rows.Read()) CommonLib::gGamePlayTimes = SaneCount(rows.GetInt("game_play_times"));
    }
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
