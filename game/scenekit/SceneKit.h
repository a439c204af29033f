#pragma once
// Small pieces the menu scenes share: number formats, the progress-bar fill, scroll positions,
// sounds and text colours that follow the background.

#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/sched/Sequence.h"

#include <string>

namespace platform {
class Behaviour;
class Engine;
} // namespace platform

namespace game {

class GameSession;

// The component T of the object at `pPath`; none when the object or its component is missing.
template <class T> T* FindComponent(platform::Engine& pEngine, std::string_view pPath) {
    platform::SceneObject* object = pEngine.Find(pPath);
    return object ? object->Get<T>() : nullptr;
}

// An integer with at least `pDigits` digits, padded with leading zeros ("000": 5 gives 005).
std::string FormatPadded(int pValue, int pDigits);
// A positive integer with its thousands grouped by commas ("#,###,###": 1234567 gives 1,234,567).
std::string FormatThousands(int pValue);

// Fills a progress bar in steps of a fifth of the count, 0.05 seconds apart, then sets the exact
// width and "passed / count". The bar's height is kept.
platform::Sequence FillLevelPassBar(int pLevelCount, int pLevelPass, float pBarTotalWidth,
                                    platform::SceneObject* pRectTransform, platform::Text* pText);

// The number after `pPrefix` in an object's name ("LevelGroup027" with "LevelGroup" gives 27); -1 when
// the name does not have that form.
int NumberAfterPrefix(const std::string& pName, const std::string& pPrefix);

// Loads `pSceneName` for a scene leaving by a button: with its sound 0.2 seconds later, so the sound
// is heard; at once when sounds are off or no sound is given (the back key).
void LeaveScene(platform::Behaviour& pScene, const std::string& pSceneName,
                platform::AudioSource* pAudioSound);

// The choosers' texts: the dialog title "info" and the refusal of a leaderboard without a score.
std::string InfoTitle(GameSession& session);
std::string ZeroScoreLeaderboardMessage(GameSession& session);

// The normalized position along the direction the view scrolls (vertical when it scrolls vertically).
float ScrollPositionOf(const platform::ScrollRect& pScrollRect);
void SetScrollPositionOf(platform::ScrollRect& pScrollRect, float pPosition);

// Plays the sound when sound effects are on and a sound is given.
void PlayIfSoundOn(GameSession& session, platform::AudioSource* pSound);

// The scene's own frame rate when above 0, else the shared one when above 0; otherwise unchanged.
void ApplySceneFrameRate(platform::Engine& pEngine, int pSceneFrameRate);

// The banner rule of a scene: shown when the scene has one and the edition is not ad-free and the
// banner has not been removed; hidden otherwise. Nothing happens while no banner exists.
void ApplyBannerRule(GameSession& session, bool pHasAdsBanner);
void HideBanner(GameSession& session);

// The text colour of labels on the current background: white on a dark one.
platform::Color LabelColor(GameSession& session);

// The tint of a chooser's paper tile: the paper itself on a light background, a dark card on a dark
// one, so that the white labels of a dark background stay readable on the tiles too.
platform::Color TileTint(GameSession& session);

} // namespace game
