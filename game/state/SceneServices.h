#pragma once
// Services the scenes share: the background theme, grids in scroll views, level pictures and a
// delayed scene change. They work on the scenes of the engine they are given.

#include "platform/sched/Sequence.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Camera;
class Engine;
struct PixelImage;
struct Sprite;
} // namespace platform

namespace game {

class SQLiteHelper;

// Draws the chosen background theme (a random one when the player chose so) behind the scene.
void ChangeBackground(platform::Engine& pEngine, platform::Camera* pMainCamera);
// The same with the theme already drawn (never the random choice).
void ChangeBackground(platform::Engine& pEngine, platform::Camera* pMainCamera, int pTheme);
// ChangeBackground for a scene being built, before its texts: with the random theme, the scene's own
// ChangeBackground call when its view is built keeps this draw instead of drawing again, so the texts
// chosen for a dark or light theme stay right.
void ChooseThemeBeforeLayout(platform::Engine& pEngine, platform::Camera& pMainCamera);

void ScrollViewItemsAutoAdjust(platform::Engine& pEngine, const std::string& pScrollViewName,
                               const std::string& pScrollViewItemAutoAdjust,
                               bool pScrollViewItemSpaceWidthAufoAdjust, int pScrollViewSpaceBetweenMin,
                               int pScrollViewSpaceLeftRight);

// Screen rectangle in screen pixels with the origin at the bottom left.
platform::Sequence ScreenShotSave(platform::Engine& pEngine, int pLevelId, int pScreenShotX, int pScreenShotY,
                                  int pScreenShotW, int pScreenShotH, int pResizeMax);
// The same picture as a PNG, taken now from the frame being drawn (call it in an end-of-frame
// wait); empty when it cannot be taken (the reason goes to the log).
std::vector<std::uint8_t> ScreenShotCapture(platform::Engine& pEngine, int pLevelId, int pScreenShotX,
                                            int pScreenShotY, int pScreenShotW, int pScreenShotH,
                                            int pResizeMax);
// The stored picture at its own size (the requested size is replaced by it); null when none.
std::shared_ptr<const platform::PixelImage> ScreenShotReadToTexure(int pLevelId, int pTextureW, int pTextureH,
                                                                   SQLiteHelper& db);
std::optional<platform::Sprite> ScreenShotReadToSprite(int pLevelId, int pSpriteW, int pSpriteH,
                                                       SQLiteHelper& db);

platform::Sequence LoadSceneAsync(platform::Engine& pEngine, std::string pSceneName, float pDelayTime);

} // namespace game
