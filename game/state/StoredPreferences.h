#pragma once
// The stored preferences and progress, read into the shared state once per run by whichever way
// the game was entered (the home scene, or --level for developers), and written back.

namespace game {

class GameSession;

class SQLiteBase;

// The stored version (gameTimesRecord row -2) into gCurrentVersion; the last row wins.
void ReadStoredVersion(GameSession& session, SQLiteBase& pDatabase);
// Preferences, star balance, banner removal and start counter into the session, each through its
// stored-value rule; fields without a stored row keep their value.
void ReadStoredPreferencesAndProgress(GameSession& session, SQLiteBase& pDatabase);

// On the first call of the run (gOpenGameIntoHomeSceneFlag set): clears the flag, creates the
// tables on this first opening, reads the stored version, upgrades the database, reads the
// preferences, stars, banner removal and start counter, and counts this start. Later calls do
// nothing. Returns whether it read.
bool ReadPreferencesOncePerRun(GameSession& session);

// While no language is decided (-1): the system's language (0 English, 1 Simplified, 2 Traditional).
void DecideLanguage(GameSession& session, int pSystemLanguage);

// Shows this run in `pLanguage` (--lang) without storing it: the save keeps the player's language.
void UseLanguageForThisRun(GameSession& session, int pLanguage);

// Stores the preference fields of the shared state (the seasonal years included); the language
// stored is the player's, not one chosen for the run.
void SaveDbPreferenceBasic(GameSession& session);
// The player chose the preferences in the settings: the language shown is theirs from now on.
void SavePlayerChosenPreferences(GameSession& session);

} // namespace game
