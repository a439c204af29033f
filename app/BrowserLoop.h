#pragma once
// The game in a browser page: frames run from the page's animation-frame callback, only while
// something is due, and the save folder is mirrored to the browser's storage after every change.

#include <functional>
#include <optional>

// Runs `pStep` (one frame; returns the seconds until work is next due, 0 at once, below 0 only on
// input, none when the game has ended) whenever a frame is due, and returns at once. When the
// browser stops taking the save, `pSaveRefused` is told (true: its storage quota is used up).
void RunInBrowser(std::function<std::optional<double>()> pStep, std::function<void(bool)> pSaveRefused);

// Whether the browser refused to open its storage for the save (private mode, storage switched off).
bool BrowserStorageRefused();
