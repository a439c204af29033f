#pragma once
// Small pieces the menu scenes share: number formats, the progress-bar fill, scroll positions,
// sounds and text colours that follow the background.

#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"
#include "platform/sched/Sequence.h"

#include <string>

namespace platform {
class Engine;
}

namespace game {

// An integer with at least `pDigits` digits, padded with leading zeros ("000": 5 gives 005).
std::string FormatPadded(int pValue, int pDigits);
// A positive integer with its thousands grouped by commas ("#,###,###": 1234567 gives 1,234,567).
std::string FormatThousands(int pValue);

// Fills a progress bar in steps of a fifth of the count, 0.05 seconds apart, then sets the exact
// width and "passed / count". The bar's height is kept.
platform::Sequence FillLevelPassBar(int pLevelCount, int pLevelPass, float pBarTotalWidth,
                                    platform::SceneObject* pRectTransform, platform::Text* pText);

// The normalized position along the direction the view scrolls (vertical when it scrolls vertically).
float ScrollPositionOf(const platform::ScrollRect& pScrollRect);
void SetScrollPositionOf(platform::ScrollRect& pScrollRect, float pPosition);

// Plays the sound when sound effects are on and a sound is given.
void PlayIfSoundOn(platform::AudioSource* pSound);

// The scene's own frame rate when above 0, else the shared one when above 0; otherwise unchanged.
void ApplySceneFrameRate(platform::Engine& pEngine, int pSceneFrameRate);

// The text colour of labels on the current background: white on a dark one.
platform::Color LabelColor();

} // namespace game
