// Background themes: a picture behind the canvas, the camera's gradient, or a plain colour.

#include "game/state/CommonLib.h"
#include "game/state/GameSession.h"
#include "platform/device/Log.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <iterator>
#include <random>
#include <vector>

namespace game {

namespace {

constexpr int kRandomTheme = 0;
constexpr int kFirstPicture = 1, kLastPicture = 3;
constexpr int kFirstGradient = 4, kLastGradient = 12;
constexpr int kFirstDeepGradient = 9;
constexpr int kPlainWhite = 13, kPlainBlack = 14;

platform::GradientKey Key(int r, int g, int b, float time) {
    return {
        {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1},
        time};
}

std::vector<platform::GradientKey> GradientOf(int pType) {
    // The camera's gradient of each gradient theme, from kFirstGradient on: its keys from the top.
    static const std::vector<platform::GradientKey> kGradients[] = {
        {Key(200, 255, 255, 0), Key(160, 255, 255, 0.3f), Key(0, 168, 255, 1)},
        {Key(255, 220, 255, 0), Key(255, 120, 255, 1)},
        {Key(220, 255, 220, 0), Key(100, 255, 100, 1)},
        {Key(255, 255, 220, 0), Key(255, 255, 100, 1)},
        {Key(0, 220, 100, 0), Key(160, 255, 200, 0.3f), Key(0, 168, 255, 1)},
        {Key(0, 0, 80, 0), Key(0, 0, 160, 0.5f), Key(0, 168, 255, 1)},
        {Key(80, 0, 80, 0), Key(180, 0, 180, 1)},
        {Key(0, 80, 0, 0), Key(0, 140, 0, 1)},
        {Key(80, 80, 0, 0), Key(140, 140, 0, 1)},
    };
    static_assert(std::size(kGradients) == kLastGradient - kFirstGradient + 1, "one gradient per theme");
    if (pType < kFirstGradient || pType > kLastGradient) return {};
    return kGradients[pType - kFirstGradient];
}

int RandomTheme() {
    // The engine's source, so that a seeded run repeats its themes.
    if (platform::Engine* engine = platform::Engine::Current())
        return engine->Random().Range(kFirstPicture, kLastGradient + 1);
    std::mt19937 random(std::random_device{}());
    return std::uniform_int_distribution<int>(kFirstPicture, kLastGradient)(random);
}

void ShowPicture(int pType) {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return;
    platform::SceneObject* picture = engine->Find("backgroundImage");
    if (!picture) {
        picture = &engine->SceneRoot().AddChild("backgroundImage");
        platform::RectTransform& r = picture->Rect();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
    }
    picture->Rect().localScale = {1.15f, 1.15f};
    picture->Rect().anchoredPosition = {-0.1f, 0};
    auto* sprite = picture->Get<platform::SpriteRenderer>();
    if (!sprite) sprite = &picture->Add<platform::SpriteRenderer>();
    const std::string key = "Sprite/background0" + std::to_string(pType);
    if (engine->Assets().PathFor(key, ".png").empty()) {
        engine->Assets().ReportMissing(key);
        sprite->sprite = {};
    } else {
        sprite->sprite = platform::Sprite{key, nullptr};
    }
    sprite->sortingOrder = -1;
    // The pictures are drawn for a portrait screen: a wider window shows them whole across, cropped at
    // the top and bottom, never stretched.
    sprite->coverAspect = engine->ReferenceCanvasSize().x / engine->ReferenceCanvasSize().y;
}

int ThemeFor(platform::Camera* pMainCamera) {
    if (CommonLib::gBackgroundType != kRandomTheme) return CommonLib::gBackgroundType;
    platform::Engine* engine = platform::Engine::Current();
    if (!engine || !pMainCamera) return RandomTheme();
    LayoutThemeDraw& layoutDraw = Session(*engine).layoutThemeDraw;
    if (layoutDraw.camera.Get() == pMainCamera->Owner() && layoutDraw.frame == engine->FrameCount()) {
        const int drawn = layoutDraw.type;
        layoutDraw = {}; // once: a later change in the scene draws anew
        return drawn;
    }
    return RandomTheme();
}

void RemovePicture() {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return;
    platform::SceneObject* picture = engine->Find("backgroundImage");
    if (picture && picture->Parent()) picture->Parent()->DestroyChild(*picture);
}

} // namespace

void ChooseThemeBeforeLayout(platform::Camera& pMainCamera) {
    const int type = ThemeFor(&pMainCamera);
    CommonLib::ChangeBackground(&pMainCamera, type);
    platform::Engine* engine = platform::Engine::Current();
    if (engine && pMainCamera.Owner())
        Session(*engine).layoutThemeDraw = {pMainCamera.Owner()->Handle(), engine->FrameCount(), type};
}

void CommonLib::ChangeBackground(platform::Camera* pMainCamera) {
    ChangeBackground(pMainCamera, ThemeFor(pMainCamera));
}

void CommonLib::ChangeBackground(platform::Camera* pMainCamera, int pTheme) {
    const int type = pTheme;
    if (type >= kFirstPicture && type <= kLastPicture) {
        gIsBackgroundDeep = false;
        ShowPicture(type);
    } else {
        RemovePicture();
    }

    if (!pMainCamera) return;
    if (type >= kFirstGradient && type <= kLastGradient) {
        pMainCamera->gradientEnabled = true;
        gIsBackgroundDeep = type >= kFirstDeepGradient;
        pMainCamera->gradientKeys = GradientOf(type);
        return;
    }
    pMainCamera->gradientEnabled = false;
    if (type == kPlainBlack) pMainCamera->backgroundColor = {0, 0, 0, 1};
    if (type == kPlainWhite) pMainCamera->backgroundColor = {1, 1, 1, 1};
}

} // namespace game
