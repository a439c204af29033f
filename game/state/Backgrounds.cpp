// Background themes: a picture behind the canvas, the camera's gradient, or a plain colour.

#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "platform/device/Log.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <array>
#include <iterator>
#include <vector>

namespace game {

namespace {

// Not a theme itself but the request to draw one; ThemeFor replaces it before anything is shown.
constexpr int kRandomTheme = 0;
// The picture and gradient ranges must stay next to each other, because RandomTheme draws over
// both as one range.
constexpr int kFirstPicture = 1, kLastPicture = 3;
constexpr int kFirstGradient = 4, kLastGradient = 12;
// Gradients from here on count as dark: 8 is light, 9 to 12 are deep.
constexpr int kFirstDeepGradient = 9;
constexpr int kPlainWhite = 13, kPlainBlack = 14;

// Scales channels of 0 to 255 to the range 0 to 1, fully opaque: 168 becomes about 0.659. Being
// constexpr, it lets the table below be built at compile time.
constexpr platform::GradientKey Key(int r, int g, int b, float time) {
    return {
        {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1},
        time};
}

std::vector<platform::GradientKey> GradientOf(int pType) {
    // The camera's gradient of each gradient theme, from kFirstGradient on: its keys from the top.
    // A constant table: two or three keys each (an unused third key has time -1).
    constexpr platform::GradientKey kNone{{}, -1};
    // The row is the theme number minus 4, so theme 8 uses the fifth row. The order of the rows
    // therefore belongs to the theme numbers.
    constexpr std::array<platform::GradientKey, 3> kGradients[] = {
        {Key(200, 255, 255, 0), Key(160, 255, 255, 0.3f), Key(0, 168, 255, 1)},
        {Key(255, 220, 255, 0), Key(255, 120, 255, 1), kNone},
        {Key(220, 255, 220, 0), Key(100, 255, 100, 1), kNone},
        {Key(255, 255, 220, 0), Key(255, 255, 100, 1), kNone},
        {Key(0, 220, 100, 0), Key(160, 255, 200, 0.3f), Key(0, 168, 255, 1)},
        {Key(0, 0, 80, 0), Key(0, 0, 160, 0.5f), Key(0, 168, 255, 1)},
        {Key(80, 0, 80, 0), Key(180, 0, 180, 1), kNone},
        {Key(0, 80, 0, 0), Key(0, 140, 0, 1), kNone},
        {Key(80, 80, 0, 0), Key(140, 140, 0, 1), kNone},
    };
    // 12 - 4 + 1 = 9 rows; changing the range without the table stops the build.
    static_assert(std::size(kGradients) == kLastGradient - kFirstGradient + 1, "one gradient per theme");
    // Keeps the index below inside the table; other themes get no keys.
    if (pType < kFirstGradient || pType > kLastGradient) return {};
    std::vector<platform::GradientKey> keys;
    // Drops the filler keys, so theme 5 returns two keys and theme 4 three.
    for (const platform::GradientKey& key : kGradients[pType - kFirstGradient])
        if (key.time >= 0) keys.push_back(key);
    return keys;
}

// The engine's source, so that a seeded run repeats its themes.
int RandomTheme(platform::Engine& pEngine) {
    // The + 1 fits a range whose upper end is left out, which gives 1 to 12.
    return pEngine.Random().Range(kFirstPicture, kLastGradient + 1);
}

// Uses the existing picture object again, so repeated changes do not pile up pictures.
void ShowPicture(platform::Engine& pEngine, int pType) {
    platform::SceneObject* picture = pEngine.Find("backgroundImage");
    if (!picture) {
        picture = &pEngine.SceneRoot().AddChild("backgroundImage");
        platform::RectTransform& r = picture->Rect();
        // Anchors at both corners with no extra size make the rectangle fill its parent.
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
    }
    picture->Rect().localScale = {1.15f, 1.15f};
    picture->Rect().anchoredPosition = {-0.1f, 0};
    auto* sprite = picture->Get<platform::SpriteRenderer>();
    if (!sprite) sprite = &picture->Add<platform::SpriteRenderer>();
    // Theme 2 gives "Sprite/background02". The fixed zero suits one-digit numbers only.
    const std::string key = "Sprite/background0" + std::to_string(pType);
    // A missing file clears the sprite, or the previous theme's picture would stay on show.
    if (pEngine.Assets().PathFor(key, ".png").empty()) {
        pEngine.Assets().ReportMissing(key);
        sprite->sprite = {};
    } else {
        sprite->sprite = platform::Sprite{key, nullptr};
    }
    sprite->sortingOrder = -1;
    // The pictures are drawn for a portrait screen: a wider window shows them whole across, cropped at
    // the top and bottom, never stretched.
    sprite->coverAspect = pEngine.ReferenceCanvasSize().x / pEngine.ReferenceCanvasSize().y;
}

// A fixed choice wins. For a random one, a theme already drawn for the same camera in the same
// frame is taken over, so layout and scene agree: if the layout drew 7, the scene's first call
// also gets 7, and the next call draws anew.
int ThemeFor(platform::Engine& pEngine, platform::Camera* pMainCamera) {
    if (Session(pEngine).preferences.gBackgroundType != kRandomTheme)
        return Session(pEngine).preferences.gBackgroundType;
    if (!pMainCamera) return RandomTheme(pEngine);
    LayoutThemeDraw& layoutDraw = Session(pEngine).layoutThemeDraw;
    if (layoutDraw.camera.Get() == pMainCamera->Owner() && layoutDraw.frame == pEngine.FrameCount()) {
        // Copied first, because the reset below wipes it.
        const int drawn = layoutDraw.type;
        layoutDraw = {}; // once: a later change in the scene draws anew
        return drawn;
    }
    return RandomTheme(pEngine);
}

void RemovePicture(platform::Engine& pEngine) {
    platform::SceneObject* picture = pEngine.Find("backgroundImage");
    if (picture && picture->Parent()) picture->Parent()->DestroyChild(*picture);
}

} // namespace

// Applies a theme early and leaves a note of it for ThemeFor. The note is written last, since
// ThemeFor may use up an earlier one.
void ChooseThemeBeforeLayout(platform::Engine& pEngine, platform::Camera& pMainCamera) {
    const int type = ThemeFor(pEngine, &pMainCamera);
    ChangeBackground(pEngine, &pMainCamera, type);
    if (pMainCamera.Owner())
        Session(pEngine).layoutThemeDraw = {pMainCamera.Owner()->Handle(), pEngine.FrameCount(), type};
}

void ChangeBackground(platform::Engine& pEngine, platform::Camera* pMainCamera) {
    ChangeBackground(pEngine, pMainCamera, ThemeFor(pEngine, pMainCamera));
}

// Expects a theme already drawn: 0 matches no case here and would just remove the picture and
// switch the gradient off.
void ChangeBackground(platform::Engine& pEngine, platform::Camera* pMainCamera, int pTheme) {
    const int type = pTheme;
    if (type >= kFirstPicture && type <= kLastPicture) {
        Session(pEngine).current.gIsBackgroundDeep = false;
        ShowPicture(pEngine, type);
    } else {
        // A picture left over from the last theme would cover the camera's gradient or colour.
        RemovePicture(pEngine);
    }

    // Without a camera only the picture part takes effect.
    if (!pMainCamera) return;
    if (type >= kFirstGradient && type <= kLastGradient) {
        pMainCamera->gradientEnabled = true;
        Session(pEngine).current.gIsBackgroundDeep = type >= kFirstDeepGradient;
        pMainCamera->gradientKeys = GradientOf(type);
        return;
    }
    // Pictures and plain colours come here; a gradient left on would still be drawn by the camera.
    pMainCamera->gradientEnabled = false;
    if (type == kPlainBlack) pMainCamera->backgroundColor = {0, 0, 0, 1};
    if (type == kPlainWhite) pMainCamera->backgroundColor = {1, 1, 1, 1};
}

} // namespace game
