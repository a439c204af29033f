#pragma once
// What the game does with stored values it cannot use: a damaged or hand-edited save must not
// crash the game or index past a table. Each rule maps any int to a value the game can use.

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class SQLiteBase;

// Language: 0, 1 and 2 are kept; anything else counts as not decided (-1), so the system
// language is taken as on a first start.
int SaneLanguageCode(int pStored);
// Music: an index into the `pClipCount` clips; out of range gives the default (1, or 0 with no clip).
int SaneMusicType(int pStored, int pClipCount);
// Background: 0 to 14 (13 and 14 exist only in storage); otherwise the default 8.
int SaneBackgroundType(int pStored);
// Button skin: 0 to 5; otherwise the default 1.
int SaneInputButtonType(int pStored);
// Top-score effect: 0 to 2; otherwise the default 1.
int SaneScoreEffectType(int pStored);
// Year of a seasonal theme: 1970 to 9999; otherwise the default 2012 (the theme may start again).
int SaneAutostartYear(int pStored);
// Counters, balances, scores and versions: below 0 gives 0; capped at kSaneCountMax so that the
// additions the game makes to them cannot overflow.
inline constexpr int kSaneCountMax = 1'000'000'000;
int SaneCount(int pStored);
// A count changed by `pChange` and kept in 0 to kSaneCountMax: a count at the cap stays there
// (a player can never reach it), a count never goes below 0.
int SaturatingAdd(int pCount, int pChange);
// Level lock state: 1 unlocked and -1 locked again are kept; anything else is locked (0).
int SaneLevelUnlock(int pStored);
// Whether a stored level id names one of the `pLevelCount` levels of the catalogue.
bool IsKnownLevelId(int pStored, int pLevelCount);
// The stored PNG of a level (the last row read); none when no row or the row holds no picture.
std::optional<std::vector<std::uint8_t>> ReadLevelScreenShot(SQLiteBase& pDatabase, int pLevelId);

} // namespace game
